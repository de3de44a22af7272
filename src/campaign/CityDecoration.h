#pragma once
// The city map's moving decoration besides the traffic: clouds drifting over the city, now and
// then a zeppelin crossing it with little puffs behind, the city's own animated effects (a
// fountain, sails, flags... placed by the city's decoration table, each in its layer), and the
// fireworks over a won city. Each Draw also advances its part by one frame; a picture that is
// not loaded draws nothing.
#include <array>
#include <cstdint>
#include <string>

#include "common/CityMapDecor.h"
#include "effects/DustPuff.h"

namespace karvo {

class TOmegaImageList;

class TCityClouds {
 public:
  static constexpr int kClouds = 4;
  TOmegaImageList* OmgImgList = nullptr;
  int Alpha = 190;
  // Clouds spread over the sky again, each with its own pace.
  void Reset();
  void Draw();

 private:
  struct TCloud {
    double X = 0, Y = 0, Speed = 0.2;
    int Frame = 0;
    float Scale = 1;
  };
  std::array<TCloud, kClouds> Clouds_{};
};

class TCityZeppelin {
 public:
  static constexpr int kPuffs = 24;
  TOmegaImageList* OmgImgList = nullptr;
  double Speed = 0.55;       // pixels per frame
  int PauseBetween = 20000;  // ms between two crossings
  int PuffInterval = 240;    // ms

  // A new visit of the city map: shown on this visit or not.
  void Reset(bool visible);
  void Draw();
  bool Visible() const { return Visible_; }
  double X() const { return X_; }

 private:
  void StartCrossing();
  bool Visible_ = false;
  bool Crossing_ = false;
  double X_ = 0, Y_ = 0;
  int Timer_ = 0, PuffTimer_ = 0, FrameTimer_ = 0, Frame_ = 0;
  std::array<TDustPuff, kPuffs> Puffs_{};
};

class TCityEffects {
 public:
  TCityEffects();
  TOmegaImageList* OmgImgList = nullptr;
  void SetCity(int city);
  // Places other than the city's own (nullptr: the city's); they must outlive the effects.
  void SetDecor(const TCityMapDecor* decor);
  void Reset();
  // Advances every effect of the city by one frame (call once a frame, before the layers).
  void Advance();
  // The effects of one layer: 0 under the boutiques, 1 over them, 2 the winter layer.
  void DrawLayer(int layer);

 private:
  static constexpr int kMaxEffects = 32;
  const TCityMapDecor& Decor() const { return Decor_ ? *Decor_ : CityMapDecor(City_); }
  int City_ = 1;
  const TCityMapDecor* Decor_ = nullptr;
  std::array<int, kMaxEffects> Frame_{};
  std::array<int, kMaxEffects> Timer_{};
  int64_t Ticks_ = 0;  // frames since the visit began: the clock of the effects' motions
  // "City<n>Effect<k>", made once.
  std::array<std::array<std::string, kCityEffectKinds>, 6> Names_;
};

class TCityFireworks {
 public:
  static constexpr int kBursts = 6;
  static constexpr int kPiecesPerBurst = 28;
  TOmegaImageList* OmgImgList = nullptr;
  int BurstMin = 450, BurstMax = 1100;  // ms between two bursts

  void Start();
  void Stop();  // at once, nothing left in the sky
  bool Running() const { return Running_; }
  void Draw();
  int ActivePieces() const;

 private:
  struct TPiece {
    bool Active = false;
    double X = 0, Y = 0, VX = 0, VY = 0, Angle = 0, Spin = 0;
    int Frame = 0, Alpha = 255;
    uint8_t R = 255, G = 255, B = 255;
  };
  struct TBurst {
    int Glow = 0;  // alpha of the glow, 0: none
    double X = 0, Y = 0, Scale = 1;
    uint8_t R = 255, G = 255, B = 255;
    std::array<TPiece, kPiecesPerBurst> Pieces{};
  };
  void Launch();
  bool Running_ = false;
  int Timer_ = 0, Interval_ = 0, Next_ = 0;
  std::array<TBurst, kBursts> Bursts_{};
};

}  // namespace karvo
