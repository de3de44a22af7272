/*
 * Animates the map's scenery: two transports, the clouds and the title in one class, the waves in
 * another, and the burst for a newly opened city in a third. Each class advances its state inside
 * its own Draw, by a fixed step per call, so speed follows the frame rate. The steps are taken
 * even without an image list. Transports, clouds and title move by turning about a pivot far
 * outside the picture, which makes a small angle look like a slide. The burst stays idle until
 * Play starts it, and Active tells when both its flash and its dust are over.
 */
#include "campaign/WorldMapDecor.h"

#include <cmath>
#include <numbers>

#include "audio/Sound.h"
#include "common/Random.h"
#include "effects/SmoothFilterScope.h"

namespace karvo {

namespace {

constexpr TPoint kCloudPos{0, 26};
// The pivot is counted in picture sizes. At 20 heights down, one degree carries the middle of the
// clouds sideways by about a third of their height.
constexpr float kCloudCentreX = 0.5f, kCloudCentreY = 20.0f;  // far below the clouds
constexpr TPoint kTitlePos{223, 59};
// With the pivot a hundred widths to the left, a turn moves the sign up or down: 0.0016 degrees
// shifts it by about 0.3 percent of its width.
constexpr float kTitleCentreX = -100.0f, kTitleCentreY = 0.5f;  // far to the left of the sign

// Moves towards the target by the step, never past it.
double Towards(double value, double target, double step) {
  // Stopping exactly on the target ends the motion: from -24.98 towards -25 by 0.045 the sum would
  // be -25.025, so -25 is returned.
  if (value > target) return value - step < target ? target : value - step;
  if (value < target) return value + step > target ? target : value + step;
  return value;
}

}  // namespace

// The first index is the transport's slot, the second the variant drawn at random for it. The
// first preset sweeps 45 degrees at 0.045 a frame, so it takes 1000 frames and then rests.
const std::array<std::array<TWorldMapObjects::TTransportPreset, 2>, 2> TWorldMapObjects::kTransports = {{
    {{{0, {486, 175}, 20, -25, 0.045, 0.36f, 30.0f}, {0, {486, 175}, 28, -25, 0.05, 0.36f, 30.0f}}},
    {{{1, {445, 672}, 6, 3.2, 0.005, 0.44f, 55.0f}, {2, {38, 480}, 6, 1.6, 0.005, 0.44f, 55.0f}}},
}};

TWorldMapObjects::TWorldMapObjects() {
  Title_.Setup(-0.0016, 0.0016, 0.00012, 0.00012);
  // Needed before the first Draw, which follows each slot's Preset pointer without a test.
  PickTransports();
}

void TWorldMapObjects::PickTransports() {
  for (size_t slot = 0; slot < Transports_.size(); ++slot) {
    const TTransportPreset& preset = kTransports[slot][static_cast<size_t>(Random(2))];
    // Keeps a pointer into the static table, not a copy, and puts the transport back at its start
    // angle.
    Transports_[slot] = {&preset, preset.StartAngle};
  }
}

void TWorldMapObjects::Draw() {
  for (TTransport& t : Transports_) t.Angle = Towards(t.Angle, t.Preset->TargetAngle, t.Preset->Step);
  for (double& angle : CloudAngles_) {
    angle -= kCloudStep;
    // The clouds turn one way only and jump from one end of the sweep back to the other.
    if (angle <= -kCloudSweep) angle = kCloudSweep;
  }
  Title_.Step();
  if (!OmgImgList) return;
  TOmegaImageList& images = *OmgImgList;

  // The drawing order sets the layers: transports lowest, clouds over them, the title on top.
  TImageListItem* transports = images.Find("WorldMapTransports");
  for (const TTransport& t : Transports_) {
    const TTransportPreset& p = *t.Preset;
    images.DrawColor(transports, p.Point.X, p.Point.Y, static_cast<float>(t.Angle), p.CentreX, p.CentreY, 1,
                     1, 255, 255, 255, 255, p.Frame, 0);
  }
  TImageListItem* clouds = images.Find("WorldMapClouds");
  for (double angle : CloudAngles_)
    images.DrawColor(clouds, kCloudPos.X, kCloudPos.Y, static_cast<float>(angle), kCloudCentreX,
                     kCloudCentreY, 1, 1, 255, 255, 255, 255, 0, 0);
  images.DrawColor(images.Find("WorldMapTitle"), kTitlePos.X, kTitlePos.Y, static_cast<float>(TitleAngle()),
                   kTitleCentreX, kTitleCentreY, 1, 1, 255, 255, 255, 255, 0, 0);
}

const std::array<TPoint, TWorldMapWaves::kWaveCount> TWorldMapWaves::kBasePoints = {{
    {301, 230}, {277, 249}, {199, 298}, {222, 305}, {249, 307}, {252, 318}, {278, 315}, {267, 329},
    {254, 342}, {240, 358}, {144, 348}, {105, 385}, {92, 437},  {111, 449}, {125, 437}, {140, 448},
    {168, 455}, {173, 472}, {167, 487}, {224, 418}, {96, 493},  {213, 547}, {245, 531}, {256, 567},
    {281, 575}, {509, 484}, {496, 501}, {587, 508}, {516, 547}, {534, 555}, {580, 572}, {758, 309},
    {752, 381}, {724, 414}, {743, 464}, {708, 477}, {723, 503}, {720, 521}, {756, 563},
}};

// Each wave draws its own limits and speeds, so the waves do not swell in step.
TWorldMapWaves::TWorldMapWaves() {
  for (size_t i = 0; i < Waves_.size(); ++i) {
    TWave& w = Waves_[i];
    w.Pos = {static_cast<int>(std::lround(kBasePoints[i].X * kScale)),
             static_cast<int>(std::lround(kBasePoints[i].Y * kScale))};
    w.Frame = Random(3);
    w.Mirrored = Random(2) == 0;
    // Each term draws anew, in the order written.
    const double angleMin = -1.2 - 0.2 * Random(6);
    const double angleMax = 1.2 + 0.2 * Random(6);
    const double angleInc = 0.11 + 0.005 * Random(6);
    const double angleDec = 0.12 + 0.005 * Random(5);
    // The values are drawn into locals first because C++ leaves the order in which arguments are
    // evaluated open; drawing inside the call could change the random sequence.
    w.Angle.Setup(angleMin, angleMax, angleInc, angleDec);
    // The ranges cannot cross: the minimum reaches at most 1.14, and the maximum starts at 1.15.
    const double sxMin = 0.9 + 0.06 * Random(5);
    const double sxMax = 1.15 + 0.06 * Random(5);
    const double sxInc = 0.011 + 0.0005 * Random(5);
    const double sxDec = 0.0085 + 0.0003 * Random(5);
    w.ScaleX.Setup(sxMin, sxMax, sxInc, sxDec);
    const double syMin = 0.9 + 0.04 * Random(5);
    const double syMax = 1.1 + 0.04 * Random(5);
    const double syInc = 0.008 + 0.0003 * Random(5);
    const double syDec = 0.006 + 0.0002 * Random(5);
    w.ScaleY.Setup(syMin, syMax, syInc, syDec);
    const double aMin = 180 + 5 * Random(7);
    const double aMax = 255 - 2 * Random(4);
    const double aInc = 6 + Random(7);
    const double aDec = 4 + Random(6);
    w.Alpha.Setup(aMin, aMax, aInc, aDec);
  }
}

void TWorldMapWaves::Draw() {
  TImageListItem* picture = OmgImgList ? OmgImgList->Find("WorldMapWaves") : nullptr;
  for (TWave& w : Waves_) {
    w.Angle.Step();
    w.ScaleX.Step();
    w.ScaleY.Step();
    w.Alpha.Step();
    if (!OmgImgList) continue;
    const int alpha = w.Alpha.IntValue();
    // Held to one byte because it is shifted into the top eight bits of the colour: 200 gives
    // 0xC8FFFFFF, but 256 would shift out entirely and leave the wave invisible.
    const uint32_t a = static_cast<uint32_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
    OmgImgList->DrawEx(picture, w.Pos.X, w.Pos.Y, static_cast<float>(w.Angle.Value), 0.45f, 0.55f,
                       static_cast<float>(w.ScaleX.Value), static_cast<float>(w.ScaleY.Value),
                       a << 24 | 0xFFFFFF, false, w.Mirrored, w.Frame, 0);
  }
}

void TNewCityPlop::Reset() {
  Puffs_.fill(TDustPuff{});
  // A tick count at its end means no flash, so Active is false after a Reset.
  GlowTick_ = kGlowTicks;
}

bool TNewCityPlop::Active() const {
  if (GlowTick_ < kGlowTicks) return true;
  for (const TDustPuff& p : Puffs_)
    if (p.Active) return true;
  return false;
}

// Playing again during a burst replaces it, since all puffs and the flash restart.
void TNewCityPlop::Play(TPoint at) {
  // A round burst that rises off the map: big soft clouds, thrown out fast and slowing.
  for (int i = 0; i < kPuffs; ++i) {
    // Spreads the puffs evenly round the circle, each moved on by up to 0.8 of a gap, so
    // neighbours keep their order.
    const double angle = 2 * std::numbers::pi * (i + 0.2 * Random(5)) / kPuffs;
    const double speed = 5.0 * (0.8 + 0.1 * Random(5));
    TDustPuff& p = Puffs_[static_cast<size_t>(i)];
    p = TDustPuff{};
    p.Active = true;
    p.Frame = Random(3);
    p.X = at.X + 6 * std::cos(angle);
    p.Y = at.Y + 6 * std::sin(angle);
    p.VX = speed * std::cos(angle);
    // Screen y grows downwards, so taking 0.6 off lifts the whole burst.
    p.VY = speed * std::sin(angle) - 0.6;
    p.Drag = 0.86;
    p.Angle = 30 * Random(12);
    p.Spin = Random(2) == 0 ? 4 : -4;
    p.Scale = 1.5 + 0.1 * Random(5);
    p.ScaleStep = 0.03;
    p.Alpha = 230;
    p.PeakAlpha = 230;
    p.AlphaDec = 5 + Random(3);
  }
  GlowAt_ = at;
  GlowTick_ = 0;
  PlaySound("newcountry");
}

void TNewCityPlop::Draw() {
  TImageListItem* puff = OmgImgList ? OmgImgList->Find("WalkDustEffect") : nullptr;
  TImageListItem* glow = OmgImgList ? OmgImgList->Find("RoundShine") : nullptr;
  TSmoothFilterScope smooth(OmgImgList != nullptr && (puff != nullptr || glow != nullptr) ? OmgImgList
                                                                                          : nullptr);
  if (GlowTick_ < kGlowTicks) {
    // The flash swells and fades under the dust.
    const double t = static_cast<double>(GlowTick_) / kGlowTicks;
    // Halfway through, t is 0.5, the scale 1.6 and the alpha 100.
    const auto scale = static_cast<float>(0.8 + 1.6 * t);
    const auto alpha = static_cast<uint8_t>(std::lround(200 * (1 - t)));
    // The tile size is read from the picture to centre the flash on the point, so a missing
    // picture must be skipped.
    if (glow != nullptr)
      OmgImgList->DrawColor(glow, GlowAt_.X - glow->TileWidth / 2, GlowAt_.Y - glow->TileHeight / 2, 0, 0.5f,
                            0.5f, scale, scale, 255, 255, 255, alpha, 0, 2);
    // Counts on even when nothing was drawn; otherwise Active would stay true for good.
    ++GlowTick_;
  }
  for (TDustPuff& p : Puffs_) {
    StepDustPuff(p);
    DrawDustPuff(OmgImgList, puff, p, 0);
  }
}

}  // namespace karvo
