#pragma once
// The four one-shot boosts of the floor: the fragrance spray (a candle on the souvenir table),
// the jazz radio, the bouquet rain and the butterfly cage. Each bought item can be clicked once
// a day; it then runs for a while, pulsing, while its flow sends rings and particles out and the
// floor applies its effect (the scene's handlers do that: the spray slows the customers'
// patience, the radio stops it, the rain hands hearts out, the cage adds a star at the till).
// Once its time is over the item fades away and takes no more clicks until the next day.
//
// TBoostItem is the clickable thing, TBoostFlow the rings and particles over it,
// TBouquetRainEffect the petals and the hearts of the rain, TCageButterflies the butterflies
// that sit in the cage and swarm over the exit queue while it runs. Every ring, particle, petal
// and butterfly lives in a fixed pool: a full pool adds nothing, and nothing is allocated while
// the floor runs.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>

#include "common/FloorTypes.h"
#include "common/ValueUpDown.h"
#include "floor/AnimData.h"
#include "floor/Blinker.h"
#include "render/OmegaScreen.h"
#include "ui/MouseButton.h"
#include "ui/Point.h"

namespace karvo {

class TOmegaImageList;
class THandPointer;

enum TBoostItemKind : uint8_t { boFragranceSpray, boJazzRadio, boBouquetRain, boButterflyCage };
enum TBoostFlowKind : uint8_t { bfFragranceSpray, bfJazzRadio, bfFlowerBouquet, bfButterflyCage };
enum TButterfliesLocation : uint8_t { blCage, blCustomers };
inline constexpr int kBoostKindCount = 4;

// "spray", "radio", "rain", "cage".
const char* BoostKindName(TBoostItemKind kind);

class TBoostItem {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;
  TBoostItemKind Kind = boFragranceSpray;
  const char* ImageName = "";
  bool Visible = true;
  bool Enabled = true;
  bool Paused = false;  // the running time stands still
  int Left = 0, Top = 0;
  int FootStepYAdj = 50;         // stands on line Top + FootStepYAdj
  int SoundResponseTime = 1000;  // ms from the click to the customers' pleased murmur
  int HighlightAlphaStep = 35;
  TCommonItemUpgLevelValue UpgradeLevel = 1;
  int ActiveTime = 15000;  // ms at level 1, before the kind's factor
  int VanishingAlphaStep = 8;
  std::function<void(TBoostItem&)> OnActivated, OnDeactivated, OnButterfliesDraw;

  void Reset();
  // Left, top, right, bottom from (Left, Top), edges inclusive.
  void SetHitRect(TRect r) { Hit_ = r; }
  void SetPulse(double min, double max, double inc, double dec) { Pulse_.Setup(min, max, inc, dec); }
  void MouseMoveAt(int x, int y);
  void MouseDownAt(int x, int y, TMouseButton button);
  // Draws the item when it stands on line y (true then); advances its timers.
  bool DrawAtLine(int y);
  void Blink() { Blinker_.Start(); }

  int DepthLine() const { return Top + FootStepYAdj; }
  // The running time by kind and level, to the nearest millisecond.
  int RunningTime() const;
  bool Running() const { return Running_; }
  bool AlreadyUsed() const { return AlreadyUsed_; }
  int MsLeft() const { return Running_ ? RunningTime() - RunTimer_ : 0; }
  bool Hovered() const { return Hovered_; }
  bool HitTest(int x, int y) const;
  TRect HitRect() const { return {Left + Hit_.Left, Top + Hit_.Top, Left + Hit_.Right, Top + Hit_.Bottom}; }
  int BodyAlpha() const { return BodyAlpha_; }

 private:
  TRect Hit_{0, 0, 80, 80};
  bool Hovered_ = false;
  int GlowAlpha_ = 0, GlowTarget_ = 0;
  bool Running_ = false, AlreadyUsed_ = false;
  int RunTimer_ = 0, SoundTimer_ = 0;
  int BodyAlpha_ = 255;
  TValueUpDown Pulse_;
  TBlinker Blinker_;
};

class TBoostFlow {
 public:
  static constexpr int kRingCount = 10, kParticleCount = 20;

  TOmegaImageList* OmgImgList = nullptr;
  // Rings spread from, and particles start at, this point plus the particle origin.
  int Left = 0, Top = 0;
  TBoostFlowKind Kind = bfFragranceSpray;
  bool Visible = true;
  int CircleTriggerInterval = 750;
  double MaxCircleSize = 2.5, CircleSizeStep = 0.016;
  int CircleAlphaStepUp = 10, CircleAlphaStepDown = 2, MaxCirclePeakAlpha = 200;
  int ParticleAlphaStepUp = 40, ParticleAlphaStepDown = 3, MaxParticlePeakAlpha = 215;
  double ParticleInitialSize = 0.1, ParticleSizeInc = 0.03, ParticleMaxSize = 1.0;
  int ParticleTriggerInterval = 200;

  void Reset();
  void Start() { Emitting_ = true; }
  // Rings and particles alive go on to their end.
  void Stop() { Emitting_ = false; }
  void SetParticleOrigin(TPoint p) { Origin_ = p; }
  void SetParticleSwing(double min, double max, double inc, double dec);
  void Draw();

  bool Emitting() const { return Emitting_; }
  int LiveRings() const;
  int LiveParticles() const;

 private:
  struct TRing {
    bool Active = false, Rising = true;
    double Scale = 0.4;
    int Alpha = 0;
  };
  struct TParticle {
    bool Active = false, Rising = true;
    double X = 0, Y = 0, StepX = 0, StepY = 0, TargetX = 0, TargetY = 0, Scale = 0;
    int Alpha = 0, Frame = 0;
    TValueUpDown Swing;
  };
  void StartParticle();

  bool Emitting_ = false;
  int RingTimer_ = 0, ParticleTimer_ = 0, Direction_ = 0;
  TPoint Origin_{0, 0};
  std::array<TRing, kRingCount> Rings_{};
  std::array<TParticle, kParticleCount> Particles_{};
};

// A stretch of the screen: left, top, width, height.
struct TFlyArea {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The slots 1..20 a boost may reach.
using TGeneralSet = std::bitset<21>;

class TBouquetRainEffect {
 public:
  static constexpr int kPetalCount = 27;
  static constexpr int kMaxDraws = 600;

  TOmegaImageList* OmgImgList = nullptr;
  int Left = 0, Top = 0;  // where the petals start
  bool Visible = true, Paused = false;
  TCommonItemUpgLevelValue UpgradeLevel = 1;
  double ExecModelsPercentage_Lv1 = 0.5, ExecModelsPercentage_Lv2 = 1.0;
  int TriggerTime = 350;  // ms between two hearts
  std::function<void(TGeneralSet&)> OnAvailModelIdxsSetQuestion;
  std::function<void(int slot)> OnAddHeartInterval;
  // The draw of a customer reseeds the generator first (the form reseeds from its clock).
  std::function<void()> OnReseedRandom;

  void Reset();
  void Start();
  void Stop();
  void AddCustomer(int slot);
  // One frame: the hearts, then the petals move and draw.
  void Update();

  bool Running() const { return Running_; }
  int Total() const { return Total_; }
  int Given() const { return Given_; }
  // How many hearts this rain may hand out: the share of the counted customers.
  int Allowed() const;
  const TGeneralSet& Pending() const { return Pending_; }
  int LivePetals() const;

 private:
  struct TPetal {
    uint8_t State = 0;  // 0 idle, 1 waiting, 2 falling
    int Timer = 0, Delay = 0, Kind = 1;
    double X = 0, Y = 0, TargetX = 0, TargetY = 0, StepX = 0, StepY = 0;
    int Alpha = 0, AlphaTarget = 0;
    bool Rising = true;
    double Scale = 0.7, Angle = 0, Spin = 0;
  };
  void ArmPetal(int i);

  bool Running_ = false;
  int HeartTimer_ = 0, Total_ = 0, Given_ = 0, KindCounter_ = 0;
  TGeneralSet Pending_;
  std::array<TPetal, kPetalCount> Petals_{};
};

class TCageButterflies {
 public:
  static constexpr int kButterflyCount = 9;

  TOmegaImageList* OmgImgList = nullptr;
  bool Visible = true, Paused = false;
  TCommonItemUpgLevelValue UpgradeLevel = 1;
  uint8_t MaxKind = 2;
  int ButterfliesAddInterval = 0;
  double MoveStepSpeedLimit_Cage = 0.8, MoveStepSpeedLimit_Customers = 2.2;
  int MaxCageButterflies_Lv1 = 2, MaxCageButterflies_Lv2 = 3;
  int MaxCustomersButterflies_Lv1 = 6, MaxCustomersButterflies_Lv2 = 9;
  double MinSize_Cage = 0.65, MaxSize_Cage = 0.75, MinSize_Customers = 0.85, MaxSize_Customers = 1.0;
  double GlobalAlphaStep = 0.07;
  // The cage areas are those of the floor's cage. A cage drawn elsewhere (the shop's, the buy
  // window's) moves its butterflies by these, so that they fly inside its bars there.
  TPoint DrawOffset{0, 0};
  TPoint BuyWindowOffset{-323, 275};
  std::function<void()> OnReseedRandom;

  void Reset();
  void StartAt(TButterfliesLocation location);
  void StopAdding();
  // One frame: adds, moves and draws; by BuyWindowOffset in the buy window, else by DrawOffset.
  void Draw(bool inBuyWindow);
  void SetCustomersArea(TFlyArea area) { CustomersArea_ = area; }

  TButterfliesLocation Location() const { return Location_; }
  int ActiveCount() const;
  double CommonAlpha() const { return CommonAlpha_; }

 private:
  struct TButterfly {
    bool Active = false, Growing = true;
    int Kind = 1;
    double X = 0, Y = 0, VX = 0, VY = 0, AX = 0, AY = 0;
    int Alpha = 0, AlphaTarget = 0;
    double Scale = 0, ScaleStep = 0;
    TAnimData Wings{"123432", true};
  };
  bool InCage() const { return Location_ == blCage; }
  void Add();
  void Accelerate(TButterfly& b);
  void Choose(TButterfliesLocation location);

  TButterfliesLocation Location_ = blCage;
  TFlyArea CageArea1_{675, 22, 33, 28}, CageArea2_{670, 20, 43, 37}, CustomersArea_{685, 100, 240, 70};
  TFlyArea Area_{675, 22, 33, 28};
  int Max_ = 2;
  double MinSize_ = 0.65, MaxSize_ = 0.75, SpeedLimit_ = 0.8;
  bool Adding_ = false;
  int AddTimer_ = 0;
  double CommonAlpha_ = 0, CommonAlphaTarget_ = 0;
  std::array<TButterfly, kButterflyCount> Flies_{};
};

}  // namespace karvo
