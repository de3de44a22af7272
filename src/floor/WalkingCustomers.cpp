/*
 * Runs a fixed pool of walkers: AddWalker fills a free slot, and DrawAll moves and paints the
 * active ones and frees a slot once its walker reaches TargetX. DrawAll is clock and painter in
 * one, so a second call in the same frame would double the pace, the fade and the bobbing. The
 * city, door and body width are read when a walker is added, so changing them later leaves those
 * already walking on their old course.
 */
#include "floor/WalkingCustomers.h"

#include <algorithm>

#include "common/GameTime.h"
#include "common/Random.h"
#include "floor/ModelKinds.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {
constexpr int kStreetLineY[6] = {81, 92, 99, 106, 102, 99};
// The walkers' picture frames: the side view, body and smiling face.
constexpr int kWalkFrame = 3;
}  // namespace

TWalkingCustomers::TWalkingCustomers() {
  for (int k = 1; k <= kKindCount; ++k) {
    BodyNames_[static_cast<size_t>(k)] = "CustBody" + std::to_string(k);
    HeadNames_[static_cast<size_t>(k)] = "CustHead" + std::to_string(k);
  }
  Reset();
}

// Cities outside 1..6 take the nearest end: 0 gives 81, 9 gives 99.
int TWalkingCustomers::StreetLineY(int cityIdx) { return kStreetLineY[std::clamp(cityIdx, 1, 6) - 1]; }

void TWalkingCustomers::AddWalker(int kind, int flowerSetIdx, const std::bitset<256>& arrangement,
                                  uint8_t vaseId, bool vaseOnly) {
  auto free = std::find_if(Walkers_.begin(), Walkers_.end(), [](const TWalker& w) { return !w.Active; });
  if (free == Walkers_.end()) return;
  TWalker& w = *free;
  w = TWalker{};
  w.Active = true;
  w.Kind = std::clamp(kind, 1, kKindCount);
  w.FlowerSetIdx = flowerSetIdx;
  w.VaseId = vaseId;
  w.VaseOnly = vaseOnly;
  w.Arrangement = arrangement;
  w.X = DoorX();
  w.Y = StreetLineY(CityIdx);
  // Two in three walk off toward the far side of the screen from the door.
  const bool awayFromDoor = Random(3) < 2;
  // awayFromDoor means left only for a door on the right; for a left door the sense flips.
  w.WalksLeft = DoorOrientation == doRight ? awayFromDoor : !awayFromDoor;
  const double speed = (3 + Random(4)) / 3.0;  // 1, 4/3, 5/3 or 2
  w.Step = w.WalksLeft ? -speed : speed;
  // With the default width a left-goer ends at -63, so her whole body has left the screen before
  // the slot is freed.
  w.TargetX = w.WalksLeft ? -CustomerBodyWidth : 1024;
  w.BobPulse = Random(kBobPulseCount);
  w.Alpha = 0;
}

void TWalkingCustomers::DrawAll() {
  // The bobs are shared by all walkers, so they step once per frame here and not inside the walker
  // loop.
  for (TValueUpDown& b : Bobs_) b.Step();
  for (TWalker& w : Walkers_) {
    if (!w.Active) continue;
    StepTowards(w.Alpha, 255, AlphaStep);
    // On arrival the slot is freed before drawing, so AddWalker can reuse it at once.
    if (StepTowardsReal(w.X, w.TargetX, w.Step)) {
      w.Active = false;
      continue;
    }
    DrawWalker(w);
  }
}

int TWalkingCustomers::BobOffset(int pulse) const {
  return RoundHalfEven(Bobs_[static_cast<size_t>(std::clamp(pulse, 0, kBobPulseCount - 1))].Value);
}

void TWalkingCustomers::DrawWalker(const TWalker& w) {
  if (OmgImgList == nullptr) return;
  const int x = RoundHalfEven(w.X);
  // The bob is subtracted from the drawn height only, so a value of 2 lifts her two pixels and w.Y
  // keeps the street line.
  const int y = RoundHalfEven(w.Y) - BobOffset(w.BobPulse);
  // Alpha fills the top byte over plain white: 25 gives 0x19FFFFFF.
  const uint32_t color = (static_cast<uint32_t>(w.Alpha) << 24) | 0xFFFFFFu;
  const size_t k = static_cast<size_t>(w.Kind);
  // The side-view frames face right; a walker going left is drawn mirrored.
  OmgImgList->DrawEx(OmgImgList->Find(BodyNames_[k]), x, y, 0, 0, 0, 1, 1, color, false, w.WalksLeft,
                     kWalkFrame, 0);
  const TModelPictureOffsets& o = ModelPictureOffsets(w.Kind);
  const TPoint face = (w.WalksLeft ? o.ExpressionMirrored : o.Expression)[kWalkFrame];
  OmgImgList->DrawEx(OmgImgList->Find(HeadNames_[k]), x + face.X, y + face.Y, 0, 0, 0, 1, 1, color, false,
                     w.WalksLeft, kWalkFrame, 0);
  // Set index 0 skips the callback altogether, even when the walker has a VaseId.
  if (OnDrawBouquet && w.FlowerSetIdx != 0) {
    const TPoint hand = w.WalksLeft ? o.HandSideMirrored : o.HandSide;
    OnDrawBouquet(w, x + hand.X, y + hand.Y, w.Alpha / 255.0);
  }
}

int TWalkingCustomers::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Walkers_.begin(), Walkers_.end(), [](const TWalker& w) { return w.Active; }));
}

// Empties every slot and restarts the bobs; the picture names, built in the constructor, stay.
void TWalkingCustomers::Reset() {
  for (TWalker& w : Walkers_) w = TWalker{};
  // (max, up, down) of the five bob pulses.
  constexpr double kBobs[kBobPulseCount][3] = {
      {2, 0.22, 0.22}, {2, 0.26, 0.26}, {3, 0.16, 0.16}, {3, 0.2, 0.23}, {3, 0.28, 0.28}};
  for (int i = 0; i < kBobPulseCount; ++i) {
    const auto& b = kBobs[i];
    Bobs_[static_cast<size_t>(i)].Setup(0, b[0], b[1], b[2]);
  }
}

}  // namespace karvo
