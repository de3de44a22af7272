// The accessories order: what is offered where, what the customer asks for, the flight to the
// bouquet and the request balloon.
#include <gtest/gtest.h>

#include <cmath>

#include "BouquetTestSupport.h"
#include "common/Random.h"
#include "minigames/FlowerBouquet.h"

namespace karvo {
namespace {

using test::TRecordingSurface;

// Works on catalogue set 9 alone. A test fills the table, starts the order and then reads what the
// bouquet put in its boxes, numbered 1 to 3, with 0 for none. Accessories 1 to 9 are 64 px squares
// and share one fit, 98 / 64; id 10 has its own.
struct AccessoriesFixture : testing::Test {
  TRecordingSurface stage;
  TFlowerBouquet bouquet;
  std::unique_ptr<TFlowerSetTable> table = test::FreshCatalogue();

  void SetUp() override {
    for (int id = 1; id <= 9; ++id) stage.Images.AddBySize("Accss00" + std::to_string(id), 64, 64);
    stage.Images.AddBySize("Accss010", 32, 80);  // tall: fitted by its height
    stage.Images.AddBySize("RequestIcons", 96, 48, 2, 1);
    bouquet.OmgImgList = &stage.Images;
  }
  // Set 9 with the given accessory ids, entry j placed at (100 + 40 j, 300).
  void Fill(const std::vector<uint8_t>& ids) {
    // Set 9 sits at index 8. Entries past the end of ids keep what they held, so a shorter list
    // needs an emptied table first.
    auto& set = (*table)[8];
    for (size_t j = 0; j < ids.size(); ++j)
      set.Accss[j] = test::Accss(ids[j], 100 + 40 * static_cast<int>(j), 300);
  }
  // The mini-game's preparation of an order for set 9.
  void Start(uint8_t itemsCount) {
    // PrepareAccessoriesOrder comes last, once the catalogue, set, count and origin are in place.
    // It also writes to AccssItemsCount, lowering it when the set offers fewer accessories than
    // were asked for.
    bouquet.SetCatalogue(*table);
    bouquet.ClearBouquet();
    bouquet.SetSelFlowerSetIdx(9);
    bouquet.AccssItemsCount = itemsCount;
    bouquet.SetOrigin(-248, 113);
    bouquet.PrepareAccessoriesOrder();
  }
  void Prepare(const std::vector<uint8_t>& ids, uint8_t itemsCount) {
    Fill(ids);
    Start(itemsCount);
  }
  // Gives the 1-based entry lying in the box, or 0 when the box is empty.
  int EntryInSlot(int slot) const {
    for (int e = 1; e <= kSetAccssCount; ++e)
      if (bouquet.AccessoryEntry(e).Slot == slot) return e;
    return 0;
  }
};

TEST_F(AccessoriesFixture, OffersUpToThreeDistinctAccessoriesInTheirOwnBoxesAndAsksOnlyForFilledOnes) {
  struct Case {
    const char* what;
    std::vector<uint8_t> ids;
    uint8_t itemsCount;
    int offered, requested;
  };
  // In {6, 6, 6, 7} the repeats leave two ids to offer; in {0, 0, 8} the zeros are empty entries,
  // so one is offered and the count of 2 falls to 1.
  const Case cases[] = {
      {"five to choose from", {1, 2, 3, 4, 5}, 2, 3, 2},
      {"one wanted", {1, 2, 3, 4, 5}, 1, 3, 1},
      {"a repeated id is offered once", {6, 6, 6, 7}, 2, 2, 2},
      {"a single accessory", {0, 0, 8}, 2, 1, 1},
      {"none at all", {}, 2, 0, 0},
  };
  for (const auto& c : cases) {
    for (uint64_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
      RandomSeed(seed);
      *table = TFlowerSetTable{};
      Prepare(c.ids, c.itemsCount);

      EXPECT_EQ(bouquet.OfferedAccss().Count(), c.offered);
      TByteSet slots, slottedIds;
      for (int e = 1; e <= kSetAccssCount; ++e) {
        const auto& a = bouquet.AccessoryEntry(e);
        // Five ids compete for three boxes; the entries not chosen keep slot 0.
        if (a.Slot == 0) continue;
        EXPECT_TRUE(bouquet.OfferedAccss().Has(a.AccssId));
        EXPECT_FALSE(slots.Has(a.Slot)) << "two accessories in box " << int{a.Slot};
        EXPECT_FALSE(slottedIds.Has(a.AccssId)) << "id " << int{a.AccssId} << " offered twice";
        slots.Add(a.Slot);
        slottedIds.Add(a.AccssId);
        // Centred in its box at a scale that fits the box.
        EXPECT_EQ(a.PosX, 975 + 17);
        EXPECT_EQ(a.PosY, TFlowerBouquet::kOfferSlotY[a.Slot - 1] + 17);
        EXPECT_DOUBLE_EQ(a.Scale, 98.0 / 64);
        EXPECT_EQ(a.Placed, 0);
      }
      EXPECT_EQ(slottedIds, bouquet.OfferedAccss());

      EXPECT_EQ(bouquet.RequestedSlots().Count(), c.requested);
      EXPECT_EQ(bouquet.AccssItemsCount, c.requested);  // what the mini-game must count
      // RequestOrder holds 0 where fewer are wanted than it has room for, so zeros are left out
      // before the two are compared.
      TByteSet ordered;
      for (uint8_t s : bouquet.RequestOrder())
        if (s != 0) ordered.Add(s);
      EXPECT_EQ(ordered, bouquet.RequestedSlots());
      for (int s = 1; s <= 3; ++s) {
        if (bouquet.RequestedSlots().Has(s)) {
          EXPECT_TRUE(slots.Has(s)) << "box " << s << " is empty";
        }
      }
    }
  }
}

TEST_F(AccessoriesFixture, APlacedAccessoryFliesToItsPlaceAndSoundsOnceWhetherItWasWanted) {
  RandomSeed(3);
  Prepare({1, 2, 3}, 1);
  const int wantedSlot = bouquet.RequestOrder()[0];
  // The next box round, 1 to 2, 2 to 3 and 3 to 1. With one item wanted, it is sure to hold an
  // unwanted one.
  const int otherSlot = wantedSlot % 3 + 1;
  std::vector<std::pair<int, bool>> landings;
  bouquet.OnAccessoryLanded = [&](uint8_t id, bool requested) { landings.emplace_back(id, requested); };

  // Hovering a box grows its accessory; the others go back to their fit.
  bouquet.HighlightAccessorySlot(otherSlot);
  const int other = EntryInSlot(otherSlot);
  // 98 / 64 is 1.53125, so the hovered target is 1.8375. It is the target that is checked, since
  // no frame has been drawn to move Scale towards it.
  EXPECT_DOUBLE_EQ(bouquet.AccessoryEntry(other).TargetScale, 98.0 / 64 * 1.2);
  bouquet.HighlightAccessorySlot(0);
  EXPECT_DOUBLE_EQ(bouquet.AccessoryEntry(other).TargetScale, 98.0 / 64);

  const int wanted = EntryInSlot(wantedSlot);
  const auto& a = bouquet.AccessoryEntry(wanted);
  bouquet.PlaceAccessoryFromSlot(wantedSlot);
  EXPECT_TRUE(bouquet.PlacedAccss().Has(a.AccssId));
  // Taken before any frame is drawn: a is a reference, so its position changes as the bouquet
  // draws.
  const double dx = a.DestX - a.PosX, dy = a.DestY - a.PosY;
  EXPECT_EQ(a.DestX, a.X);
  EXPECT_EQ(a.DestY, a.Y);
  // The longer axis covers 65 px a frame and the other is slowed in proportion. A path of 650 by
  // 130 would take 10 frames at 65 and 13; one of 660 would need 11, the last one short.
  EXPECT_DOUBLE_EQ(std::max(std::fabs(a.VelX), std::fabs(a.VelY)), 65.0);
  EXPECT_NEAR(a.VelX / a.VelY, dx / dy, 1e-9);  // a straight line: both axes arrive together
  const int frames = static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy)) / 65));

  for (int f = 1; f < frames; ++f) bouquet.Draw(1.0);
  EXPECT_TRUE(landings.empty());
  bouquet.Draw(1.0);
  EXPECT_EQ(a.PosX, a.X);
  EXPECT_EQ(a.PosY, a.Y);
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_EQ(landings[0], std::make_pair(int{a.AccssId}, true));
  // Landing is reported once, and by now the scale has settled from the box fit to full size.
  for (int f = 0; f < 20; ++f) bouquet.Draw(1.0);
  EXPECT_EQ(landings.size(), 1u);
  EXPECT_DOUBLE_EQ(a.Scale, 1.0);

  // A box already emptied sends nothing more; an unwanted one sounds as a wrong choice.
  bouquet.PlaceAccessoryFromSlot(wantedSlot);
  bouquet.PlaceAccessoryFromSlot(otherSlot);
  for (int f = 0; f < 20; ++f) bouquet.Draw(1.0);
  ASSERT_EQ(landings.size(), 2u);
  EXPECT_EQ(landings[1], std::make_pair(int{bouquet.AccessoryEntry(other).AccssId}, false));
}

TEST_F(AccessoriesFixture, AccessoriesSwayOnlyOncePlacedAndNeverWithNoSway) {
  RandomSeed(5);
  Fill({1, 2});
  (*table)[8].Accss[1].NoSway = 1;
  // Start is called apart from Fill so that NoSway is set before the catalogue is handed over.
  Start(2);
  for (int e : {1, 2}) ASSERT_NE(bouquet.AccessoryEntry(e).Slot, 0);
  for (int f = 0; f < 7; ++f) bouquet.Draw(1.0);  // sway away from zero
  // Draws one more frame and reads the slope of each top edge. atan2 stays within pi either way,
  // so 99 can only mean the picture was not drawn.
  auto angles = [&] {
    stage.Quads.clear();
    bouquet.Draw(1.0);
    std::vector<double> out;
    for (const char* name : {"Accss001", "Accss002"}) {
      const auto* q = stage.Last(name);
      out.push_back(q ? std::atan2(q->Corners[1].Y - q->Corners[0].Y, q->Corners[1].X - q->Corners[0].X)
                      : 99);
    }
    return out;
  };
  EXPECT_EQ(angles(), (std::vector<double>{0, 0}));  // in their boxes: straight
  bouquet.PlaceAccessoryFromSlot(bouquet.AccessoryEntry(1).Slot);
  bouquet.PlaceAccessoryFromSlot(bouquet.AccessoryEntry(2).Slot);
  for (int f = 0; f < 10; ++f) bouquet.Draw(1.0);
  const auto placed = angles();
  EXPECT_NE(placed[0], 0);  // layer 102 sways with S2
  EXPECT_EQ(placed[1], 0);
}

TEST_F(AccessoriesFixture, TheBalloonShowsTheRequestsInOrderWithShadowAndTick) {
  RandomSeed(11);
  Prepare({1, 10}, 2);
  ASSERT_EQ(bouquet.RequestedSlots().Count(), 2);
  const int firstEntry = EntryInSlot(bouquet.RequestOrder()[0]);
  const int secondEntry = EntryInSlot(bouquet.RequestOrder()[1]);
  // No frame is drawn afterwards, so the tick must show from the moment of placing, not from the
  // landing.
  bouquet.PlaceAccessoryFromSlot(bouquet.RequestOrder()[1]);

  stage.Quads.clear();
  bouquet.DrawAccessoriesRequest(236, 108, 0.5, 83, 0);
  const auto& q = stage.Quads;
  ASSERT_EQ(q.size(), 5u);  // shadow and icon of each, the tick of the placed one
  auto nameOf = [&](int entry) {
    return bouquet.AccessoryEntry(entry).AccssId == 1 ? "Accss001" : "Accss010";
  };
  // Entries are walked in catalogue order; each sits in its balloon row.
  auto findPair = [&](const char* name) {
    // The shadow goes straight before its icon, so two neighbours of one name make a pair.
    // q.size() means none was found and fails the check below.
    for (size_t i = 0; i + 1 < q.size(); ++i)
      if (q[i].Name == name && q[i + 1].Name == name) return i;
    return q.size();
  };
  for (int entry : {firstEntry, secondEntry}) {
    const size_t i = findPair(nameOf(entry));
    ASSERT_LT(i, q.size());
    const int row = entry == firstEntry ? 0 : 1;
    EXPECT_TRUE(q[i].Black());
    EXPECT_EQ(q[i].Alpha, test::ShownAlpha(78));  // 155 x 0.5 = 77.5 -> 78
    EXPECT_FALSE(q[i + 1].Black());
    EXPECT_EQ(q[i + 1].Alpha, test::ShownAlpha(128));
    EXPECT_FLOAT_EQ(q[i].CenterX() - q[i + 1].CenterX(), 1);
    EXPECT_FLOAT_EQ(q[i].CenterY() - q[i + 1].CenterY(), 2);
    // Centred in the box of its row, at the request size.
    EXPECT_NEAR(q[i + 1].CenterX(), 236 + 49, 1);
    EXPECT_NEAR(q[i + 1].CenterY(), 108 + 83 * row + 49, 1);
    // For the square id 1 this gives 98 / 64 x 0.63, about 0.965, and a width near 62 px.
    const double size = bouquet.AccessoryBoxFit(entry) * 0.63;
    const auto* item = stage.Images.Find(nameOf(entry));
    EXPECT_NEAR(q[i + 1].Width(), item->TileWidth * size, 1);
  }
  const auto* tick = stage.Last("RequestIcons");
  ASSERT_NE(tick, nullptr);
  EXPECT_EQ(tick->Source.Left, 48);  // the last frame
  EXPECT_FLOAT_EQ(tick->Corners[0].X, 236 + 48 - 0.5f);
  // One row of 83 px down, because it was the second request that was placed.
  EXPECT_FLOAT_EQ(tick->Corners[0].Y, 108 + 83 + 42 - 0.5f);
}

TEST(AccessoriesWithoutMiniGame, RandomChoicesStayInsideTheSet) {
  auto table = test::FreshCatalogue();
  auto& set = (*table)[11];
  const TByteSet accss = {4, 9, 9, 33};
  int j = 0;
  for (int id : {4, 9, 9, 33})
    set.Accss[static_cast<size_t>(j++)] = test::Accss(static_cast<uint8_t>(id), 0, 0);
  set.Vases[0] = test::Vase(7, 0, 0);
  set.Vases[2] = test::Vase(70, 0, 0);
  TFlowerBouquet bouquet;
  bouquet.SetCatalogue(*table);
  RandomSeed(2);
  TByteSet vasesSeen, accssSeen;
  // Enough draws for both vases and all three accessories to turn up, with the seed fixed so that
  // each run draws alike.
  for (int i = 0; i < 200; ++i) {
    const uint8_t vase = bouquet.RandomVaseOfSet(12);
    ASSERT_TRUE(vase == 7 || vase == 70) << int{vase};
    vasesSeen.Add(vase);
    const TByteSet two = bouquet.RandomAccessoriesOfSet(12, 2);
    ASSERT_EQ(two.Count(), 2);
    for (int v = 0; v < 256; ++v) {
      if (two.Has(v)) {
        ASSERT_TRUE(accss.Has(v)) << v;
      }
    }
    accssSeen |= two;
  }
  EXPECT_EQ(vasesSeen, TByteSet({7, 70}));
  EXPECT_EQ(accssSeen, accss);
  EXPECT_EQ(bouquet.RandomAccessoriesOfSet(12, 9).Count(), 3);  // only three distinct ids
  // Set 13 was given no vases here and yields 0; set number 0 yields an empty result.
  EXPECT_EQ(bouquet.RandomVaseOfSet(13), 0);
  EXPECT_TRUE(bouquet.RandomAccessoriesOfSet(0, 2).Empty());
}

}  // namespace
}  // namespace karvo
