#pragma once
// TTable: one of the three tables of the floor. The drink dispenser holds glasses of juice and
// the magazine table catalogues, which the manager (or later the errand boy) carries to the
// customers on the chairs; the souvenir table holds the keychains the player drags onto
// customers himself (TSouvenirs draws them). The dispenser and the souvenir table run empty and
// are refilled by the manager; magazines are never used up: a read one flies back to its table.
//
// Rules:
// - The item count is 0..MaxItemCount; MaxItemCount follows the upgrade level: the dispenser 2
//   glasses at level 1 and 4 at levels 2 and 3, the other tables 1, 2, 3 (1 at any other level).
// - TakeItem empties by one and says OnJustEmpty when it reaches 0; PutBackItem adds one (never
//   above the maximum) and says OnJustPutBack.
// - A refill runs RefillTime (0.7 of it for the dispenser and the souvenir table at level 3),
//   then fills the table to its maximum and says OnRefillDone.
// - A click asks for the manager (OnManagerRequest): the magazine table always, the dispenser
//   while it holds glasses, or when empty while she carries a drink or no refill runs; the
//   souvenir table only when empty and not refilling. An assisted table holding items takes no
//   click: the errand boy serves from it.
// - A magazine flown back lands on the put-back point and is put back on arrival; several may be
//   in the air at once.
// Like every floor component it advances itself when drawn on its depth line.
#include <array>
#include <functional>
#include <string>

#include "common/FloorTypes.h"
#include "common/ValueUpDown.h"
#include "floor/Blinker.h"
#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"
#include "ui/Point.h"

namespace karvo {

class TTable {
 public:
  using TNotify = std::function<void(TTable&)>;
  static constexpr int kMaxItems = 4;
  static constexpr int kMaxFlyingMagazines = 3;

  TTable();

  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;
  bool Visible = true;  // bought: an invisible table draws nothing and takes no input
  bool Enabled = true;  // takes clicks (off once the day is over)
  std::string ImageName;
  TSpotKind SpotKind = skNone;
  bool Paused = false;
  bool EnableRefill = false;
  bool Assisted = false;  // the errand boy serves from it (drink and magazine tables)
  TManagerActionDir ManagerActionDir = adFront;
  int Left = 0, Top = 0;
  int FootStepYAdj = 60;
  int HighlightAlphaStep = 35;
  bool ItemsVisible = true;
  int ItemsGapX = 20, ItemsGapY = 0;
  int PutBackMoveSpeed = 38;  // px per frame of a magazine flying back (larger axis)
  int RefillTime = 2000;      // ms

  TNotify OnJustEmpty;
  TNotify OnJustPutBack;
  TNotify OnManagerRequest;
  TNotify OnRefillDone;

  // The look and settings of a drink dispenser, magazine table or souvenir table.
  void SetupKind(TSpotKind kind);

  int UpgradeLevel() const { return UpgradeLevel_; }
  // Also sets MaxItemCount.
  void SetUpgradeLevel(int level);
  int MaxItemCount() const { return MaxItemCount_; }
  // Glasses, magazines or keychains a table of this kind holds at this level.
  static int MaxItemCountFor(TSpotKind kind, int level);

  // Places the table at (left, top) and derives its click area, depth line, badge, items and the
  // manager's and errand boy's places from its kind, upgrade level and city.
  void ApplyLayout(int left, int top, int cityIdx);

  bool DrawAtLine(int y);
  int DepthLine() const { return Top + FootStepYAdj; }
  // The magazines flying back, over the floor after the depth pass.
  void DrawFlyingMagazine();

  void MouseDownAt(int x, int y, TAccompanyItem carried, bool notLeftButton);
  void MouseMoveAt(int x, int y);
  void ClearHover();

  void TakeItem();
  void PutBackItem();
  void FlyBackMagazine(int fromX, int fromY);
  void StartRefill();
  void BlinkTable() { Blinker_.Start(); }
  // A new day: full, not refilling, nothing in the air, no highlight.
  void Reset();

  int ItemCount() const { return ItemCount_; }
  bool Empty() const { return ItemCount_ == 0; }
  bool Refilling() const { return Refilling_; }
  int RefillElapsed() const { return RefillElapsed_; }
  int RefillDuration() const;
  bool Hovered() const { return Hovered_; }
  int HighlightAlpha() const { return HighlightAlpha_; }
  // The frame of "DrinkDispenserContent" drawn now (before the front, frame 3); -1 for none.
  int ContentFrame() const;
  int BaseFrame() const;
  int FlyingMagazineCount() const;
  // Where a flying magazine is now, in the order they were sent.
  TPointReal FlyingMagazinePos(int i) const;
  // Where item k (from 1) of the table's own row is drawn.
  TPoint ItemPos(int k) const;
  // Where item k would stand from the table's corner at `level` (the upgrade shop's preview).
  TPoint ItemOffsetAt(int level, int k) const;

  // Set by ApplyLayout: absolute screen points.
  TRect Clickable{0, 0, 100, 100};
  TPoint ManagerPoint, OfficeBoyPoint, ItemsOrigin, BadgePoint, PutBackPoint;
  // Relative to (Left, Top).
  TPoint RefillWarnOffset{0, 0}, RefillClockOffset{0, 0};

 private:
  TPoint ItemPosFrom(TPoint origin, int k) const;
  void DrawContent(int x, int y);
  void DrawItems();
  bool ClickableContains(int x, int y) const;
  void SetHover(bool inside);

  int UpgradeLevel_ = 1;
  int MaxItemCount_ = 3;
  int ItemCount_ = 3;
  bool Refilling_ = false;
  int RefillElapsed_ = 0;
  bool Hovered_ = false;
  int HighlightAlpha_ = 0, HighlightTarget_ = 0;
  TBlinker Blinker_;
  TValueUpDown Pulse_;
  struct TFlying {
    bool Active = false;
    TPointReal Pos, Step, Target;
  };
  std::array<TFlying, kMaxFlyingMagazines> Flying_{};
  int CityIdx_ = 1;
};

enum TSouvenirState : uint8_t { svGone, svOnShelf, svFlyingBack };

// TSouvenirs: the keychains of the souvenir table. The player drags one onto a customer for a
// heart; a keychain given is gone until the manager refills the table, one dropped elsewhere or
// refused flies back to its shelf place at MoveSpeed px per frame (larger axis). OnRelease asks
// the floor whether the drop gave a heart.
class TSouvenirs {
 public:
  static constexpr int kCount = 3;
  static constexpr TPoint kGrip{-19, -24};       // the picture's corner from the pointer
  static constexpr TRect kHitRect{1, 0, 30, 41};  // from the souvenir's position (right, bottom out)

  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;
  bool Visible = true;  // follows the souvenir table
  int FootStepYAdj = 60;
  int ItemsGap = 30;
  int MoveSpeed = 38;
  int MaxCount = 2;  // follows the souvenir table's MaxItemCount
  std::function<void(TSouvenirs&, bool& usedOnModel)> OnRelease;

  bool DrawAtLine(int y);
  // The dragged keychain and the ones flying back, after the depth pass.
  void DrawOverlay();
  void MouseDownAt(int x, int y, bool notLeftButton);
  void MouseMoveAt(int x, int y);
  void MouseUp(bool notLeftButton);
  bool IsDragging() const { return Dragged_ != 0; }
  // Every keychain up to MaxCount back on its shelf place (a new day, a refill).
  void RefillAll();
  void SetOrigin(TPoint origin) { Origin_ = origin; }

  TSouvenirState State(int i) const { return Items_[static_cast<size_t>(i - 1)].State; }
  TPointReal Position(int i) const { return Items_[static_cast<size_t>(i - 1)].Pos; }
  bool Hovered(int i) const { return Items_[static_cast<size_t>(i - 1)].Hovered; }
  // Shelf place of keychain i (from 1).
  TPoint ShelfPlace(int i) const { return {Origin_.X + (i - 1) * ItemsGap, Origin_.Y}; }
  // Keychains not given away: on the shelf, in the hand or on their way back.
  int Count() const;
  int OnShelfCount() const;
  // The dragged keychain, 0 when none.
  int Dragged() const { return Dragged_; }
  // The depth line of the shelf.
  int DepthLine() const { return Origin_.Y + FootStepYAdj; }

 private:
  struct TItem {
    TSouvenirState State = svOnShelf;
    TPointReal Pos, Step, Target;
    bool Hovered = false;
  };
  bool Hits(const TItem& s, int x, int y) const;
  std::array<TItem, kCount> Items_{};
  TPoint Origin_{0, 0};
  int Dragged_ = 0;
};

}  // namespace karvo
