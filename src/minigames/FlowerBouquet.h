#pragma once
// TFlowerBouquet: the catalogue of flower sets and the full-size bouquet of the flower and
// accessories mini-games. It draws the selected set layer by layer with a gentle sway, builds
// it up group by group as the flower mini-game is played, offers and flies the accessories of
// the accessories mini-game, and makes the random choices of an order (vases and accessories
// of orders served without a mini-game too).
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/ValueUpDown.h"
#include "common/records/FlowerSetRec.h"
#include "minigames/ByteSet.h"

namespace karvo {

class TOmegaImageList;
struct TImageListItem;

enum TFlowerBouquetMode : uint8_t { bmEdit, bmMiniGame };

// The pictures a level's bouquets need, by folder: the full-size parts, vases and accessories
// ("FlowerBouquets") and the carried bouquets and small vases ("FlowerBouquets/SmallCustomer").
struct TBouquetPictureList {
  std::vector<std::string> FullSize;
  std::vector<std::string> Small;
};

class TFlowerBouquet {
 public:
  static constexpr int kOfferSlotCount = 3;
  static constexpr int kRequestOrderCount = 2;
  // Top-left corners of the three offer boxes, relative to the origin.
  static constexpr int kOfferSlotX[kOfferSlotCount] = {975, 975, 975};
  static constexpr int kOfferSlotY[kOfferSlotCount] = {118, 257, 396};
  // Where the tick of a placed request sits in its balloon box.
  static constexpr int kRequestTickX = 48, kRequestTickY = 42;

  TFlowerBouquet();
  ~TFlowerBouquet();
  TFlowerBouquet(const TFlowerBouquet&) = delete;
  TFlowerBouquet& operator=(const TFlowerBouquet&) = delete;

  TOmegaImageList* OmgImgList = nullptr;
  std::filesystem::path DataFilePath;  // folder of "FlowerSets.dat"
  TLog* Log = nullptr;                 // told of a missing, unreadable or short file
  TFlowerBouquetMode Mode = bmMiniGame;
  bool EditModeDrawAccessories = true;
  int AlphaStep = 20;  // opacity change per frame of vases, parts and accessories
  // Editor aids: drawn pulsing. Part index 1..100, accessory entry 1..10; 0 = none.
  int HighlightedElementIdx = 0;
  bool VaseHighlighted = false;
  int HighlightedAccssIdx = 0;
  // Sway factors by part kind, and of accessories.
  double AngleMoveRatio_Base = 0.05;
  double AngleMoveRatio_Stem = 0.2;
  double AngleMoveRatio_Flower = 0.9;
  double AngleMoveRatio_Leaf = 0.7;
  double AngleMoveRatio_Ornament = 0.4;
  double AngleMoveRatio_Accessory = 0.4;
  uint8_t ClickCount = 3;       // clicks of the flower mini-game, 2..4; set per order
  uint8_t AccssItemsCount = 2;  // accessories requested per order, 1..2; set per order
  int AccssSlotBoxSize = 98;    // an offered accessory is fitted into a square box this big
  double AccssSlotIconHiRatio = 1.2;
  double AccssSlotReqIconRatio = 0.63;
  int AccssSlotIconSpeed = 65;  // pixels per frame along the longer axis of a flight

  // A placed accessory reached its place on the bouquet; `requested`: its slot was asked for.
  // "correctchoice" or "wrongchoice" has sounded already.
  std::function<void(uint8_t accssId, bool requested)> OnAccessoryLanded;

  // Reads DataFilePath / "FlowerSets.dat". Missing: silent, every set stays empty. A short or
  // damaged file keeps its whole records, cleaned (see FlowerSetFiles.h). Returns the sets read.
  int LoadFlowerSets();
  // Replaces the catalogue (tests, tools); the sets are cleaned as when loaded.
  void SetCatalogue(const TFlowerSetTable& table);
  const TFlowerSetTable& Catalogue() const { return *sets_; }
  // Set 1..100; any other number gives set 1.
  const TFlowerSetRec& Set(int setNumber) const;

  // Set 1, no vase, nothing offered, requested or placed, every part of every set visible.
  void ClearBouquet();
  // Alpha and target alpha of every part of every set: 255 or 0.
  void SetPartsVisible(bool visible);
  void SetOrigin(double x, double y);
  double OriginX() const { return originX_; }
  double OriginY() const { return originY_; }
  void SelectVase(uint8_t vaseId) { selectedVaseId_ = vaseId; }
  uint8_t SelectedVase() const { return selectedVaseId_; }

  // 1..100 (clamped); recomputes the set's vase and accessory ids.
  void SetSelFlowerSetIdx(int setNumber);
  int SelFlowerSetIdx() const { return selSet_; }
  const TFlowerSetRec& SelectedSet() const { return Set(selSet_); }
  const TByteSet& SetVaseIds() const { return setVaseIds_; }
  const TByteSet& SetAccssIds() const { return setAccssIds_; }

  // The flower mini-game's requests for the selected set.
  const std::array<TFlowerStepRec, kFlowerStepCount>& FlowerSteps() const { return SelectedSet().Steps; }
  // The correct click number `step` (1..4) fades in the build groups it stands for.
  void RevealForStep(int step);
  // The build groups (bit g set for group g, 1..4) that click `step` reveals with `clickCount`.
  static uint8_t GroupsOfStep(int clickCount, int step);

  // The random choices of an accessories mini-game; call after ClearBouquet, selecting the set
  // and the vase, and SetPartsVisible(true).
  void PrepareAccessoriesOrder();
  void HighlightAccessorySlot(int slot);
  void PlaceAccessoryFromSlot(int slot);
  const TByteSet& OfferedAccss() const { return offeredAccss_; }
  const TByteSet& RequestedSlots() const { return requestedSlots_; }
  const std::array<uint8_t, kRequestOrderCount>& RequestOrder() const { return requestOrder_; }
  const TByteSet& PlacedAccss() const { return placedAccss_; }
  // The selected set's accessory entry as the mini-game moves it (1..10).
  const TFlowerSetAccssRec& AccessoryEntry(int entry) const;
  double AccessoryBoxFit(int entry) const;

  // Draws the selected set at the origin; every opacity is multiplied by alphaRatio (0..1).
  void Draw(double alphaRatio);
  // The requested accessories in the customer's thought balloon.
  void DrawAccessoriesRequest(int x, int y, double alphaRatio, int stepY, int stepX);

  // Choices for orders served without a mini-game (and by assistants).
  TByteSet VaseIdsOfSet(int setNumber) const;
  TByteSet AccssIdsOfSet(int setNumber) const;
  // A random vase of the set, each equally likely; 0 when it has none.
  uint8_t RandomVaseOfSet(int setNumber) const;
  // `count` distinct random accessory ids of the set (fewer when the set has fewer).
  TByteSet RandomAccessoriesOfSet(int setNumber, int count) const;
  TByteSet RandomAccessories() const { return RandomAccessoriesOfSet(selSet_, AccssItemsCount); }

  // The level's sets and what they use, for loading their pictures.
  void SetLevelFlowerSets(const TByteSet& sets);
  const TByteSet& LevelSets() const { return levelSets_; }
  const TByteSet& LevelVaseIds() const { return levelVaseIds_; }
  const TByteSet& LevelPartNumbers(int kind) const;
  const TByteSet& LevelAccssIds() const { return levelAccssIds_; }
  // The picture names of the level's sets, within the numbers the game has pictures for.
  TBouquetPictureList LevelPictures() const;

  // The sway oscillators S1..S5 and the pulse, for tests and the editor.
  const TValueUpDown& Sway(int index) const { return sway_[static_cast<size_t>((index + 4) % 5)]; }
  const TValueUpDown& Pulse() const { return pulse_; }

 private:
  TFlowerSetRec& MutableSelected();
  double SwayFactorOf(int kind) const;
  double SwayOfLayer(int layer) const { return sway_[static_cast<size_t>((layer + 4) % 5)].Value; }
  void RecomputeSetIds();
  void DrawPart(const TFlowerSetPartRec& part, int layer, double alphaRatio);
  void DrawVaseFrame(const TFlowerSetVaseRec& vase, int frame, double alphaRatio);
  void DrawAccessory(TFlowerSetAccssRec& a, int entry, int layer, double alphaRatio);
  void MoveAccessory(TFlowerSetAccssRec& a, int entry);

  std::unique_ptr<TFlowerSetTable> sets_;
  int selSet_ = 1;
  uint8_t selectedVaseId_ = 0;
  double originX_ = 0, originY_ = 0;
  TByteSet setVaseIds_, setAccssIds_;

  TByteSet offeredAccss_, requestedSlots_, placedAccss_;
  std::array<uint8_t, kRequestOrderCount> requestOrder_{};
  std::array<double, kSetAccssCount> boxFit_{};
  std::array<bool, kSetAccssCount> landed_{};

  TByteSet levelSets_, levelVaseIds_, levelAccssIds_;
  std::array<TByteSet, 6> levelPartNumbers_{};

  TValueUpDown pulse_;
  std::array<TValueUpDown, 5> sway_;
};

}  // namespace karvo
