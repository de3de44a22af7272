// The pictures a level's bouquet sets need, as the level preparation loads them.
#include <gtest/gtest.h>

#include "BouquetTestSupport.h"
#include "minigames/FlowerBouquet.h"

namespace karvo {
namespace {

// Set numbers start at 1 and table indexes at 0, so entries [1], [4] and [8] are sets 2, 5 and 9.
TEST(LevelPictures, ListsWhatTheLevelsSetsUseOnceEach) {
  auto table = test::FreshCatalogue();
  auto& two = (*table)[1];
  two.Vases[0] = test::Vase(3, 0, 0);
  two.Vases[1] = test::Vase(78, 0, 0);
  two.Parts[0] = test::Part(pkBase, 1, 0, 0);
  two.Parts[1] = test::Part(pkStem, 13, 0, 0);
  // Flower 4 is named twice within this set, and vase 3 appears in both sets, so duplicates are
  // tested inside a set and across sets.
  two.Parts[2] = test::Part(pkFlower, 4, 0, 0);
  two.Parts[3] = test::Part(pkFlower, 4, 0, 0);
  two.Accss[0] = test::Accss(107, 0, 0);
  auto& five = (*table)[4];
  five.Vases[3] = test::Vase(3, 0, 0);
  // Filled entries far into otherwise empty arrays: a search that stopped at the first empty entry
  // would miss them.
  five.Parts[50] = test::Part(pkLeaf, 22, 0, 0);
  five.Parts[60] = test::Part(pkOrnament, 9, 0, 0);
  five.Accss[9] = test::Accss(1, 0, 0);
  auto& nine = (*table)[8];  // not in the level
  nine.Vases[0] = test::Vase(50, 0, 0);
  nine.Parts[0] = test::Part(pkStem, 1, 0, 0);

  TFlowerBouquet bouquet;
  bouquet.SetCatalogue(*table);
  bouquet.SetLevelFlowerSets(TByteSet{2, 5, 0, 200});  // 0 and 200 are no sets
  EXPECT_EQ(bouquet.LevelSets(), TByteSet({2, 5}));
  EXPECT_EQ(bouquet.LevelVaseIds(), TByteSet({3, 78}));
  EXPECT_EQ(bouquet.LevelPartNumbers(pkFlower), TByteSet({4}));
  EXPECT_EQ(bouquet.LevelAccssIds(), TByteSet({1, 107}));

  const TBouquetPictureList list = bouquet.LevelPictures();
  // The order is part of the contract: vases, parts by kind, then accessories, with ascending
  // numbers inside each group.
  EXPECT_EQ(list.FullSize, (std::vector<std::string>{"Vase03", "Vase78", "Base01", "Stem13", "Flower04",
                                                     "Leaf22", "Ornament09", "Accss001", "Accss107"}));
  EXPECT_EQ(list.Small, (std::vector<std::string>{"FlowerSetSC02", "FlowerSetSC05", "VaseSC03", "VaseSC78"}));

  // An empty selection has to replace the earlier one, so nothing of sets 2 and 5 may remain.
  bouquet.SetLevelFlowerSets({});
  EXPECT_TRUE(bouquet.LevelPictures().FullSize.empty());
  EXPECT_TRUE(bouquet.LevelPictures().Small.empty());
}

}  // namespace
}  // namespace karvo
