/*
 * Runs the clickable boost items and the moving effects that go with them, all driven by one draw
 * or update call per frame. A click starts an item's run and fires OnActivated; drawing the item
 * counts the run down to OnDeactivated and then fades it out. The flow, the rain and the
 * butterflies share no state with the item, so callers start and stop them separately. Each effect
 * takes the free entries of its fixed pool, moves them, and frees them when they have faded.
 * Timers and movement go on without an image list, but the drawing is skipped.
 */
#include "floor/Boosts.h"

#include <algorithm>
#include <cmath>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"

namespace karvo {

const char* BoostKindName(TBoostItemKind kind) {
  switch (kind) {
    case boFragranceSpray:
      return "spray";
    case boJazzRadio:
      return "radio";
    case boBouquetRain:
      return "rain";
    case boButterflyCage:
      return "cage";
  }
  return "spray";
}

namespace {

// Clamps before the cast, which would otherwise wrap: 300 would turn into 44.
uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Steps for a move from (x0, y0) to (x1, y1) at which the longer axis goes `speed` pixels a
// frame and both axes arrive together.
void StepsFor(double x0, double y0, double x1, double y1, double speed, double& sx, double& sy) {
  // The steps are sizes without a sign; the stepping calls find the direction from the target. For
  // a way of 100 by 50 at speed 7 they are 7 and 3.5.
  const double dx = std::fabs(RoundHalfEven(x1) - RoundHalfEven(x0));
  const double dy = std::fabs(RoundHalfEven(y1) - RoundHalfEven(y0));
  const double longer = std::max(dx, dy);
  // Both ends on the same pixel would mean a division by zero below.
  if (longer <= 0) {
    sx = sy = speed;
    return;
  }
  sx = speed * dx / longer;
  sy = speed * dy / longer;
}

}  // namespace

// ---- TBoostItem ---------------------------------------------------------------------------

void TBoostItem::Reset() {
  Hovered_ = false;
  GlowAlpha_ = GlowTarget_ = 0;
  // A run cut short here does not fire OnDeactivated, so whoever resets the item must also stop
  // the effects that its run started.
  Running_ = false;
  RunTimer_ = SoundTimer_ = 0;
  BodyAlpha_ = 255;
  Paused = false;
  Enabled = true;
  AlreadyUsed_ = false;
  Blinker_.Stop();
}

// With ActiveTime 15000 the rain runs 9000 ms at level 1 and 15000 from level 2, the other kinds
// 15000 and 21000. DrawAtLine asks again on each draw, so a change of level during a run changes
// its end.
int TBoostItem::RunningTime() const {
  double factor = 1.0;
  if (Kind == boBouquetRain)
    factor = UpgradeLevel >= 2 ? 1.0 : 0.6;
  else if (UpgradeLevel >= 2)
    factor = 1.4;
  return RoundHalfEven(ActiveTime * factor);
}

bool TBoostItem::HitTest(int x, int y) const {
  return x >= Left + Hit_.Left && x <= Left + Hit_.Right && y >= Top + Hit_.Top && y <= Top + Hit_.Bottom;
}

void TBoostItem::MouseMoveAt(int x, int y) {
  if (!Visible || !Enabled) return;
  Hovered_ = !AlreadyUsed_ && HitTest(x, y);
  if (Hovered_ && HandPointer != nullptr) HandPointer->Request();
  GlowTarget_ = Hovered_ ? 255 : 0;
}

void TBoostItem::MouseDownAt(int x, int y, TMouseButton button) {
  if (!Visible || !Enabled || button != TMouseButton::mbLeft || AlreadyUsed_ || !HitTest(x, y)) return;
  Hovered_ = false;
  GlowTarget_ = 0;
  Running_ = true;
  RunTimer_ = SoundTimer_ = 0;
  // Marked at the click and not at the end of the run, so a second click is refused while the item
  // runs. The handler below already sees Running() true and the full time left.
  AlreadyUsed_ = true;
  if (OnActivated) OnActivated(*this);
}

bool TBoostItem::DrawAtLine(int y) {
  // A depth line of -1 matches whatever line is asked for. Nothing here remembers that the item
  // was drawn, so a second matching call in one frame would advance its timers twice.
  if (!Visible || !(y == Top + FootStepYAdj || Top + FootStepYAdj == -1)) return false;
  if (Running_) {
    Pulse_.Step();
    // The first test stops the timer once it is full, so the murmur comes once per run. Paused
    // does not hold it back.
    if (SoundTimer_ < SoundResponseTime && AdvanceTimer(SoundTimer_, SoundResponseTime) &&
        Kind != boBouquetRain)
      PlaySound("custfemale1hm");
    // While paused the timer is not touched, so the run later goes on from where it stood.
    // Running_ is cleared before the callback, which therefore sees the item as stopped.
    if (!Paused && AdvanceTimer(RunTimer_, RunningTime())) {
      Running_ = false;
      if (OnDeactivated) OnDeactivated(*this);
    }
  }
  const float s = static_cast<float>(Running_ ? Pulse_.Value : 1.0);
  // Starts on the very draw that ends the run; with the default step of 8 the body is gone after
  // 32 draws.
  if (AlreadyUsed_ && !Running_) StepTowards(BodyAlpha_, 0, VanishingAlphaStep);
  // Frames 0 and 1 are the body and its glow at level 1, frames 2 and 3 the same from level 2 on.
  const int base = UpgradeLevel >= 2 ? 2 : 0;
  TOmegaImageList* images = OmgImgList;
  TImageListItem* picture = images != nullptr ? images->Find(ImageName) : nullptr;
  if (BodyAlpha_ > 0 && images != nullptr) {
    const uint8_t a = Byte(BodyAlpha_);
    images->DrawColor(picture, Left, Top, 0, 0.5f, 0.5f, s, s, a, a, a, a, base, 0);
    if (Kind == boButterflyCage) {
      // The order matters: the butterflies come after the cage and before frame 5 or 6, so this
      // last picture covers them.
      if (OnButterfliesDraw) OnButterfliesDraw(*this);
      images->DrawColor(picture, Left, Top, 0, 0.5f, 0.5f, s, s, a, a, a, a, base == 2 ? 6 : 5, 0);
    }
    if (Kind == boFragranceSpray && Running_)
      images->DrawColor(picture, Left + 6, Top + (base == 2 ? -10 : -2), 0, 0.5f, 0.5f, s, s, a, a, a, a, 5,
                        0);
  }
  StepTowards(GlowAlpha_, GlowTarget_, HighlightAlphaStep);
  if (!AlreadyUsed_ && !Running_ && GlowAlpha_ > 0 && images != nullptr)
    images->DrawColor(picture, Left, Top, 0, 0.5f, 0.5f, s, s, 255, 255, 255, Byte(GlowAlpha_), base + 1, 0);
  Blinker_.Draw(images, ImageName, Left, Top, base);
  return true;
}

// ---- TBoostFlow ---------------------------------------------------------------------------

void TBoostFlow::Reset() {
  Emitting_ = false;
  for (TRing& r : Rings_) r.Active = false;
  for (TParticle& p : Particles_) p.Active = false;
  // Direction_ back at 0 makes the first particle of the next run fly straight up.
  RingTimer_ = ParticleTimer_ = Direction_ = 0;
}

void TBoostFlow::SetParticleSwing(double min, double max, double inc, double dec) {
  // Each slot keeps its own swing, and StartParticle does not restart it, so a reused slot goes on
  // from its last angle.
  for (TParticle& p : Particles_) p.Swing.Setup(min, max, inc, dec);
}

int TBoostFlow::LiveRings() const {
  return static_cast<int>(
      std::count_if(Rings_.begin(), Rings_.end(), [](const TRing& r) { return r.Active; }));
}

int TBoostFlow::LiveParticles() const {
  return static_cast<int>(
      std::count_if(Particles_.begin(), Particles_.end(), [](const TParticle& p) { return p.Active; }));
}

void TBoostFlow::StartParticle() {
  auto it = std::find_if(Particles_.begin(), Particles_.end(), [](const TParticle& p) { return !p.Active; });
  // Leaves before Direction_ moves, so a full pool does not skip a direction.
  if (it == Particles_.end()) return;
  TParticle& p = *it;
  static constexpr int kDirX[8] = {0, 300, 300, 300, 0, -300, -300, -300};
  static constexpr int kDirY[8] = {-300, -300, 0, 300, 300, 300, 0, -300};
  // Goes round 1..8, clockwise from straight up; after 8 comes 8 % 8 + 1 = 1.
  Direction_ = Direction_ % 8 + 1;
  const double sx = Left + Origin_.X, sy = Top + Origin_.Y;
  p.X = sx;
  p.Y = sy;
  p.TargetX = sx + kDirX[Direction_ - 1] + Random(20) - Random(20);
  p.TargetY = sy + kDirY[Direction_ - 1] + Random(20) - Random(20);
  // Even directions are the diagonals. At 0.8 on both axes they cover about 1.13 px a draw, close
  // to the 1.0 of the straight ones.
  StepsFor(p.X, p.Y, p.TargetX, p.TargetY, Direction_ % 2 == 0 ? 0.8 : 1.0, p.StepX, p.StepY);
  p.Active = true;
  p.Rising = true;
  p.Alpha = MaxParticlePeakAlpha;
  p.Scale = ParticleInitialSize;
  switch (Kind) {
    case bfJazzRadio:
      p.Frame = 1 + Random(2);
      break;
    case bfFlowerBouquet:
      p.Frame = 3;
      break;
    default:
      p.Frame = 0;
  }
}

void TBoostFlow::Draw() {
  if (!Visible) return;
  // Stop closes just this block; the loops below still carry the living rings and particles to
  // their end.
  if (Emitting_) {
    if (AdvanceTimer(RingTimer_, CircleTriggerInterval)) {
      // Cleared even when no slot is free, so a ring that finds no room is dropped and not made up
      // for later.
      RingTimer_ = 0;
      auto it = std::find_if(Rings_.begin(), Rings_.end(), [](const TRing& r) { return !r.Active; });
      if (it != Rings_.end()) *it = {true, true, 0.4, 0};
    }
    if (AdvanceTimer(ParticleTimer_, ParticleTriggerInterval)) {
      ParticleTimer_ = 0;
      StartParticle();
    }
  }
  TOmegaImageList* images = OmgImgList;
  TImageListItem* ring = images != nullptr ? images->Find("BoostFlowCircle") : nullptr;
  TImageListItem* particle = images != nullptr ? images->Find("BoostFlowParticle") : nullptr;
  for (TRing& r : Rings_) {
    if (!r.Active) continue;
    StepTowardsReal(r.Scale, MaxCircleSize, CircleSizeStep);
    if (r.Rising) {
      if (StepTowards(r.Alpha, MaxCirclePeakAlpha, CircleAlphaStepUp)) r.Rising = false;
    } else {
      StepTowards(r.Alpha, 0, CircleAlphaStepDown);
    }
    if (images != nullptr && ring != nullptr) {
      const float s = static_cast<float>(r.Scale);
      images->DrawColor(ring, Left + Origin_.X - ring->TileWidth / 2, Top + Origin_.Y - ring->TileHeight / 2,
                        0, 0.5f, 0.5f, s, s, 255, 255, 255, Byte(r.Alpha), 0, 0);
    }
    // The Rising test protects a new ring that is still faint. With the defaults a ring takes 20
    // draws up to 200 and 98 down to 4, and ends at scale 0.4 + 118 * 0.016 = 2.288, before it
    // reaches MaxCircleSize.
    if (!r.Rising && r.Alpha <= 5) r.Active = false;
  }
  for (TParticle& p : Particles_) {
    if (!p.Active) continue;
    p.Swing.Step();
    StepTowardsReal(p.X, p.TargetX, p.StepX);
    StepTowardsReal(p.Y, p.TargetY, p.StepY);
    if (p.Rising) {
      if (StepTowards(p.Alpha, MaxParticlePeakAlpha, ParticleAlphaStepUp)) p.Rising = false;
    } else {
      StepTowards(p.Alpha, 0, ParticleAlphaStepDown);
    }
    StepTowardsReal(p.Scale, ParticleMaxSize, ParticleSizeInc);
    if (images != nullptr && particle != nullptr) {
      const float s = static_cast<float>(p.Scale);
      images->DrawColor(particle, RoundHalfEven(p.X) - particle->TileWidth / 2,
                        RoundHalfEven(p.Y) - particle->TileHeight / 2, static_cast<float>(p.Swing.Value),
                        0.5f, 0.5f, s, s, 255, 255, 255, Byte(p.Alpha), p.Frame, 0);
    }
    // By default the fall from 215 to 5 takes 70 steps of 3, so a particle covers about a quarter
    // of its 300 px before its slot is freed.
    if (!p.Rising && p.Alpha <= 5) p.Active = false;
  }
}

// ---- TBouquetRainEffect -------------------------------------------------------------------

namespace {

// Where the petals of each third of the rain fly: round the screen's edges.
constexpr int kPetalTargets[9][2] = {{-25, 221}, {-25, 402},  {-25, 763},  {303, 797}, {584, 797},
                                     {842, 797}, {1046, 695}, {1046, 384}, {1046, 201}};

}  // namespace

void TBouquetRainEffect::Reset() {
  Running_ = false;
  HeartTimer_ = 0;
  Pending_.reset();
  Total_ = Given_ = 0;
  for (TPetal& p : Petals_) p.State = 0;
  KindCounter_ = 0;
}

// Place and level must be set before this call, since ArmPetal copies or reads them for all the
// petals at once.
void TBouquetRainEffect::Start() {
  Reset();
  Running_ = true;
  if (OnAvailModelIdxsSetQuestion) OnAvailModelIdxsSetQuestion(Pending_);
  // Slots are drawn from 1..20, so bit 0 could never be picked but would still count in Total_.
  Pending_.reset(0);
  Total_ = static_cast<int>(Pending_.count());
  for (int i = 1; i <= kPetalCount; ++i) ArmPetal(i);
}

void TBouquetRainEffect::AddCustomer(int slot) {
  if (slot < 1 || slot > 20) return;
  Pending_.set(static_cast<size_t>(slot));
  // A customer who joins during the rain also raises the number of hearts that Allowed grants.
  ++Total_;
}

void TBouquetRainEffect::Stop() {
  Running_ = false;
  // Petals still waiting are dropped; those already falling finish their flight.
  for (TPetal& p : Petals_)
    if (p.State == 1) p.State = 0;
}

int TBouquetRainEffect::Allowed() const {
  const double share = UpgradeLevel >= 2 ? ExecModelsPercentage_Lv2 : ExecModelsPercentage_Lv1;
  // Halves go to the even number: at a share of 0.5, five customers allow 2 hearts, seven allow 4
  // and a single one allows none.
  return RoundHalfEven(Total_ * share);
}

int TBouquetRainEffect::LivePetals() const {
  return static_cast<int>(
      std::count_if(Petals_.begin(), Petals_.end(), [](const TPetal& p) { return p.State != 0; }));
}

void TBouquetRainEffect::ArmPetal(int i) {
  TPetal& p = Petals_[static_cast<size_t>(i - 1)];
  p.State = 1;
  p.Timer = 0;
  // The petals set off 300 ms apart, the 27th after 7800 ms. The nine targets are used three times
  // over.
  p.Delay = (i - 1) * 300;
  KindCounter_ = KindCounter_ % (UpgradeLevel >= 2 ? 4 : 3) + 1;
  p.Kind = KindCounter_;
  p.X = Left;
  p.Y = Top;
  p.TargetX = kPetalTargets[(i - 1) % 9][0];
  p.TargetY = kPetalTargets[(i - 1) % 9][1];
  StepsFor(p.X, p.Y, p.TargetX, p.TargetY, 7, p.StepX, p.StepY);
  p.Alpha = 0;
  p.Rising = true;
  // The target of 400 to 460 lies above the 255 that can be drawn, which holds the petal opaque
  // for a time. From 400, falling by 3, it takes 49 steps to get below 255.
  p.AlphaTarget = 400 + 15 * Random(5);
  p.Scale = 0.7;
  p.Angle = 0;
  p.Spin = 6 + Random(4);
}

void TBouquetRainEffect::Update() {
  if (!Visible || Paused) return;
  if (Running_) {
    // The timer stops when full and stays due, so a customer added after the others were served
    // gets a heart on the next update.
    if (HeartTimer_ < TriggerTime) AdvanceTimer(HeartTimer_, TriggerTime);
    if (HeartTimer_ >= TriggerTime && Pending_.any() && Given_ < Allowed()) {
      HeartTimer_ = 0;
      if (OnReseedRandom) OnReseedRandom();
      int found = 0;
      // Draws until a pending slot turns up, with a cap so that the loop must end. If all draws
      // miss, the timer has already restarted and the next try comes after another TriggerTime.
      for (int draw = 0; draw < kMaxDraws && found == 0; ++draw) {
        const int slot = Random(20) + 1;
        if (Pending_.test(static_cast<size_t>(slot))) found = slot;
      }
      if (found != 0) {
        // Taken out before the callback, so a customer gets one heart unless AddCustomer names the
        // slot again.
        Pending_.reset(static_cast<size_t>(found));
        ++Given_;
        if (OnAddHeartInterval) OnAddHeartInterval(found);
      }
    }
  }
  TOmegaImageList* images = OmgImgList;
  TImageListItem* picture = images != nullptr ? images->Find("BouquetRainParticle") : nullptr;
  for (TPetal& p : Petals_) {
    if (p.State == 1) {
      if (AdvanceTimer(p.Timer, p.Delay)) p.State = 2;
      continue;
    }
    if (p.State != 2) continue;
    // Slows the flight: the longer axis starts from 7 px and is down to 4.9 after 50 updates.
    p.StepX -= 0.042;
    p.StepY -= 0.042;
    StepTowardsReal(p.X, p.TargetX, p.StepX);
    StepTowardsReal(p.Y, p.TargetY, p.StepY);
    if (p.Rising) {
      if (StepTowards(p.Alpha, p.AlphaTarget, 43)) {
        p.Rising = false;
        p.AlphaTarget = 0;
      }
    } else {
      StepTowards(p.Alpha, p.AlphaTarget, 3);
    }
    p.Scale += 0.0045;
    p.Angle += p.Spin;
    if (p.Angle > 360) p.Angle -= 360;
    if (images != nullptr && picture != nullptr) {
      const float s = static_cast<float>(p.Scale);
      images->DrawColor(picture, RoundHalfEven(p.X) - picture->TileWidth / 2,
                        RoundHalfEven(p.Y) - picture->TileHeight / 2, static_cast<float>(p.Angle), 0.5f, 0.5f,
                        s, s, 255, 255, 255, Byte(std::min(p.Alpha, 255)), p.Kind - 1, 0);
    }
    if ((p.X == p.TargetX && p.Y == p.TargetY) || (!p.Rising && p.Alpha < 3)) p.State = 0;
  }
}

// ---- TCageButterflies ---------------------------------------------------------------------

void TCageButterflies::Choose(TButterfliesLocation location) {
  // Copies the limits of the place and level into working members. A later change of UpgradeLevel
  // or of the customers' area has no effect until the next call.
  Location_ = location;
  const bool lv2 = UpgradeLevel >= 2;
  if (location == blCage) {
    Area_ = lv2 ? CageArea2_ : CageArea1_;
    Max_ = lv2 ? MaxCageButterflies_Lv2 : MaxCageButterflies_Lv1;
    MinSize_ = MinSize_Cage;
    MaxSize_ = MaxSize_Cage;
    SpeedLimit_ = MoveStepSpeedLimit_Cage;
  } else {
    Area_ = CustomersArea_;
    Max_ = lv2 ? MaxCustomersButterflies_Lv2 : MaxCustomersButterflies_Lv1;
    MinSize_ = MinSize_Customers;
    MaxSize_ = MaxSize_Customers;
    SpeedLimit_ = MoveStepSpeedLimit_Customers;
  }
}

void TCageButterflies::Reset() {
  for (TButterfly& b : Flies_) b.Active = false;
  Adding_ = false;
  AddTimer_ = 0;
  CommonAlpha_ = CommonAlphaTarget_ = 0;
  // The level-1 cage whatever the level, until StartAt chooses.
  const TCommonItemUpgLevelValue level = UpgradeLevel;
  UpgradeLevel = 1;
  Choose(blCage);
  UpgradeLevel = level;
}

void TCageButterflies::StartAt(TButterfliesLocation location) {
  // Must come before Choose, because Reset selects the cage itself.
  Reset();
  Choose(location);
  Adding_ = true;
  CommonAlpha_ = 0;
  CommonAlphaTarget_ = 1;
}

void TCageButterflies::StopAdding() {
  Adding_ = false;
  // The swarm fades as a whole. Once the common alpha is 0, Draw returns early and the butterflies
  // stay active but still until Reset.
  CommonAlphaTarget_ = 0;
}

int TCageButterflies::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Flies_.begin(), Flies_.end(), [](const TButterfly& b) { return b.Active; }));
}

void TCageButterflies::Accelerate(TButterfly& b) {
  const double k = InCage() ? 0.015 : 0.06;
  b.AX = (Random(5) - Random(5)) * k;
  b.AY = (Random(5) - Random(5)) * k;
}

void TCageButterflies::Add() {
  auto it = std::find_if(Flies_.begin(), Flies_.end(), [](const TButterfly& b) { return !b.Active; });
  if (it == Flies_.end()) return;
  TButterfly& b = *it;
  if (OnReseedRandom) OnReseedRandom();
  b.Active = true;
  // A MaxKind of 0 is treated as 1, so there is always a kind to draw.
  b.Kind = Random(std::max<int>(MaxKind, 1)) + 1;
  const int cols = InCage() ? 3 : 8, rows = InCage() ? 3 : 4;
  // Starts on a coarse grid with whole-number cells: the level 1 cage, 33 px wide, gives x 675,
  // 686 or 697.
  b.X = Area_.Left + Random(cols) * (Area_.Width / cols);
  b.Y = Area_.Top + Random(rows) * (Area_.Height / rows);
  const double f = InCage() ? 0.4 : 0.16;
  b.VX = (Random(5) - Random(5)) * f;
  b.VY = (Random(4) - Random(4)) * f;
  Accelerate(b);
  b.Alpha = 0;
  b.AlphaTarget = 255;
  b.Scale = MinSize_;
  b.ScaleStep = InCage() ? 0.002 + 0.001 * Random(4) : 0.008 + 0.004 * Random(4);
  b.Growing = true;
  b.Wings.Reset();
  // Puts the wings at a random point of their beat, so the butterflies do not flap together.
  for (int n = Random(20); n > 0; --n) b.Wings.Advance();
}

void TCageButterflies::Draw(bool inBuyWindow) {
  if (!Visible || Paused) return;
  if (Adding_ && AdvanceTimer(AddTimer_, ButterfliesAddInterval)) {
    AddTimer_ = 0;
    // While adding goes on, this also replaces butterflies that have left; an interval of 0 still
    // adds at most one per draw.
    if (ActiveCount() < Max_) Add();
  }
  StepTowardsReal(CommonAlpha_, CommonAlphaTarget_, GlobalAlphaStep);
  if (CommonAlpha_ <= 0) return;
  const TPoint offset = inBuyWindow ? BuyWindowOffset : DrawOffset;
  const int ox = offset.X, oy = offset.Y;
  TOmegaImageList* images = OmgImgList;
  TImageListItem* picture = images != nullptr ? images->Find("CageButterflies") : nullptr;
  for (TButterfly& b : Flies_) {
    if (!b.Active) continue;
    b.X += b.VX;
    b.Y += b.VY;
    b.VX += b.AX;
    b.VY += b.AY;
    if (Random(6) == 0) Accelerate(b);
    // Turns the acceleration round and does not cut the speed, so a butterfly can pass the limit
    // for a while.
    if (b.VX > SpeedLimit_ || b.VX < -SpeedLimit_) b.AX = -b.AX;
    if (b.VY > SpeedLimit_ || b.VY < -SpeedLimit_) b.AY = -b.AY;
    StepTowards(b.Alpha, b.AlphaTarget, InCage() ? 51 : 32);
    if (b.Growing) {
      b.Scale = std::min(b.Scale + b.ScaleStep, MaxSize_);
      if (b.Scale >= MaxSize_) b.Growing = false;
    } else {
      b.Scale = std::max(b.Scale - b.ScaleStep, MinSize_);
      if (b.Scale <= MinSize_) b.Growing = true;
    }
    b.Wings.Advance();
    const int x = RoundHalfEven(b.X), y = RoundHalfEven(b.Y);
    if (images != nullptr && picture != nullptr) {
      // (x, y) is the frame's corner: the areas are laid out so that the butterflies' middles
      // keep inside the cage's bars.
      const float s = static_cast<float>(b.Scale);
      // The butterfly's own fade times that of the swarm, packed as the top byte over white.
      const uint32_t a = Byte(RoundHalfEven(b.Alpha * CommonAlpha_));
      images->DrawEx(picture, x + ox, y + oy, 0, 0.5f, 0.5f, s, s, (a << 24) | 0xFFFFFF, false, b.VX > 0,
                     b.Wings.Frame() + 4 * (b.Kind - 1), 0);
    }
    // Nothing sets the target back to 255, so a butterfly that has crossed the edge fades out even
    // if it returns: 5 draws in the cage, 8 over the customers.
    if (x < Area_.Left || x > Area_.Left + Area_.Width || y < Area_.Top || y > Area_.Top + Area_.Height)
      b.AlphaTarget = 0;
    // A new butterfly starts at alpha 0 too, but the step above has raised it by the time of this
    // test.
    if (b.Alpha == 0) b.Active = false;
  }
}

}  // namespace karvo
