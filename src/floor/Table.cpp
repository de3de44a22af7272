#include "floor/Table.h"

#include <algorithm>
#include <cmath>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "common/Random.h"

namespace karvo {

namespace {

int ClampLevel(int level) { return std::clamp(level, 0, kMaxUpgradeLevel); }

struct TRel {
  int X, Y, W, H;
};

// The shape of a table: levels 0 and 1 share one, 2 and 3 the bigger one; only where the items
// start differs between 2 and 3.
struct TTableLevelShape {
  TRel Clickable;
  int FootStepYAdj;
  TPoint Badge;
  TPoint Items[2];  // at the lower and the upper level of the pair
};

struct TTableKindSettings {
  TSpotKind Kind;
  const char* ImageName;
  bool ItemsVisible;
  int ItemsGapX, ItemsGapY;
  TPoint RefillWarnOffset, RefillClockOffset;
  bool EnableRefill;
  int RefillTime;
  TTableLevelShape Small, Big;  // levels 0-1, levels 2-3
  // Where the manager stands at it, and the errand boy, in cities 1..6.
  TPoint Manager[kCityCount];
  TPoint OfficeBoy[kCityCount];
};

constexpr TTableKindSettings kTables[] = {
    {skTableDrink,
     "DrinkDispenser",
     true,
     21,
     19,
     {13, 22},
     {13, 23},
     true,
     5000,
     {{16, 47, 92, 66}, 122, {96, 80}, {{66, 45}, {66, 45}}},
     {{7, 43, 112, 72}, 126, {106, 80}, {{64, 42}, {64, 42}}},
     {{101, -44}, {91, -63}, {101, -44}, {-31, -51}, {-32, -54}, {-13, -86}},
     {{101, -47}, {90, -62}, {101, -47}, {-36, -55}, {-36, -55}, {-16, -90}}},
    {skTableMagazine,
     "MagazineTable",
     true,
     27,
     0,
     {0, 0},
     {0, 0},
     false,
     5000,
     {{17, 12, 93, 60}, 81, {99, 40}, {{48, 20}, {48, 20}}},
     {{7, 1, 112, 73}, 85, {108, 39}, {{34, 16}, {19, 16}}},
     {{102, -86}, {-20, -103}, {102, -86}, {-33, -91}, {-16, -58}, {-12, -127}},
     {{101, -94}, {-22, -103}, {101, -94}, {-37, -96}, {-37, -96}, {-34, -130}}},
    {skTableSouvenir,
     "SouvenirTable",
     false,
     29,
     0,
     {83, 6},
     {84, 7},
     true,
     6500,
     {{33, 18, 110, 63}, 91, {130, 50}, {{80, 26}, {80, 26}}},
     {{22, 18, 132, 63}, 91, {139, 50}, {{65, 27}, {51, 27}}},
     {{47, -98}, {106, -91}, {85, -99}, {51, -96}, {41, -98}, {48, -99}},
     {{47, -98}, {106, -91}, {85, -99}, {51, -96}, {41, -98}, {48, -99}}},
};

const TTableKindSettings* SettingsOf(TSpotKind kind) {
  for (const TTableKindSettings& s : kTables)
    if (s.Kind == kind) return &s;
  return nullptr;
}

constexpr TPoint kMagazinePutBack{47, 17};
constexpr TPoint kDispenserContent[2] = {{31, 20}, {28, 20}};  // level 1, levels 2 and 3
constexpr int kContentFront = 3;
constexpr int kGlassFrame = 0, kMagazineFrame = 1;

// The straight-line step from `from` to `to` whose larger axis moves `speed`.
TPointReal StepToward(TPointReal from, TPointReal to, double speed) {
  const double dx = to.X - from.X, dy = to.Y - from.Y;
  const double big = std::max(std::fabs(dx), std::fabs(dy));
  if (big <= 0) return {0, 0};
  return {dx / big * speed, dy / big * speed};
}

// One frame along the step, never past the target; true on arrival.
bool MoveAlong(TPointReal& pos, TPointReal step, TPointReal target) {
  const bool x = StepTowardsReal(pos.X, target.X, std::fabs(step.X));
  const bool y = StepTowardsReal(pos.Y, target.Y, std::fabs(step.Y));
  return x && y;
}

}  // namespace

TTable::TTable() {
  Pulse_.Setup(0.65, 1.12, 0.026, 0.016);
  Pulse_.SetRangeMin(1.0);
  Pulse_.StartAtMin();
  Pulse_.Value = 1.0;
}

void TTable::SetupKind(TSpotKind kind) {
  const TTableKindSettings* s = SettingsOf(kind);
  if (s == nullptr) return;
  SpotKind = kind;
  ImageName = s->ImageName;
  ManagerActionDir = adFront;
  ItemsVisible = s->ItemsVisible;
  ItemsGapX = s->ItemsGapX;
  ItemsGapY = s->ItemsGapY;
  RefillWarnOffset = s->RefillWarnOffset;
  RefillClockOffset = s->RefillClockOffset;
  EnableRefill = s->EnableRefill;
  RefillTime = s->RefillTime;
  SetUpgradeLevel(UpgradeLevel_);
}

int TTable::MaxItemCountFor(TSpotKind kind, int level) {
  if (kind == skTableDrink) return level == 1 ? 2 : (level == 2 || level == 3) ? 4 : 1;
  return level >= 1 && level <= 3 ? level : 1;
}

void TTable::SetUpgradeLevel(int level) {
  UpgradeLevel_ = ClampLevel(level);
  MaxItemCount_ = MaxItemCountFor(SpotKind, UpgradeLevel_);
  ItemCount_ = std::min(ItemCount_, MaxItemCount_);
}

void TTable::ApplyLayout(int left, int top, int cityIdx) {
  Left = left;
  Top = top;
  CityIdx_ = std::clamp(cityIdx, 1, kCityCount);
  const TTableKindSettings* s = SettingsOf(SpotKind);
  if (s == nullptr) return;
  const bool big = UpgradeLevel_ >= 2;
  const TTableLevelShape& shape = big ? s->Big : s->Small;
  Clickable = {left + shape.Clickable.X, top + shape.Clickable.Y, left + shape.Clickable.X + shape.Clickable.W,
               top + shape.Clickable.Y + shape.Clickable.H};
  FootStepYAdj = shape.FootStepYAdj;
  BadgePoint = {left + shape.Badge.X, top + shape.Badge.Y};
  const TPoint items = shape.Items[UpgradeLevel_ == 3 ? 1 : 0];
  ItemsOrigin = {left + items.X, top + items.Y};
  const TPoint mgr = s->Manager[CityIdx_ - 1], boy = s->OfficeBoy[CityIdx_ - 1];
  ManagerPoint = {left + mgr.X, top + mgr.Y};
  OfficeBoyPoint = {left + boy.X, top + boy.Y};
  PutBackPoint = {left + kMagazinePutBack.X, top + kMagazinePutBack.Y};
}

int TTable::RefillDuration() const {
  const bool quick = UpgradeLevel_ == 3 && (SpotKind == skTableDrink || SpotKind == skTableSouvenir);
  return RoundHalfEven((quick ? 0.7 : 1.0) * RefillTime);
}

int TTable::BaseFrame() const {
  if (SpotKind == skTableDrink) return UpgradeLevel_ == 2 ? 2 : UpgradeLevel_ == 3 ? 4 : 0;
  return UpgradeLevel_ >= 2 ? 2 : 0;
}

int TTable::ContentFrame() const {
  if (Refilling_) {
    const int d = RefillDuration();
    if (RefillElapsed_ * 4 >= d * 3) return 2;
    if (RefillElapsed_ * 2 >= d) return 1;
    if (RefillElapsed_ * 4 >= d) return 0;
    return -1;
  }
  if (ItemCount_ <= 0) return -1;
  if (UpgradeLevel_ <= 1) return ItemCount_ == 1 ? 0 : 2;
  return ItemCount_ == 1 ? 0 : ItemCount_ <= 3 ? 1 : 2;
}

TPoint TTable::ItemPos(int k) const { return ItemPosFrom(ItemsOrigin, k); }

TPoint TTable::ItemPosFrom(TPoint origin, int k) const {
  if (SpotKind == skTableDrink) {
    switch (k) {
      case 2:
        return {origin.X - 6, origin.Y + ItemsGapY};
      case 3:
        return {origin.X + ItemsGapX, origin.Y};
      case 4:
        return {origin.X + ItemsGapX - 6, origin.Y + ItemsGapY};
      default:
        return origin;
    }
  }
  return {origin.X + (k - 1) * ItemsGapX, origin.Y + (k - 1) * ItemsGapY};
}

TPoint TTable::ItemOffsetAt(int level, int k) const {
  const TTableKindSettings* s = SettingsOf(SpotKind);
  if (s == nullptr) return ItemPosFrom({ItemsOrigin.X - Left, ItemsOrigin.Y - Top}, k);
  const TTableLevelShape& shape = level >= 2 ? s->Big : s->Small;
  return ItemPosFrom(shape.Items[level == 3 ? 1 : 0], k);
}

// ---- drawing -----------------------------------------------------------------------------

bool TTable::DrawAtLine(int y) {
  if (!Visible || y != DepthLine()) return false;
  if (Refilling_ && !Paused && AdvanceTimer(RefillElapsed_, RefillDuration())) {
    Refilling_ = false;
    ItemCount_ = MaxItemCount_;
    if (OnRefillDone) OnRefillDone(*this);
  }
  Pulse_.Step();
  // A refilling table hums and shakes a pixel either way.
  int x = Left, top = Top;
  if (Refilling_ && !Paused) {
    x += Random(2);
    top += Random(2);
  }
  const int frame = BaseFrame();
  TImageListItem* picture = OmgImgList != nullptr ? OmgImgList->Find(ImageName) : nullptr;
  if (OmgImgList != nullptr) OmgImgList->Draw(picture, x, top, frame);
  StepTowards(HighlightAlpha_, HighlightTarget_, HighlightAlphaStep);
  if (OmgImgList != nullptr && HighlightAlpha_ > 0)
    OmgImgList->DrawColor(picture, x, top, 0, 0, 0, 1, 1, 255, 255, 255, static_cast<uint8_t>(HighlightAlpha_),
                          frame + 1, 0);
  if (SpotKind == skTableDrink) DrawContent(x, top);
  if (OmgImgList != nullptr && EnableRefill && Empty() && !Refilling_) {
    const float scale = static_cast<float>(Pulse_.Value);
    OmgImgList->DrawImageSmooth("RefillWarnIcon", Left + RefillWarnOffset.X, Top + RefillWarnOffset.Y, 0, 0.5f,
                                0.5f, scale, scale, 255, 255, 255, 255, 0);
  }
  Blinker_.Draw(OmgImgList, ImageName, x, top, frame);
  DrawItems();
  if (Refilling_ && OmgImgList != nullptr) {
    const double d = RefillDuration();
    const int clock = std::min(8, static_cast<int>(RefillElapsed_ / (d / 8.5)));
    OmgImgList->DrawByName("ProcessingClock", Left + RefillClockOffset.X, Top + RefillClockOffset.Y, clock);
  }
  return true;
}

void TTable::DrawContent(int x, int y) {
  if (OmgImgList == nullptr) return;
  TImageListItem* content = OmgImgList->Find("DrinkDispenserContent");
  const TPoint at = kDispenserContent[UpgradeLevel_ >= 2 ? 1 : 0];
  const int frame = ContentFrame();
  if (frame >= 0) OmgImgList->Draw(content, x + at.X, y + at.Y, frame);
  OmgImgList->Draw(content, x + at.X, y + at.Y, kContentFront);
}

void TTable::DrawItems() {
  if (!ItemsVisible || OmgImgList == nullptr) return;
  if (SpotKind != skTableDrink && SpotKind != skTableMagazine) return;
  TImageListItem* item = OmgImgList->Find("AccompanyItem");
  const int frame = SpotKind == skTableDrink ? kGlassFrame : kMagazineFrame;
  for (int k = 1; k <= ItemCount_; ++k) {
    const TPoint p = ItemPos(k);
    OmgImgList->Draw(item, p.X, p.Y, frame);
    if (Hovered_) OmgImgList->DrawColor(item, p.X, p.Y, 0, 0, 0, 1, 1, 255, 255, 0, 85, frame, 0);
  }
}

void TTable::DrawFlyingMagazine() {
  for (TFlying& f : Flying_) {
    if (!f.Active) continue;
    if (!Paused && MoveAlong(f.Pos, f.Step, f.Target)) {
      f.Active = false;
      PutBackItem();
      continue;
    }
    if (OmgImgList != nullptr)
      OmgImgList->DrawByName("AccompanyItem", RoundHalfEven(f.Pos.X), RoundHalfEven(f.Pos.Y), kMagazineFrame);
  }
}

// ---- input -------------------------------------------------------------------------------

bool TTable::ClickableContains(int x, int y) const {
  return x >= Clickable.Left && x <= Clickable.Right && y >= Clickable.Top && y <= Clickable.Bottom;
}

void TTable::SetHover(bool inside) {
  Hovered_ = inside;
  HighlightTarget_ = inside ? 255 : 0;
}

void TTable::MouseDownAt(int x, int y, TAccompanyItem carried, bool notLeftButton) {
  if (!Visible || !Enabled || notLeftButton) return;
  if (Assisted && ItemCount_ > 0) return;
  SetHover(ClickableContains(x, y));
  if (!Hovered_) return;
  bool call = false;
  switch (SpotKind) {
    case skTableMagazine:
      call = true;
      break;
    case skTableDrink:
      call = !Empty() || carried == aiDrink || !Refilling_;
      break;
    case skTableSouvenir:
      call = Empty() && !Refilling_;
      break;
    default:
      break;
  }
  if (!call) return;
  PlaySound("spotclicked");
  if (OnManagerRequest) OnManagerRequest(*this);
}

void TTable::MouseMoveAt(int x, int y) {
  if (!Visible || !Enabled) return;
  SetHover(ClickableContains(x, y));
  if (Hovered_ && HandPointer != nullptr) HandPointer->Request();
}

void TTable::ClearHover() { SetHover(false); }

// ---- items -------------------------------------------------------------------------------

void TTable::TakeItem() {
  if (!Visible || ItemCount_ <= 0) return;
  if (--ItemCount_ == 0) {
    Pulse_.StartAtMin();
    if (OnJustEmpty) OnJustEmpty(*this);
  }
}

void TTable::PutBackItem() {
  if (!Visible) return;
  ItemCount_ = std::min(ItemCount_ + 1, MaxItemCount_);
  if (OnJustPutBack) OnJustPutBack(*this);
}

void TTable::FlyBackMagazine(int fromX, int fromY) {
  const TPointReal from{static_cast<double>(fromX), static_cast<double>(fromY)};
  const TPointReal to{static_cast<double>(PutBackPoint.X), static_cast<double>(PutBackPoint.Y)};
  for (TFlying& f : Flying_) {
    if (f.Active) continue;
    f = {true, from, StepToward(from, to, PutBackMoveSpeed), to};
    return;
  }
  // More readers than magazines cannot happen; if it did, the magazine lands at once.
  PutBackItem();
}

int TTable::FlyingMagazineCount() const {
  int n = 0;
  for (const TFlying& f : Flying_) n += f.Active ? 1 : 0;
  return n;
}

TPointReal TTable::FlyingMagazinePos(int i) const {
  int n = 0;
  for (const TFlying& f : Flying_) {
    if (!f.Active) continue;
    if (n++ == i) return f.Pos;
  }
  return {kNoPos, kNoPos};
}

void TTable::StartRefill() {
  RefillElapsed_ = 0;
  Refilling_ = true;
  if (SpotKind == skTableDrink || SpotKind == skTableSouvenir) PlaySound("juicerrefill");
}

void TTable::Reset() {
  Refilling_ = false;
  RefillElapsed_ = 0;
  Enabled = true;
  ItemCount_ = MaxItemCount_;
  Hovered_ = false;
  HighlightAlpha_ = HighlightTarget_ = 0;
  for (TFlying& f : Flying_) f = {};
  Blinker_.Stop();
  Pulse_.StartAtMin();
}

// ---- souvenirs ---------------------------------------------------------------------------

bool TSouvenirs::Hits(const TItem& s, int x, int y) const {
  const int left = RoundHalfEven(s.Pos.X) + kHitRect.Left, top = RoundHalfEven(s.Pos.Y) + kHitRect.Top;
  return x >= left && x < RoundHalfEven(s.Pos.X) + kHitRect.Right && y >= top &&
         y < RoundHalfEven(s.Pos.Y) + kHitRect.Bottom;
}

bool TSouvenirs::DrawAtLine(int y) {
  if (!Visible) return false;
  bool drew = false;
  TImageListItem* picture = OmgImgList != nullptr ? OmgImgList->Find("Souvenir") : nullptr;
  for (int i = 1; i <= std::min(MaxCount, kCount); ++i) {
    const TItem& s = Items_[static_cast<size_t>(i - 1)];
    if (s.State != svOnShelf || Dragged_ == i || RoundHalfEven(s.Pos.Y) + FootStepYAdj != y) continue;
    drew = true;
    if (OmgImgList == nullptr) continue;
    OmgImgList->Draw(picture, RoundHalfEven(s.Pos.X), RoundHalfEven(s.Pos.Y), 0);
    if (s.Hovered) OmgImgList->Draw(picture, RoundHalfEven(s.Pos.X), RoundHalfEven(s.Pos.Y), 1);
  }
  return drew;
}

void TSouvenirs::DrawOverlay() {
  if (!Visible) return;
  TImageListItem* picture = OmgImgList != nullptr ? OmgImgList->Find("Souvenir") : nullptr;
  for (int i = 1; i <= kCount; ++i) {
    TItem& s = Items_[static_cast<size_t>(i - 1)];
    if (s.State == svFlyingBack && MoveAlong(s.Pos, s.Step, s.Target)) s.State = svOnShelf;
    const bool dragged = Dragged_ == i;
    if (s.State != svFlyingBack && !dragged) continue;
    if (OmgImgList == nullptr) continue;
    OmgImgList->Draw(picture, RoundHalfEven(s.Pos.X), RoundHalfEven(s.Pos.Y), 0);
    if (dragged && s.Hovered) OmgImgList->Draw(picture, RoundHalfEven(s.Pos.X), RoundHalfEven(s.Pos.Y), 1);
  }
}

void TSouvenirs::MouseMoveAt(int x, int y) {
  if (!Visible) return;
  if (Dragged_ != 0) {
    TItem& d = Items_[static_cast<size_t>(Dragged_ - 1)];
    d.Pos = {static_cast<double>(x + kGrip.X), static_cast<double>(y + kGrip.Y)};
  }
  for (int i = 1; i <= kCount; ++i) {
    TItem& s = Items_[static_cast<size_t>(i - 1)];
    if (s.State != svOnShelf) {
      s.Hovered = false;
      continue;
    }
    s.Hovered = (Dragged_ == 0 || Dragged_ == i) && Hits(s, x, y);
    if (s.Hovered && HandPointer != nullptr) HandPointer->Request();
  }
}

void TSouvenirs::MouseDownAt(int x, int y, bool notLeftButton) {
  if (!Visible || notLeftButton || Dragged_ != 0) return;
  MouseMoveAt(x, y);
  for (int i = 1; i <= kCount; ++i) {
    const TItem& s = Items_[static_cast<size_t>(i - 1)];
    if (s.State == svOnShelf && s.Hovered) {
      Dragged_ = i;
      return;
    }
  }
}

void TSouvenirs::MouseUp(bool notLeftButton) {
  if (notLeftButton || Dragged_ == 0) return;
  TItem& s = Items_[static_cast<size_t>(Dragged_ - 1)];
  const int i = Dragged_;
  bool used = false;
  if (OnRelease) OnRelease(*this, used);
  Dragged_ = 0;
  s.Hovered = false;
  if (used) {
    s.State = svGone;
    return;
  }
  const TPoint home = ShelfPlace(i);
  s.Target = {static_cast<double>(home.X), static_cast<double>(home.Y)};
  s.Step = StepToward(s.Pos, s.Target, MoveSpeed);
  s.State = s.Step.X == 0 && s.Step.Y == 0 ? svOnShelf : svFlyingBack;
}

void TSouvenirs::RefillAll() {
  for (int i = 1; i <= kCount; ++i) {
    if (Dragged_ == i) continue;  // still in the hand; it lands or flies back on release
    TItem& s = Items_[static_cast<size_t>(i - 1)];
    const TPoint home = ShelfPlace(i);
    s.Pos = s.Target = {static_cast<double>(home.X), static_cast<double>(home.Y)};
    s.Step = {0, 0};
    s.Hovered = false;
    s.State = i <= MaxCount ? svOnShelf : svGone;
  }
}

int TSouvenirs::Count() const {
  int n = 0;
  for (const TItem& s : Items_) n += s.State != svGone ? 1 : 0;
  return n;
}

int TSouvenirs::OnShelfCount() const {
  int n = 0;
  for (int i = 1; i <= kCount; ++i)
    n += Items_[static_cast<size_t>(i - 1)].State == svOnShelf && Dragged_ != i ? 1 : 0;
  return n;
}

}  // namespace karvo
