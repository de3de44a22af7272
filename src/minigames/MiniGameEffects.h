#pragma once
// TMiniGameEffects: the ring of faint coloured stars that drifts out from behind the bouquet
// of every mini-game window, brighter and faster while the customer is happy, and the blue and
// green burst that goes off when a mini-game is won.
#include <array>

namespace karvo {

class TOmegaImageList;

class TMiniGameEffects {
 public:
  static constexpr int kParticleCount = 140;
  static constexpr int kRingCount = 24;
  static constexpr int kPrewarmRounds = 100;
  static constexpr double kBlastMaxSize = 3.5;
  static constexpr int kBlastMaxAlpha = 120;
  // The burst is drawn this far up-left of the emitter.
  static constexpr int kBlastOffsetX = -103, kBlastOffsetY = -103;

  TOmegaImageList* OmgImgList = nullptr;

  // Not happy, no particles, no burst; then the ring is run for a while without being drawn so
  // that it is already full when the window first shows.
  void Reset();
  // Moves the ring to a new centre and fills it there the same way.
  void SetEmitter(int x, int y);
  // Spawns, moves and draws the stars; ratio (0..1) is the window's opacity.
  void Update(double alphaRatio);
  void DrawBlast();
  // Happy doubles the spawning and the speed and brightens the stars; happy with blast also
  // sets off the burst.
  void SetMood(bool happy, bool blast);

  bool Happy() const { return Happy_; }
  int EmitterX() const { return EmitterX_; }
  int EmitterY() const { return EmitterY_; }
  int ActiveCount() const;
  bool BlastRunning() const { return Blast_.Running; }
  double BlastSize() const { return Blast_.Size; }
  int BlastAlpha() const { return Blast_.Alpha; }

 private:
  struct TParticle {
    bool Active = false;
    double X = 0, Y = 0, TargetX = 0, TargetY = 0, VelX = 0, VelY = 0;
    double Alpha = 0, Scale = 0, Angle = 0, Turn = 0;
    float PivotX = 0.5f, PivotY = 0.5f;
    unsigned char R = 0, G = 0, B = 0;
  };
  struct TBlast {
    bool Running = false;
    double Size = 0, Growth = 0, Angle = 0;
    int Alpha = 0;
  };

  void Spawn();
  static bool Move(TParticle& p);  // false once the star has faded out
  void Prewarm();

  std::array<TParticle, kParticleCount> Particles_{};
  int NextRingPoint_ = 0;
  int EmitterX_ = 0, EmitterY_ = 0;
  bool Happy_ = false;
  TBlast Blast_;
};

}  // namespace karvo
