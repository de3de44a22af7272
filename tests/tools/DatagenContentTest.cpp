// The shipped content: every picture the flower-set tables name is drawn by the bouquet
// module, the sets fit their pictures and windows, and the campaign rises in difficulty.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "BouquetNames.h"
#include "Datagen.h"
#include "FlowerSetsJson.h"
#include "LevelsJson.h"
#include "common/records/PoolDraws.h"

namespace datagen {
namespace {

using namespace karvo;
const std::filesystem::path kContent = std::filesystem::path(KARVO_SOURCE_DIR) / "content";

std::pair<int, int> PartSize(uint8_t kind) {
  switch (kind) {
    case pkBase:
      return {bouquet::kBaseW, bouquet::kBaseH};
    case pkStem:
      return {bouquet::kStemW, bouquet::kStemH};
    case pkFlower:
      return {bouquet::kFlowerSize, bouquet::kFlowerSize};
    case pkLeaf:
      return {bouquet::kLeafW, bouquet::kLeafH};
    default:
      return {bouquet::kOrnamentSize, bouquet::kOrnamentSize};
  }
}

class ShippedContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    levels_ = LevelsFromJson(ParseFile((kContent / kLevelsSource).string()), kLevelsSource);
    sets_ =
        FlowerSetsFromJson(ParseFile((kContent / kFlowerSetsSource).string()), kFlowerSetsSource).release();
    small_ = FlowerSetsSCFromJson(ParseFile((kContent / kFlowerSetsSCSource).string()), kFlowerSetsSCSource,
                                  *sets_)
                 .release();
    for (const auto& p : bouquet::BouquetPictures()) frames_[p.name] = p.columns * p.rows;
  }
  static void TearDownTestSuite() {
    delete sets_;
    delete small_;
  }
  // The frame count of a drawn picture, 0 when the module does not draw it.
  static int Frames(const std::string& name) {
    auto it = frames_.find(name);
    return it == frames_.end() ? 0 : it->second;
  }
  static inline TLevelTable levels_;
  static inline TFlowerSetTable* sets_ = nullptr;
  static inline TFlowerSetSCTable* small_ = nullptr;
  static inline std::map<std::string, int> frames_;
};

TEST_F(ShippedContent, EveryPictureTheSetsNameIsDrawn) {
  static const char* kIcons[4] = {"", "ClickIcons_Flower", "ClickIcons_Ornament", "ClickIcons_Leaf"};
  for (int n = 1; n <= kOrderedFlowerSets; ++n) {
    const TFlowerSetRec& set = (*sets_)[n - 1];
    SCOPED_TRACE("set " + std::to_string(n));
    EXPECT_EQ(Frames(bouquet::SmallSetName(n)), 2);
    for (const auto& v : set.Vases) {
      if (!v.VaseId) continue;
      EXPECT_EQ(Frames(VasePictureName(v.VaseId)), 2) << VasePictureName(v.VaseId);
      EXPECT_EQ(Frames(bouquet::SmallVaseName(v.VaseId)), 2);
    }
    for (const auto& p : set.Parts) {
      if (!p.Kind) continue;
      const std::string name = PartPictureName(p.Kind, p.Number);
      EXPECT_GE(Frames(name), p.FramePlus1) << name << " frame " << int(p.FramePlus1);
      EXPECT_GE(p.FramePlus1, 1) << name;
    }
    for (const auto& a : set.Accss)
      if (a.AccssId) {
        EXPECT_EQ(Frames(AccssPictureName(a.AccssId)), 1) << AccssPictureName(a.AccssId);
      }
    for (const auto& s : set.Steps) {
      ASSERT_TRUE(s.IconKind >= ikFlower && s.IconKind <= ikLeaf);
      EXPECT_GE(Frames(kIcons[s.IconKind]), s.IconFramePlus1);
    }
  }
}

TEST_F(ShippedContent, EachStepAsksForABloomOrSprigOfItsSet) {
  // The icon a step shows is the picture of a part the click reveals.
  static const uint8_t kPartOfIcon[4] = {0, pkFlower, pkOrnament, pkLeaf};
  for (int n = 1; n <= kOrderedFlowerSets; ++n) {
    const TFlowerSetRec& set = (*sets_)[n - 1];
    for (int k = 0; k < kFlowerStepCount; ++k) {
      const TFlowerStepRec& s = set.Steps[k];
      bool found = false;
      for (const auto& p : set.Parts)
        found |= p.Kind == kPartOfIcon[s.IconKind] && p.Number == s.IconFramePlus1;
      EXPECT_TRUE(found) << "set " << n << " step " << k + 1;
    }
  }
}

TEST_F(ShippedContent, SetsAreCompleteAndStayInsideTheirWindows) {
  for (int n = 1; n <= kOrderedFlowerSets; ++n) {
    SCOPED_TRACE("set " + std::to_string(n));
    const TFlowerSetRec& set = (*sets_)[n - 1];
    std::set<int> vases, accss, groups;
    for (const auto& v : set.Vases)
      if (v.VaseId) vases.insert(v.VaseId);
    for (const auto& a : set.Accss)
      if (a.AccssId) accss.insert(a.AccssId);
    EXPECT_GE(vases.size(), 4u) << "the vase window shows four vases";
    EXPECT_GE(accss.size(), 3u) << "the accessories window offers three";
    bool firstGroupHasBlooms = false;
    for (const auto& p : set.Parts) {
      if (!p.Kind) continue;
      groups.insert(p.BuildGroup);
      firstGroupHasBlooms |= p.BuildGroup == 1 && p.Kind == pkFlower;
      // The part's centre on screen with the flower window's origin (-246, 85) lies in
      // the window's bouquet area.
      const auto [w, h] = PartSize(p.Kind);
      const double cx = p.X + w / 2.0 - 246, cy = p.Y + h / 2.0 + 85;
      EXPECT_GT(cx, 200) << PartPictureName(p.Kind, p.Number);
      EXPECT_LT(cx, 640) << PartPictureName(p.Kind, p.Number);
      EXPECT_GT(cy, 200) << PartPictureName(p.Kind, p.Number);
      EXPECT_LT(cy, 640) << PartPictureName(p.Kind, p.Number);
    }
    EXPECT_EQ(groups, (std::set<int>{1, 2, 3, 4}));
    EXPECT_TRUE(firstGroupHasBlooms) << "the first click must already show a bouquet";
    for (const auto& v : set.Vases)
      if (v.VaseId) {
        EXPECT_LT(v.Y + 85 + bouquet::kVaseH, 720) << "vase " << int(v.VaseId) << " below the window";
      }
    // Every small entry of a listed vase or accessory has a place near the carried point.
    const TFlowerSetSCRec& sc = (*small_)[n - 1];
    for (int j = 0; j < kSetVaseCount; ++j)
      if (set.Vases[j].VaseId) {
        EXPECT_LT(std::abs(sc.Vases[j].X) + std::abs(sc.Vases[j].Y), 60);
      }
  }
  for (int n = kOrderedFlowerSets + 1; n <= kFlowerSetCount; ++n) {
    ByteWriter w;
    (*sets_)[n - 1].Write(w);
    for (uint8_t b : w.Bytes()) ASSERT_EQ(b, 0) << "set " << n << " is never ordered and stays empty";
  }
}

TEST_F(ShippedContent, CampaignRisesInDifficulty) {
  std::map<int, int> introducedAt;  // kind -> record index
  for (int i = 0; i < kLevelRecCount; ++i) {
    const TLevelRec& r = levels_[i];
    SCOPED_TRACE("record " + std::to_string(i + 1));
    EXPECT_GT(r.ExpertGoal, r.NormalGoal);
    if (i % kLevelsPerCity != 0) {
      const TLevelRec& prev = levels_[i - 1];
      EXPECT_GE(r.NormalGoal, prev.NormalGoal);
      EXPECT_GE(r.DayLength, prev.DayLength);
      EXPECT_EQ(r.RivalryScale, prev.RivalryScale) << "one scale per city";
    }
    // Customers come faster level by level; a new city may open a little gentler than
    // the finale of the last, but never gentler than the last city's opening.
    const int before = i % kLevelsPerCity != 0 ? i - 1 : i - kLevelsPerCity;
    if (before >= 0) {
      EXPECT_LE(r.ArrivalInterval, levels_[before].ArrivalInterval);
    }
    if (r.NewModelKind) {
      EXPECT_FALSE(introducedAt.count(r.NewModelKind)) << "kind introduced twice";
      introducedAt[r.NewModelKind] = i;
      for (int j = 0; j < i; ++j)
        EXPECT_EQ(levels_[j].ModelKindWeights[r.NewModelKind - 1], 0) << "kind came early";
    }
  }
  // Kinds 1..3 open the game; every other kind is introduced once.
  for (int k = 1; k <= 3; ++k) EXPECT_GT(levels_[0].ModelKindWeights[k - 1], 0);
  EXPECT_EQ(introducedAt.size(), 14u);
  // The last city expects more than the first, with less patient customers.
  auto patientShare = [](const TLevelRec& r) {
    int patient = r.PatienceWeights[0] + r.PatienceWeights[1] + r.PatienceWeights[4] + r.PatienceWeights[5] +
                  r.PatienceWeights[6],
        total = 0;
    for (auto w : r.PatienceWeights) total += w;
    return patient / double(total);
  };
  EXPECT_GT(patientShare(levels_[0]), 2 * patientShare(levels_[kLevelRecCount - 1]));
  EXPECT_GT(levels_[kLevelRecCount - 1].NormalGoal, 3 * levels_[0].NormalGoal);
}

// Every level plays as the game expects: goals the day can earn, a schedule that brings
// customers and lets the last one finish, draw tables that draw, pools of playable sizes.
TEST_F(ShippedContent, EveryLevelIsInRange) {
  for (int i = 0; i < kLevelRecCount; ++i) {
    const TLevelRec& r = levels_[i];
    SCOPED_TRACE("city " + std::to_string(i / kLevelsPerCity + 1) + " level " +
                 std::to_string(i % kLevelsPerCity + 1));
    EXPECT_GT(r.NormalGoal, 0);
    EXPECT_LE(r.ExpertGoal, 2 * r.NormalGoal) << "an expert goal out of reach";
    EXPECT_GE(r.DayLength, 60);
    EXPECT_LE(r.DayLength, 600);
    EXPECT_GE(r.ArrivalInterval, 1000);
    // At least two customers a day, and nobody arrives in the last 15 s of it: whoever came
    // last is served soon after the clock.
    const int dayMs = r.DayLength * 1000, firstMs = 500;
    ASSERT_LT(firstMs + r.ArrivalInterval, dayMs);
    const int lastMs = firstMs + (dayMs - 1 - firstMs) / r.ArrivalInterval * r.ArrivalInterval;
    EXPECT_GE(dayMs - lastMs, 15000) << "a customer arrives " << (dayMs - lastMs) / 1000 << " s before the clock";
    EXPECT_GT(r.RivalFactor, 0.0);
    EXPECT_LE(r.RivalFactor, 1.0) << "winning the level would put the rival further ahead";
    EXPECT_GT(r.RivalryScale, 0);
    EXPECT_LE(r.FlowerConcept, 1);
    EXPECT_LE(r.NewModelKind, kModelKindCount);
    auto total = [](const auto& weights) {
      int sum = 0;
      for (auto w : weights) sum += w;
      return sum;
    };
    // An empty table always draws index 1; a table over 255 loses its last entries.
    EXPECT_GT(total(r.ModelKindWeights), 0);
    EXPECT_LE(total(r.ModelKindWeights), 255);
    EXPECT_GT(total(r.PatienceWeights), 0);
    EXPECT_LE(total(r.PatienceWeights), 255);
    for (const auto& [pool, lo, hi] : {std::tuple{&r.FlowerClickPool, kMinFlowerClicks, kMaxFlowerClicks},
                                       std::tuple{&r.AccessoryCountPool, kMinAccessoryCount, kMaxAccessoryCount}}) {
      ASSERT_TRUE(pool->LengthValid());
      EXPECT_FALSE(pool->Text().empty());
      for (char c : pool->Text()) {
        EXPECT_GE(c - '0', lo);
        EXPECT_LE(c - '0', hi);
      }
    }
  }
}

}  // namespace
}  // namespace datagen
