/*
 * Holds the table of flower sets, picks and places the accessories of an order, and draws the
 * selected set as a layered bouquet. An order starts once a set is selected and AccssItemsCount is
 * filled in: PrepareAccessoriesOrder draws the offer, its boxes and the wish, then
 * HighlightAccessorySlot and PlaceAccessoryFromSlot just set targets. Draw is what moves things,
 * stepping fades, sway, scaling and flights once per call, so a placed accessory lands and is
 * reported from inside drawing. The moving state sits in the same set records as the catalogue
 * values, which is why it is reset between orders. A separate group of methods gathers the ids and
 * picture names that a level's sets need.
 */
#include "minigames/FlowerBouquet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "minigames/BouquetPictureNames.h"
#include "minigames/FlowerSetFiles.h"
#include "render/OmegaImageList.h"

namespace karvo {
namespace {

// Clamping keeps an out-of-range alpha from wrapping when it is shifted into the top byte: 300
// becomes 255, -5 becomes 0. Argb(128) gives 0x80FFFFFF.
uint32_t Argb(int alpha, uint32_t rgb = 0xFFFFFF) {
  return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | (rgb & 0xFFFFFF);
}

// Clears what an order writes into the record. The catalogue values, such as X, Y, Layer and the
// percentages, must survive, since PlaceAccessoryFromSlot takes the landing point from X and Y.
void ResetAccessory(TFlowerSetAccssRec& a) {
  a.Slot = 0;
  a.Placed = 0;
  a.PosX = a.PosY = a.VelX = a.VelY = a.DestX = a.DestY = 0;
  a.Scale = a.TargetScale = 1.0;
}

// Keeps the smooth filter on for the bouquet (its pictures turn and scale every frame) and
// restores the caller's filter afterwards.
class TSmoothScope {
 public:
  // Without a list or a screen the scope does nothing, and the destructor then has nothing to
  // restore.
  explicit TSmoothScope(TOmegaImageList* list) : screen_(list ? list->OmegaScreen : nullptr) {
    if (!screen_) return;
    wasSmooth_ = screen_->SmoothFilter();
    screen_->SetSmoothFilter(true);
  }
  ~TSmoothScope() {
    if (screen_) screen_->SetSmoothFilter(wasSmooth_);
  }
  TSmoothScope(const TSmoothScope&) = delete;
  TSmoothScope& operator=(const TSmoothScope&) = delete;

 private:
  TOmegaScreen* screen_;
  bool wasSmooth_ = false;
};

}  // namespace

TFlowerBouquet::TFlowerBouquet() : sets_(std::make_unique<TFlowerSetTable>()) {
  for (auto& set : *sets_) CleanFlowerSet(set);
  pulse_.Setup(0.5, 1.0, 0.05, 0.05);
  sway_[0].Setup(-3.8, 3.8, 0.26, 0.26);
  sway_[1].Setup(-3.3, 3.4, 0.3, 0.3);
  sway_[2].Setup(-2.8, 2.5, 0.32, 0.32);
  sway_[3].Setup(-3.2, 4.1, 0.33, 0.33);
  sway_[4].Setup(-3.4, 3.5, 0.34, 0.34);
  RecomputeSetIds();
}

TFlowerBouquet::~TFlowerBouquet() = default;

// The id sets are rebuilt whatever the loader returns, because they are copies taken from the
// table and do not follow it by themselves.
int TFlowerBouquet::LoadFlowerSets() {
  const int read = LoadFlowerSetFile(DataFilePath / kFlowerSetsFileName, *sets_, Log);
  RecomputeSetIds();
  return read;
}

void TFlowerBouquet::SetCatalogue(const TFlowerSetTable& table) {
  *sets_ = table;
  for (auto& set : *sets_) CleanFlowerSet(set);
  RecomputeSetIds();
}

// A number out of range answers with set 1 instead of failing. Callers for whom that would be a
// wrong answer, such as VaseIdsOfSet, check the range first.
const TFlowerSetRec& TFlowerBouquet::Set(int setNumber) const {
  if (setNumber < 1 || setNumber > kFlowerSetCount) setNumber = 1;
  return (*sets_)[static_cast<size_t>(setNumber - 1)];
}

// Indexes without a check; it relies on SetSelFlowerSetIdx clamping selSet_ to 1..kFlowerSetCount.
TFlowerSetRec& TFlowerBouquet::MutableSelected() { return (*sets_)[static_cast<size_t>(selSet_ - 1)]; }

void TFlowerBouquet::ClearBouquet() {
  SetSelFlowerSetIdx(1);
  selectedVaseId_ = 0;
  offeredAccss_.Clear();
  requestedSlots_.Clear();
  placedAccss_.Clear();
  requestOrder_ = {};
  landed_ = {};
  boxFit_.fill(1.0);
  // Every set is reset, not just the selected one, since an earlier order may have left boxes and
  // positions in another set's records.
  for (auto& set : *sets_)
    for (auto& a : set.Accss) ResetAccessory(a);
  SetPartsVisible(true);
}

// Sets Alpha and TargetAlpha together, so the parts of all sets appear or vanish at once with no
// fade. Vases and accessories keep their own alpha.
void TFlowerBouquet::SetPartsVisible(bool visible) {
  const int32_t alpha = visible ? 255 : 0;
  for (auto& set : *sets_)
    for (auto& p : set.Parts) p.Alpha = p.TargetAlpha = alpha;
}

// Positions in the records are relative to this origin, which is added at drawing time. Moving it
// therefore carries boxed and flying accessories along without touching their flight.
void TFlowerBouquet::SetOrigin(double x, double y) {
  originX_ = x;
  originY_ = y;
}

void TFlowerBouquet::SetSelFlowerSetIdx(int setNumber) {
  selSet_ = std::clamp(setNumber, 1, kFlowerSetCount);
  RecomputeSetIds();
}

void TFlowerBouquet::RecomputeSetIds() {
  setVaseIds_ = VaseIdsOfSet(selSet_);
  setAccssIds_ = AccssIdsOfSet(selSet_);
}

// ---- build-up ---------------------------------------------------------------------------

uint8_t TFlowerBouquet::GroupsOfStep(int clickCount, int step) {
  // The bit number is the build group, so bit 0 stays unused. With three clicks, step 1 gives g1 |
  // g2 = 6, step 2 gives 8 and step 3 gives 16; over a full run each group comes up once.
  constexpr uint8_t g1 = 1 << 1, g2 = 1 << 2, g3 = 1 << 3, g4 = 1 << 4;
  switch (clickCount) {
    case 2:
      return step == 1 ? g1 | g2 : step == 2 ? g3 | g4 : 0;
    case 3:
      return step == 1 ? g1 | g2 : step == 2 ? g3 : step == 3 ? g4 : 0;
    case 4:
      return step >= 1 && step <= 4 ? static_cast<uint8_t>(1 << step) : 0;
    default:
      return 0;
  }
}

void TFlowerBouquet::RevealForStep(int step) {
  const uint8_t groups = GroupsOfStep(ClickCount, step);
  if (groups == 0) return;
  for (auto& p : MutableSelected().Parts) {
    // The range test comes before the shift, so a part with no valid build group is left as it is
    // and the shift stays within the mask.
    if (p.BuildGroup < 1 || p.BuildGroup > 4 || !(groups & (1 << p.BuildGroup))) continue;
    // A little scatter in the start makes the parts of one click fade in unevenly.
    p.Alpha = Random(5) * 25;
    // Only the target is raised to full here; each later Draw moves Alpha towards it by AlphaStep.
    p.TargetAlpha = 255;
  }
}

// ---- accessories order ------------------------------------------------------------------

void TFlowerBouquet::PrepareAccessoriesOrder() {
  // The selected set and AccssItemsCount must be in place before this call. The stages build on
  // each other: distinct ids for the offer, a box for each, the wanted boxes among those filled,
  // and last their order in the balloon.
  RecomputeSetIds();
  offeredAccss_.Clear();
  requestedSlots_.Clear();
  placedAccss_.Clear();
  requestOrder_ = {};
  landed_ = {};
  boxFit_.fill(1.0);

  // Stops early when the set runs out of different ids: a set with two ids offers two, and one
  // with none never calls RandomMember.
  for (int i = 0; i < kOfferSlotCount && offeredAccss_.Count() < setAccssIds_.Count(); ++i) {
    for (int draw = 0; draw < 5000; ++draw) {
      const int id = setAccssIds_.RandomMember();
      if (!offeredAccss_.Has(id)) {
        offeredAccss_.Add(id);
        break;
      }
    }
  }

  // One box per offered id: a set listing an id twice still shows it once, so at most three
  // boxes are ever taken.
  TByteSet usedSlots, slottedIds;
  auto& set = MutableSelected();
  for (int e = 0; e < kSetAccssCount; ++e) {
    auto& a = set.Accss[static_cast<size_t>(e)];
    ResetAccessory(a);
    // Entries passed over here keep the Slot 0 that ResetAccessory gave them, which means "no
    // box"; in mini-game mode Draw does not show them.
    if (a.AccssId == 0 || !offeredAccss_.Has(a.AccssId) || slottedIds.Has(a.AccssId)) continue;
    int slot = 0;
    for (int draw = 0; draw < 200 && slot == 0; ++draw) {
      const int s = Random(kOfferSlotCount) + 1;
      if (!usedSlots.Has(s)) slot = s;
    }
    // Random draws may keep hitting taken boxes, so after 200 of them the first free box is used.
    // An accessory thus goes without a box only when none is free.
    for (int s = 1; s <= kOfferSlotCount && slot == 0; ++s)
      if (!usedSlots.Has(s)) slot = s;
    if (slot == 0) continue;
    usedSlots.Add(slot);
    slottedIds.Add(a.AccssId);
    a.Slot = static_cast<uint8_t>(slot);

    const TImageListItem* item = OmgImgList ? OmgImgList->Find(AccssPictureName(a.AccssId)) : nullptr;
    const int w = item ? item->TileWidth : 0, h = item ? item->TileHeight : 0;
    // Fits the longer drawn side to the box. A picture 200 by 80 at 50 percent draws as 100 by 40,
    // so the fit is AccssSlotBoxSize / 100. A picture that is not found measures 0 and gets 1.0,
    // which avoids dividing by zero.
    const double drawnLarger = std::max(w * a.WidthPercent / 100.0, h * a.HeightPercent / 100.0);
    const double fit = drawnLarger > 0 ? AccssSlotBoxSize / drawnLarger : 1.0;
    // Stored by entry, not by box number: highlighting and the balloon need the fit again after
    // Scale has changed.
    boxFit_[static_cast<size_t>(e)] = fit;
    // Scaling is about the picture's centre, so centring the unscaled picture centres it at any scale.
    a.PosX = a.DestX = kOfferSlotX[slot - 1] + (AccssSlotBoxSize - w) / 2;
    a.PosY = a.DestY = kOfferSlotY[slot - 1] + (AccssSlotBoxSize - h) / 2;
    // Position and scale start equal to their targets, so the accessory rests in its box until a
    // highlight or a pick changes a target.
    a.Scale = a.TargetScale = fit;
  }

  // The customer only asks for boxes that hold something: a set with fewer accessories than the
  // order wants asks for fewer, and AccssItemsCount says how many were asked for.
  const int wanted = std::min<int>(AccssItemsCount, usedSlots.Count());
  // As wanted is no more than the filled boxes, a filled box not yet asked for remains at each
  // turn, and the fallback scan below finds it if the draws do not.
  for (int i = 0; i < wanted; ++i) {
    int slot = 0;
    for (int draw = 0; draw < 200 && slot == 0; ++draw) {
      const int s = Random(kOfferSlotCount) + 1;
      if (usedSlots.Has(s) && !requestedSlots_.Has(s)) slot = s;
    }
    for (int s = 1; s <= kOfferSlotCount && slot == 0; ++s)
      if (usedSlots.Has(s) && !requestedSlots_.Has(s)) slot = s;
    requestedSlots_.Add(slot);
  }
  // The count is written back: an order for 2 from a set that fills one box leaves 1 here. It has
  // to be set afresh before the next order, or the lowered value carries over.
  AccssItemsCount = static_cast<uint8_t>(requestedSlots_.Count());

  TByteSet left = requestedSlots_;
  // Shuffles the wanted boxes into balloon places: boxes 1 and 3 may come out as 3, 1. Places left
  // over stay 0, and a wanted box beyond the last place gets none.
  for (auto& position : requestOrder_) {
    if (left.Empty()) break;
    int slot = 0;
    for (int draw = 0; draw < 200 && slot == 0; ++draw) {
      const int s = Random(kOfferSlotCount) + 1;
      if (left.Has(s)) slot = s;
    }
    if (slot == 0) slot = left.Lowest();
    left.Remove(slot);
    position = static_cast<uint8_t>(slot);
  }
}

// A number that no box carries, such as 0, returns every unplaced accessory to its plain box fit.
// Placed ones are skipped so that their target stays at the 1.0 set by PlaceAccessoryFromSlot.
void TFlowerBouquet::HighlightAccessorySlot(int slot) {
  auto& set = MutableSelected();
  for (int e = 0; e < kSetAccssCount; ++e) {
    auto& a = set.Accss[static_cast<size_t>(e)];
    if (a.Slot == 0 || a.Placed) continue;
    const double fit = boxFit_[static_cast<size_t>(e)];
    a.TargetScale = a.Slot == slot ? fit * AccssSlotIconHiRatio : fit;
  }
}

void TFlowerBouquet::PlaceAccessoryFromSlot(int slot) {
  // Slot 0 has to be refused because it marks entries without a box; the search below would
  // otherwise match one of them. An empty box matches no entry, so nothing happens.
  if (slot < 1 || slot > kOfferSlotCount) return;
  for (auto& a : MutableSelected().Accss) {
    if (a.Slot != slot || a.Placed) continue;
    a.Placed = 1;
    a.DestX = a.X;
    a.DestY = a.Y;
    a.TargetScale = 1.0;
    const double dx = a.DestX - a.PosX, dy = a.DestY - a.PosY;
    // The longer axis moves at full speed and the other in proportion, so both arrive together.
    // For dx = 300, dy = -100 and a speed of 30 the velocities are 30 and -10, ten steps on each
    // axis.
    const double longer = std::max(std::fabs(dx), std::fabs(dy));
    if (longer > 0 && AccssSlotIconSpeed > 0) {
      a.VelX = dx * AccssSlotIconSpeed / longer;
      a.VelY = dy * AccssSlotIconSpeed / longer;
    } else {
      a.PosX = a.DestX;  // no way to fly: it is there
      a.PosY = a.DestY;
      a.VelX = a.VelY = 0;
    }
    // Counted as placed at the pick, while it is still flying; landed_ records the arrival
    // separately.
    placedAccss_.Add(a.AccssId);
    return;
  }
}

// Entries are numbered from 1 here and clamped, so 0 gives the first one. MoveAccessory and
// DrawAccessory take the 0-based index instead.
const TFlowerSetAccssRec& TFlowerBouquet::AccessoryEntry(int entry) const {
  return SelectedSet().Accss[static_cast<size_t>(std::clamp(entry, 1, kSetAccssCount) - 1)];
}

double TFlowerBouquet::AccessoryBoxFit(int entry) const {
  return boxFit_[static_cast<size_t>(std::clamp(entry, 1, kSetAccssCount) - 1)];
}

// ---- drawing ----------------------------------------------------------------------------

double TFlowerBouquet::SwayFactorOf(int kind) const {
  switch (kind) {
    case pkBase:
      return AngleMoveRatio_Base;
    case pkStem:
      return AngleMoveRatio_Stem;
    case pkFlower:
      return AngleMoveRatio_Flower;
    case pkLeaf:
      return AngleMoveRatio_Leaf;
    case pkOrnament:
      return AngleMoveRatio_Ornament;
    default:
      return 0;
  }
}

void TFlowerBouquet::Draw(double alphaRatio) {
  // The animations advance per call, not per elapsed time, so drawing twice in a frame doubles
  // their speed. They step even when there is no image list.
  for (int i = 0; i < 4; ++i) pulse_.Step();
  for (auto& s : sway_) s.Step();
  if (!OmgImgList) return;

  TSmoothScope smooth(OmgImgList);
  auto& set = MutableSelected();
  TFlowerSetVaseRec* vase = nullptr;
  if (selectedVaseId_ != 0) {
    for (auto& v : set.Vases) {
      if (v.VaseId == selectedVaseId_) {
        vase = &v;
        break;
      }
    }
  }

  // The accessories in the order the layers draw them: by layer, then by entry.
  std::array<uint8_t, kSetAccssCount> accss{};
  int accssCount = 0;
  for (int e = 0; e < kSetAccssCount; ++e) {
    const uint8_t layer = set.Accss[static_cast<size_t>(e)].Layer;
    if (set.Accss[static_cast<size_t>(e)].AccssId == 0) continue;
    int at = accssCount++;
    // Insertion sort by layer. The strict comparison leaves entries of equal layer in table order:
    // layers 5, 2, 5 give the entries 1, 0, 2.
    for (; at > 0 && set.Accss[accss[static_cast<size_t>(at - 1)]].Layer > layer; --at)
      accss[static_cast<size_t>(at)] = accss[static_cast<size_t>(at - 1)];
    accss[static_cast<size_t>(at)] = static_cast<uint8_t>(e);
  }
  // Parts take one layer each from 1 to kSetPartCount, but the vase front or an accessory may lie
  // higher. The last sorted accessory has the highest accessory layer.
  int lastLayer = kSetPartCount;
  if (vase) lastLayer = std::max<int>(lastLayer, vase->Layer);
  if (accssCount > 0) lastLayer = std::max<int>(lastLayer, set.Accss[accss[accssCount - 1]].Layer);

  int nextAccss = 0;
  for (int layer = 0; layer <= lastLayer; ++layer) {
    // Frame 1 goes beneath everything else. The vase alpha is stepped here, once, so both of its
    // frames are drawn equally opaque.
    if (layer == 0 && vase) {
      StepTowards(vase->Alpha, vase->TargetAlpha, AlphaStep);
      DrawVaseFrame(*vase, 1, alphaRatio);
    }
    if (layer >= 1 && layer <= kSetPartCount) {
      auto& part = set.Parts[static_cast<size_t>(layer - 1)];
      if (part.Kind != pkNone) {
        StepTowards(part.Alpha, part.TargetAlpha, AlphaStep);
        DrawPart(part, layer, alphaRatio);
      }
    }
    // Within a layer the order is part, vase front, accessories. With the vase on layer 3, part 3
    // is behind its front, while part 4 and accessories of layer 3 are before it.
    if (vase && vase->Layer == layer) DrawVaseFrame(*vase, 0, alphaRatio);
    for (; nextAccss < accssCount && set.Accss[accss[static_cast<size_t>(nextAccss)]].Layer == layer;
         ++nextAccss) {
      const int e = accss[static_cast<size_t>(nextAccss)];
      auto& a = set.Accss[static_cast<size_t>(e)];
      // The Slot test also hides the second entry of an id listed twice, which is offered by id
      // but was given no box.
      const bool shown =
          Mode == bmMiniGame ? offeredAccss_.Has(a.AccssId) && a.Slot != 0 : EditModeDrawAccessories;
      if (shown) DrawAccessory(a, e, layer, alphaRatio);
    }
  }
}

void TFlowerBouquet::DrawPart(const TFlowerSetPartRec& part, int layer, double alphaRatio) {
  TImageListItem* item = OmgImgList->FindToDraw(PartPictureName(part.Kind, part.Number));
  if (!item || part.WidthPercent <= 0 || part.HeightPercent <= 0) return;
  double alpha = part.Alpha * alphaRatio;
  // The factors multiply: alpha 255 at a ratio of 0.5 and a pulse of 0.8 gives 102.
  if (HighlightedElementIdx == layer) alpha *= pulse_.Value;
  const double angle = part.Angle + SwayOfLayer(layer) * SwayFactorOf(part.Kind);
  OmgImgList->DrawEx(item, RoundHalfEven(originX_ + part.X), RoundHalfEven(originY_ + part.Y),
                     static_cast<float>(angle), 0.5f, 0.5f, part.WidthPercent / 100.0f,
                     part.HeightPercent / 100.0f, Argb(RoundHalfEven(alpha)), false, part.Mirrored != 0,
                     part.FramePlus1 - 1, 0);
}

void TFlowerBouquet::DrawVaseFrame(const TFlowerSetVaseRec& vase, int frame, double alphaRatio) {
  TImageListItem* item = OmgImgList->FindToDraw(VasePictureName(vase.VaseId));
  if (!item || vase.WidthPercent <= 0 || vase.HeightPercent <= 0) return;
  double alpha = vase.Alpha * alphaRatio;
  if (VaseHighlighted) alpha *= pulse_.Value;
  // The back frame is shifted by BackX and BackY from the front one; size, alpha and pulse are
  // shared.
  const int x = vase.X + (frame == 1 ? vase.BackX : 0), y = vase.Y + (frame == 1 ? vase.BackY : 0);
  OmgImgList->DrawEx(item, RoundHalfEven(originX_ + x), RoundHalfEven(originY_ + y), 0, 0.5f, 0.5f,
                     vase.WidthPercent / 100.0f, vase.HeightPercent / 100.0f, Argb(RoundHalfEven(alpha)),
                     false, false, frame, 0);
}

// Runs once per Draw for a shown accessory. The exact comparison depends on the steps ending on
// the target itself, not just near it.
void TFlowerBouquet::MoveAccessory(TFlowerSetAccssRec& a, int entry) {
  StepTowardsReal(a.PosX, a.DestX, a.VelX);
  StepTowardsReal(a.PosY, a.DestY, a.VelY);
  StepTowardsReal(a.Scale, a.TargetScale, 0.1);
  auto& landed = landed_[static_cast<size_t>(entry)];
  if (!a.Placed || landed || a.PosX != a.DestX || a.PosY != a.DestY) return;
  // Set before the sound and the callback, so the landing is reported once although the accessory
  // stays at its target in later frames.
  landed = true;
  const bool requested = requestedSlots_.Has(a.Slot);
  PlaySound(requested ? "correctchoice" : "wrongchoice");
  if (OnAccessoryLanded) OnAccessoryLanded(a.AccssId, requested);
}

void TFlowerBouquet::DrawAccessory(TFlowerSetAccssRec& a, int entry, int layer, double alphaRatio) {
  StepTowards(a.Alpha, a.TargetAlpha, AlphaStep);
  double x = a.X, y = a.Y, scale = 1.0;
  bool sways = !a.NoSway;
  if (Mode == bmMiniGame) {
    // Moves before the picture is looked up, so an accessory whose picture is missing still lands
    // and is reported.
    MoveAccessory(a, entry);
    x = a.PosX;
    y = a.PosY;
    scale = a.Scale;
    sways = sways && a.Placed;  // still in its box: held straight
  }
  TImageListItem* item = OmgImgList->FindToDraw(AccssPictureName(a.AccssId));
  const double scaleX = a.WidthPercent / 100.0 * scale, scaleY = a.HeightPercent / 100.0 * scale;
  if (!item || scaleX <= 0 || scaleY <= 0) return;
  double alpha = a.Alpha * alphaRatio;
  if (HighlightedAccssIdx == entry + 1) alpha *= pulse_.Value;
  const double angle = a.Angle + (sways ? SwayOfLayer(layer) * AngleMoveRatio_Accessory : 0.0);
  OmgImgList->DrawEx(item, RoundHalfEven(originX_ + x), RoundHalfEven(originY_ + y),
                     static_cast<float>(angle), 0.5f, 0.5f, static_cast<float>(scaleX),
                     static_cast<float>(scaleY), Argb(RoundHalfEven(alpha)), false, a.Mirrored != 0, 0, 0);
}

void TFlowerBouquet::DrawAccessoriesRequest(int x, int y, double alphaRatio, int stepY, int stepX) {
  if (!OmgImgList) return;
  TSmoothScope smooth(OmgImgList);
  TImageListItem* tick = OmgImgList->Find("RequestIcons");
  const auto& set = SelectedSet();
  for (int e = 0; e < kSetAccssCount; ++e) {
    const auto& a = set.Accss[static_cast<size_t>(e)];
    if (a.Slot == 0 || !offeredAccss_.Has(a.AccssId) || !requestedSlots_.Has(a.Slot)) continue;
    // The place in the balloon, counted from 1; 0 means the wanted box got no place and is not
    // drawn. Place 2 is drawn one stepX and one stepY away from x, y.
    int j = 0;
    for (int k = 0; k < kRequestOrderCount; ++k)
      if (requestOrder_[static_cast<size_t>(k)] == a.Slot) j = k + 1;
    if (j == 0) continue;
    const int bx = x + stepX * (j - 1), by = y + stepY * (j - 1);
    TImageListItem* item = OmgImgList->FindToDraw(AccssPictureName(a.AccssId));
    if (item && a.WidthPercent > 0 && a.HeightPercent > 0) {
      // Uses the stored box fit instead of the current Scale, so the balloon picture does not
      // change while its accessory is highlighted or flying.
      const double size = boxFit_[static_cast<size_t>(e)] * AccssSlotReqIconRatio;
      const float sx = static_cast<float>(a.WidthPercent / 100.0 * size);
      const float sy = static_cast<float>(a.HeightPercent / 100.0 * size);
      const int ox = (AccssSlotBoxSize - item->TileWidth) / 2, oy = (AccssSlotBoxSize - item->TileHeight) / 2;
      // The same picture in black, slightly offset and partly transparent, goes first as a shadow;
      // the real one covers it.
      OmgImgList->DrawEx(item, bx + ox + 1, by + oy + 2, static_cast<float>(a.Angle), 0.5f, 0.5f, sx, sy,
                         Argb(RoundHalfEven(155 * alphaRatio), 0x000000), false, a.Mirrored != 0, 0, 0);
      OmgImgList->DrawEx(item, bx + ox, by + oy, static_cast<float>(a.Angle), 0.5f, 0.5f, sx, sy,
                         Argb(RoundHalfEven(255 * alphaRatio)), false, a.Mirrored != 0, 0, 0);
    }
    // The tick follows Placed, so it appears at the pick and not at the landing.
    if (a.Placed && tick)
      OmgImgList->DrawEx(tick, bx + kRequestTickX, by + kRequestTickY, 0, 0.5f, 0.5f, 1, 1,
                         Argb(RoundHalfEven(255 * alphaRatio)), false, false, tick->FrameCount() - 1, 0);
  }
}

// ---- choices of an order ----------------------------------------------------------------

TByteSet TFlowerBouquet::VaseIdsOfSet(int setNumber) const {
  TByteSet ids;
  // Needed because Set would answer an invalid number with set 1, whose vases would then be
  // reported.
  if (setNumber < 1 || setNumber > kFlowerSetCount) return ids;
  for (const auto& v : Set(setNumber).Vases)
    if (v.VaseId != 0) ids.Add(v.VaseId);
  return ids;
}

TByteSet TFlowerBouquet::AccssIdsOfSet(int setNumber) const {
  TByteSet ids;
  if (setNumber < 1 || setNumber > kFlowerSetCount) return ids;
  for (const auto& a : Set(setNumber).Accss)
    if (a.AccssId != 0) ids.Add(a.AccssId);
  return ids;
}

uint8_t TFlowerBouquet::RandomVaseOfSet(int setNumber) const {
  const int id = VaseIdsOfSet(setNumber).RandomMember();
  // RandomMember gives -1 for a set without vases; it becomes 0, the id that stands for no vase.
  return id > 0 ? static_cast<uint8_t>(id) : 0;
}

TByteSet TFlowerBouquet::RandomAccessoriesOfSet(int setNumber, int count) const {
  const TByteSet ids = AccssIdsOfSet(setNumber);
  TByteSet chosen;
  // Never asks for more ids than the set has, since distinct ones would run out. A count of 0 or
  // less gives an empty result.
  count = std::min(count, ids.Count());
  for (int i = 0; i < count; ++i) {
    for (int draw = 0; draw < 200; ++draw) {
      const int id = ids.RandomMember();
      if (!chosen.Has(id)) {
        chosen.Add(id);
        break;
      }
    }
  }
  return chosen;
}

// ---- the level's sets -------------------------------------------------------------------

void TFlowerBouquet::SetLevelFlowerSets(const TByteSet& sets) {
  // Collects everything anew, so a second call replaces the earlier level. The result is a
  // snapshot: a catalogue changed afterwards shows up here only after another call.
  levelSets_.Clear();
  levelVaseIds_.Clear();
  levelAccssIds_.Clear();
  for (auto& numbers : levelPartNumbers_) numbers.Clear();
  for (int n = 1; n <= kFlowerSetCount; ++n) {
    if (!sets.Has(n)) continue;
    levelSets_.Add(n);
    levelVaseIds_ |= VaseIdsOfSet(n);
    levelAccssIds_ |= AccssIdsOfSet(n);
    for (const auto& p : Set(n).Parts)
      if (p.Kind != pkNone) levelPartNumbers_[p.Kind].Add(p.Number);
  }
}

const TByteSet& TFlowerBouquet::LevelPartNumbers(int kind) const {
  // An unknown kind is answered from index 0, which stays empty because parts of kind pkNone are
  // not collected.
  return levelPartNumbers_[static_cast<size_t>(kind >= 1 && kind <= 5 ? kind : 0)];
}

// Needs SetLevelFlowerSets first; before that both lists are empty. Walking the picture numbers
// instead of the sets lists a picture once even if several sets share it, and leaves out numbers
// beyond the ranges that have pictures.
TBouquetPictureList TFlowerBouquet::LevelPictures() const {
  TBouquetPictureList list;
  for (int id = 1; id <= kBouquetVaseCount; ++id)
    if (levelVaseIds_.Has(id)) list.FullSize.push_back(VasePictureName(id));
  for (int kind = pkBase; kind <= pkOrnament; ++kind)
    for (int n = 1; n <= BouquetPartCount(kind); ++n)
      if (LevelPartNumbers(kind).Has(n)) list.FullSize.push_back(PartPictureName(kind, n));
  for (int id = 1; id <= kBouquetAccssCount; ++id)
    if (levelAccssIds_.Has(id)) list.FullSize.push_back(AccssPictureName(id));
  for (int n = 1; n <= kFlowerSetCount; ++n)
    if (levelSets_.Has(n)) list.Small.push_back(SmallSetPictureName(n));
  for (int id = 1; id <= kBouquetVaseCount; ++id)
    if (levelVaseIds_.Has(id)) list.Small.push_back(SmallVasePictureName(id));
  return list;
}

}  // namespace karvo
