#include "floor/Spot.h"

#include <algorithm>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "floor/CityLayout.h"
#include "floor/SpotGeometry.h"

namespace karvo {

namespace {

// What each kind of spot starts the run with, and how its upgrades change the service.
struct TSpotKindSettings {
  TSpotKind Kind;
  const char* ImageName;
  const char* CoverImageName;
  TManagerActionDir ActionDir;
  TModelBodyStyle BodyStyle;
  int ProcessingTime;
  int ProcessingTimeAsst;
  double ServiceTimeFactor[kMaxUpgradeLevel + 1];  // by upgrade level
  double PatienceFactor[kMaxUpgradeLevel + 1];
  const char* ProcessingSound;
};

constexpr TSpotKindSettings kKindSettings[] = {
    {skChair, "SpotChair", "", adFront, mbSitting, 2500, 5000, {1, 1, 1, 1}, {1, 1, 1.18, 1.36}, ""},
    {skVase,
     "SpotVase",
     "SpotVaseCover",
     adBack,
     mbSitting,
     3000,
     7500,
     {1, 1, 0.875, 0.75},
     {1, 1, 1.15, 1.3},
     "proc-vase"},
    {skFlower,
     "SpotFlower",
     "",
     adBack,
     mbStanding,
     3000,
     7500,
     {1, 1, 0.875, 0.75},
     {1, 1, 1.15, 1.3},
     "proc-flower"},
    {skAccessories,
     "SpotAccessories",
     "",
     adBack,
     mbStanding,
     3000,
     7500,
     {1, 1, 0.875, 0.75},
     {1, 1, 1.15, 1.3},
     "proc-accessories"},
};

// Returns null for a kind without a row, such as skNone; callers then leave their values alone or
// use a factor of 1.
const TSpotKindSettings* SettingsOf(TSpotKind kind) {
  for (const TSpotKindSettings& s : kKindSettings)
    if (s.Kind == kind) return &s;
  return nullptr;
}

// The bouquet stock of a flower station by upgrade level: its picture and where it stands.
struct TFlowerStockLook {
  const char* Name;
  TPoint Offset;
};
constexpr TFlowerStockLook kFlowerStock[kMaxUpgradeLevel + 1] = {{"", {0, 0}},
                                                                 {"SpotFlowerContent1", {32, 48}},
                                                                 {"SpotFlowerContent2", {33, 45}},
                                                                 {"SpotFlowerContent3", {30, 37}}};
// The stock sinks at most this far however tall its picture is.
constexpr int kMaxFlowerDrop = 66;
constexpr int kFlowerCapacityTop = 3, kFlowerCapacityBasic = 2;

constexpr const char* kCleanupPicture = "AccompanyItemInUse";
constexpr int kCleanupFrame = 2;
constexpr const char* kRefillWarnPicture = "RefillWarnIcon";
constexpr const char* kClockPicture = "ProcessingClock";
constexpr int kClockLastFrame = 8;

// Keeps lookups in the per-level tables in range whatever level is passed.
int ClampLevel(int level) { return std::clamp(level, 0, kMaxUpgradeLevel); }

TPoint Abs(int left, int top, TPoint rel) {
  // Both coordinates at kNoPos mean that there is no such position. The marker passes through
  // unchanged, because adding the spot's corner would turn it into an ordinary point.
  if (rel.X == kNoPos && rel.Y == kNoPos) return rel;
  return {left + rel.X, top + rel.Y};
}

void Fire(const TSpot::TNotify& event, TSpot& spot) {
  if (event) event(spot);
}

}  // namespace

TSpot::TSpot() {
  Pulse_.Setup(0.65, 1.12, 0.026, 0.016);
  Pulse_.SetRangeMin(1.0);
  Pulse_.StartAtMin();
  Pulse_.Value = 1.0;
}

// A kind without settings keeps its present pictures and times. Call this before ApplyLayout,
// which finds the geometry by kind and uses the tag as well.
void TSpot::SetupKind(TSpotKind kind, int tag) {
  SpotKind = kind;
  Tag = tag;
  if (const TSpotKindSettings* s = SettingsOf(kind)) {
    ImageName = s->ImageName;
    CoverImageName = s->CoverImageName;
    ManagerActionDir = s->ActionDir;
    ModelBodyStyle = s->BodyStyle;
    ProcessingTime = s->ProcessingTime;
    ProcessingTime_Asst = s->ProcessingTimeAsst;
  }
  UpdateFlowerCapacity();
}

// Changes the level but not the geometry: the clickable area follows only when ApplyLayout runs
// again.
void TSpot::SetUpgradeLevel(int level) {
  UpgradeLevel_ = ClampLevel(level);
  UpdateFlowerCapacity();
}

// Cuts the stock to the new capacity but never adds to it. Going from 2 to 3 leaves two bouquets
// until a refill, while going back from 3 to 2 drops the third.
void TSpot::UpdateFlowerCapacity() {
  FlowerCapacity_ = UpgradeLevel_ >= 3 ? kFlowerCapacityTop : kFlowerCapacityBasic;
  FlowersRemaining_ = std::min(FlowersRemaining_, FlowerCapacity_);
}

void TSpot::ApplyLayout(int left, int top, int cityIdx) {
  Left = left;
  Top = top;
  const TSpotKindGeometry* g = SpotGeometryOf(SpotKind);
  // A kind without geometry gets its corner and nothing else.
  if (g == nullptr) return;
  const TSpotLevelGeometry& lv = g->Levels[ClampLevel(UpgradeLevel_)];
  Clickable = {left + lv.Clickable.X, top + lv.Clickable.Y, left + lv.Clickable.X + lv.Clickable.W,
               top + lv.Clickable.Y + lv.Clickable.H};
  FootStepYAdj = lv.FootStepYAdj;
  TaskOrderPos = Abs(left, top, lv.TaskOrderPos);
  ModelPos = Abs(left, top, g->ModelPos);
  ManagerPos = Abs(left, top, g->ManagerPos);
  AssistPos = Abs(left, top, g->AssistPos);
  // On the first chairs of some cities the manager and the assistant stand further along; the
  // customer's own position is not shifted.
  if (SpotKind == skChair && Tag >= 1 && Tag <= CityLayout(cityIdx).ChairsWithShiftedService) {
    ManagerPos.X += kChairServiceShiftX;
    AssistPos.X += kChairServiceShiftX;
  }
  ComboPos = Abs(left, top, g->ComboPos);
  CleanupScorePos = Abs(left, top, g->CleanupScorePos);
  CleanupOffset = g->CleanupOffset;
  ClockOffset = g->ClockOffset;
  ProcClockFootStepYAdj = g->ProcClockFootStepYAdj;
  CoverOffset = g->CoverOffset;
  SpotCoverFootStepYAdj = g->SpotCoverFootStepYAdj;
  // There are three offsets, for tags 1 to 3; a tag outside that range uses the nearest one.
  RefillWarnOffset = g->RefillWarnOffset[std::clamp(Tag, 1, 3) - 1];
}

int TSpot::TaskBadgeLine() const {
  const TSpotKindGeometry* g = SpotGeometryOf(SpotKind);
  return DepthLine() + (g != nullptr ? g->TaskBadgeDepth : 0);
}

// Looks come in pairs: the even frame is the normal picture and the next one its highlighted twin,
// so level 2 uses frames 2 and 3. Levels 0 and 1 look the same.
int TSpot::BaseFrame() const {
  switch (UpgradeLevel_) {
    case 2:
      return 2;
    case 3:
      return 4;
    default:
      return 0;
  }
}

// All four edges count as inside, so a range from 0 to 10 covers 11 pixels.
bool TSpot::ClickableContains(int x, int y) const {
  return x >= Clickable.Left && x <= Clickable.Right && y >= Clickable.Top && y <= Clickable.Bottom;
}

// ---- drawing -----------------------------------------------------------------------------

void TSpot::DrawAtLine(int y) {
  // Everything below also advances the spot, so it should be reached once per frame. While the
  // spot is hidden its service timer stands still.
  if (!Visible || y != DepthLine()) return;

  // The flags change before the handler is called, so the handler sees a finished service.
  if (!Paused && Processing_ && AdvanceTimer(ProcessingElapsed_, ProcessingDuration())) {
    Processing_ = false;
    ProcessingDone_ = true;
    Fire(OnProcessingComplete, *this);
  }

  // Painted before the station's picture, which can then cover the part of the stock that has
  // sunk.
  if (SpotKind == skFlower) DrawFlowerStock();
  Pulse_.Step();

  const int frame = BaseFrame();
  TImageListItem* picture = OmgImgList != nullptr ? OmgImgList->Find(ImageName) : nullptr;
  if (OmgImgList != nullptr) OmgImgList->Draw(picture, Left, Top, frame);
  // The highlight moves towards its target a step per frame, so it fades in and out over the
  // normal picture.
  StepTowards(HighlightAlpha_, HighlightTarget_, HighlightAlphaStep);
  if (OmgImgList != nullptr && HighlightAlpha_ > 0)
    OmgImgList->DrawColor(picture, Left, Top, 0, 0, 0, 1, 1, 255, 255, 255,
                          static_cast<uint8_t>(HighlightAlpha_), frame + 1, 0);

  if (SpotKind == skFlower && FlowersEmpty() && OmgImgList != nullptr) {
    const float scale = static_cast<float>(Pulse_.Value);
    OmgImgList->DrawImageSmooth(kRefillWarnPicture, Left + RefillWarnOffset.X, Top + RefillWarnOffset.Y, 0,
                                0.5f, 0.5f, scale, scale, 255, 255, 255, 255, 0);
  }

  // The flash repeats the spot's current look, so an upgraded station flashes its own outline.
  Blinker_.Draw(OmgImgList, ImageName, Left, Top, frame);
  // Comes last so that the junk lies on top of the spot and its flash.
  DrawCleanupObject();
}

void TSpot::DrawFlowerStock() {
  const TFlowerStockLook& look = kFlowerStock[ClampLevel(UpgradeLevel_)];
  TImageListItem* stock =
      (OmgImgList != nullptr && look.Name[0] != '\0') ? OmgImgList->Find(look.Name) : nullptr;
  const int height = stock != nullptr ? stock->TileHeight : 0;
  // The drop is the used share of the stock times the picture height: one of three bouquets left
  // at height 60 gives 40. An empty stock at height 90 would give 90 and is held at 66.
  int target = 0;
  if (FlowerCapacity_ > 0)
    target =
        RoundHalfEven(static_cast<double>(FlowerCapacity_ - FlowersRemaining_) / FlowerCapacity_ * height);
  target = std::min(target, kMaxFlowerDrop);
  // One pixel per frame makes the stock sink and rise smoothly. It also runs without a picture, so
  // the drop is right once there is one.
  StepTowards(ShownFlowerDrop_, target, 1);
  if (stock == nullptr) return;
  const int x = Left + look.Offset.X, y = Top + look.Offset.Y;
  // Three layers: frame 0 behind, the sinking flowers in the middle, frame 2 in front. The middle
  // layer is left out when the stock is empty.
  OmgImgList->Draw(stock, x, y, 0);
  if (FlowersRemaining_ > 0) OmgImgList->Draw(stock, x, y + ShownFlowerDrop_, 1);
  OmgImgList->Draw(stock, x, y, 2);
}

void TSpot::DrawFullFlowerStock(TOmegaImageList* images, int level, int left, int top, uint32_t color) {
  const TFlowerStockLook& look = kFlowerStock[ClampLevel(level)];
  if (images == nullptr || look.Name[0] == '\0') return;
  TImageListItem* stock = images->Find(look.Name);
  if (stock == nullptr) return;
  const int x = left + look.Offset.X, y = top + look.Offset.Y;
  for (int frame = 0; frame <= 2; ++frame) images->DrawEx(stock, x, y, 0, 0, 0, 1, 1, color, false, false, frame, 0);
}

void TSpot::DrawCleanupObject() {
  // Once the junk is gone its picture spins, grows and fades on its own. From alpha 255 it takes
  // eleven frames to reach zero, and the last of them paints nothing.
  if (!CleanupPresent_ && CleanupAlpha_ > 0) {
    CleanupAngle_ += 45;
    CleanupScale_ += 0.05;
    CleanupAlpha_ = std::max(0, CleanupAlpha_ - 25);
  }
  if (CleanupAlpha_ <= 0) return;
  const int x = Left + CleanupOffset.X, y = Top + CleanupOffset.Y;
  const float angle = static_cast<float>(CleanupAngle_), scale = static_cast<float>(CleanupScale_);
  if (OmgImgList != nullptr)
    OmgImgList->DrawImageSmooth(kCleanupPicture, x, y, angle, 0.5f, 0.5f, scale, scale, 255, 255, 255,
                                static_cast<uint8_t>(CleanupAlpha_), kCleanupFrame);
  CleanupBlinker_.Advance();
  // Hovering and blinking share one tinted overlay at 40 % of the junk's alpha, which is 102 at
  // full strength.
  if (OmgImgList != nullptr && (CleanupHovered_ || CleanupBlinker_.IsOn()))
    OmgImgList->DrawImageSmoothBlend(kCleanupPicture, x, y, angle, 0.5f, 0.5f, scale, scale,
                                     CleanupBlinker_.Red, CleanupBlinker_.Green, CleanupBlinker_.Blue,
                                     static_cast<uint8_t>(RoundHalfEven(CleanupAlpha_ * 0.4)), kCleanupFrame,
                                     CleanupBlinker_.BlendMode);
}

void TSpot::DrawProcessingClockAtLine(int y) {
  if (!Visible || !Processing_ || y != ProcessingClockLine() || OmgImgList == nullptr) return;
  OmgImgList->DrawByName(kClockPicture, Left + ClockOffset.X, Top + ClockOffset.Y, ProcessingClockFrame());
}

bool TSpot::DrawCoverAtLine(int y) {
  // True means that this is the cover line of an occupied spot, even when the spot has no cover
  // picture, so the caller can paint what belongs in front of it.
  if (!Visible || !Occupied_ || y != CoverLine()) return false;
  if (OmgImgList != nullptr && !CoverImageName.empty()) {
    TImageListItem* cover = OmgImgList->Find(CoverImageName);
    const int x = Left + CoverOffset.X, top = Top + CoverOffset.Y, frame = BaseFrame();
    OmgImgList->Draw(cover, x, top, frame);
    if (HighlightAlpha_ > 0)
      OmgImgList->DrawColor(cover, x, top, 0, 0, 0, 1, 1, 255, 255, 255,
                            static_cast<uint8_t>(HighlightAlpha_), frame + 1, 0);
  }
  return true;
}

int TSpot::ProcessingClockFrame() const {
  const int duration = ProcessingDuration();
  // A service without duration shows the finished clock instead of dividing by zero.
  if (duration <= 0) return kClockLastFrame;
  // The last frame gets half a share of the time. A duration of 3000 gives about 353 per frame, so
  // 1500 shows frame 4 and 2900 shows frame 8.
  return std::min(kClockLastFrame, static_cast<int>(ProcessingElapsed_ / (duration / 8.5)));
}

// ---- input -------------------------------------------------------------------------------

void TSpot::MouseDownAt(int x, int y, bool blocked) {
  if (!Visible || !Enabled || blocked) return;
  const bool inside = ClickableContains(x, y);
  // Tested before the position, so a click anywhere takes the highlight off an occupied spot.
  if (Occupied_) {
    // A click on a seated customer is hers to handle.
    CleanupHovered_ = false;
    Highlighted_ = false;
    HighlightTarget_ = 0;
    return;
  }
  // Junk takes the click before the manager can be sent: the first click clears it, and only a
  // later one calls her over.
  if (CleanupPresent_) {
    if (!inside) return;
    CleanupPresent_ = false;  // the vanishing animation runs from here
    CleanupHovered_ = false;
    CleanupBlinker_.Stop();
    PlaySound("junkclean");
    Fire(OnCleanUpDoneByPlayer, *this);
    return;
  }
  // An assisted spot does not send for the manager.
  if (!Assisted && inside) {
    PlaySound("spotclicked");
    Fire(OnManagerGoTo, *this);
  }
}

void TSpot::MouseMoveAt(int x, int y) {
  if (!Visible || !Enabled) return;
  const bool inside = ClickableContains(x, y);
  // An occupied spot lights up under the mouse but does not ask for the hand pointer.
  if (Occupied_) {
    Highlighted_ = inside;
    HighlightTarget_ = inside ? 255 : 0;
    return;
  }
  // Over junk only the junk lights up, as the click would go to it and not to the spot.
  if (CleanupPresent_ && inside) {
    CleanupHovered_ = true;
    Highlighted_ = false;
    HighlightTarget_ = 0;
    if (HandPointer != nullptr) HandPointer->Request();
    return;
  }
  CleanupHovered_ = false;
  Highlighted_ = inside;
  HighlightTarget_ = inside ? 255 : 0;
  if (inside && HandPointer != nullptr) HandPointer->Request();
}

// Only answers the question and changes nothing. Unlike TryOccupy it needs the exact kind, so
// skNone does not fit every spot here.
bool TSpot::CanAccept(int x, int y, TSpotKind kind) const {
  // A disabled spot refuses the drop, so it must not offer the seated preview either.
  return Visible && Enabled && SpotKind == kind && ClickableContains(x, y) && !Occupied_ && !CleanupPresent_;
}

// A drop that misses the spot, is blocked or has no valid customer fails silently. One that lands
// on the spot but is refused raises the failure event.
bool TSpot::TryOccupy(int x, int y, TSpotKind kind, int modelIdx, bool blocked) {
  if (!Visible || !Enabled || blocked || modelIdx <= 0 || !ClickableContains(x, y)) return false;
  // A kind of skNone fits any spot. The occupant is stored before the event, so the handler can
  // already read it.
  if (!Occupied_ && (kind == SpotKind || kind == skNone) && !CleanupPresent_) {
    Occupied_ = true;
    Occupant_ = modelIdx;
    ProcessingDone_ = false;
    Fire(OnSpotOccupy, *this);
    return true;
  }
  Fire(OnSpotOccupyAttemptFails, *this);
  // Junk on a free spot blinks after a refused drop to draw the eye to it.
  if (!Occupied_ && CleanupPresent_) CleanupBlinker_.Start();
  return false;
}

// ---- service -----------------------------------------------------------------------------

void TSpot::StartProcessing() {
  if (!Visible) return;
  // The time starts from zero here, but ProcessingDone_ is left as it is; TryOccupy and
  // ClearOccupant reset it.
  ProcessingElapsed_ = 0;
  Processing_ = true;
  PlayProcessingSound();
}

void TSpot::PlayProcessingSound() const {
  const TSpotKindSettings* s = SettingsOf(SpotKind);
  if (s != nullptr && s->ProcessingSound[0] != '\0') PlaySound(s->ProcessingSound);
}

// Worked out anew on each call, so a change of level or assistance during a service also changes
// its length. A level 2 flower station takes 3000 * 0.875 = 2625, and an assisted one at level 3
// takes 7500 * 0.75 = 5625.
int TSpot::ProcessingDuration() const {
  const int base = Assisted ? ProcessingTime_Asst : ProcessingTime;
  const TSpotKindSettings* s = SettingsOf(SpotKind);
  const double factor = s != nullptr ? s->ServiceTimeFactor[ClampLevel(UpgradeLevel_)] : 1.0;
  return RoundHalfEven(base * factor);
}

double TSpot::PatienceFactor() const {
  const TSpotKindSettings* s = SettingsOf(SpotKind);
  return s != nullptr ? s->PatienceFactor[ClampLevel(UpgradeLevel_)] : 1.0;
}

void TSpot::AddCleanupObject() {
  if (!Visible) return;
  // Full alpha and the upright angle also replace a vanishing animation that is still running.
  CleanupPresent_ = true;
  CleanupHovered_ = false;
  CleanupAngle_ = 0;
  CleanupScale_ = 1.0;
  CleanupAlpha_ = 255;
  Fire(OnCleanUpObjectAdded, *this);
}

void TSpot::RefillFlowers() {
  if (SpotKind != skFlower) return;
  // The count is full at once, while the picture rises pixel by pixel in DrawFlowerStock.
  FlowersRemaining_ = FlowerCapacity_;
  Fire(OnFlowersContentRefilled, *this);
}

void TSpot::TakeFlowers() {
  // The test for zero keeps the count from going negative.
  if (SpotKind != skFlower || FlowersRemaining_ == 0) return;
  // Taking the last bouquet restarts the pulse, which scales the refill warning that now appears.
  if (--FlowersRemaining_ == 0) Pulse_.StartAtMin();
}

// Ends the visit and any running service without raising an event. Junk and flower stock stay,
// since they outlast the customer.
void TSpot::ClearOccupant() {
  Occupied_ = false;
  Occupant_ = 0;
  Processing_ = false;
  ProcessingDone_ = false;
  Highlighted_ = false;
  HighlightTarget_ = 0;
  Blinker_.Stop();
  Pulse_.StartAtMin();
}

void TSpot::ResetForLevel() {
  Enabled = true;
  ClearOccupant();
  ProcessingElapsed_ = 0;
  HighlightAlpha_ = 0;
  CleanupPresent_ = false;
  CleanupHovered_ = false;
  CleanupAngle_ = 0;
  CleanupScale_ = 1.0;
  // Both the flag and the alpha must be cleared; with alpha left over, DrawCleanupObject would
  // play the vanishing animation at the start of the level.
  CleanupAlpha_ = 0;
  CleanupBlinker_.Stop();
  if (SpotKind == skFlower) {
    FlowersRemaining_ = FlowerCapacity_;
    // Set directly, so a new level opens with a full picture instead of one that slowly rises.
    ShownFlowerDrop_ = 0;
  }
}

// ---- entry places --------------------------------------------------------------------------

void TEntrySpot::ApplyLayout(int left, int top) {
  Left = left;
  Top = top;
  // The customer's position is the corner of the place itself, with no offset.
  ModelPos_ = {left, top};
}

void TEntrySpot::DrawAtLine(int y) {
  if (!Visible || y != DepthLine() || OmgImgList == nullptr) return;
  OmgImgList->DrawByName(ImageName, Left, Top, 0);
  Blinker_.Draw(OmgImgList, ImageName, Left, Top, 0);
}

// An index of zero or less leaves the place free, with the occupant stored as 0.
void TEntrySpot::Occupy(int modelIdx) {
  Occupied_ = modelIdx > 0;
  Occupant_ = Occupied_ ? modelIdx : 0;
}

void TEntrySpot::Free() {
  Occupied_ = false;
  Occupant_ = 0;
}

}  // namespace karvo
