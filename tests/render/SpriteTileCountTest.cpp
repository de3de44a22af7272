/*
 * Checks the lookup from a picture's name to its grid of columns and rows, against a list written
 * out by hand. The list is expanded into single names and compared both ways: each name must give
 * its grid, and each row of the table must be in the list. The remaining tests cover names without
 * a row, which count as one frame, and the rows that a table adds for the customer kinds it is
 * constructed with.
 */
#include "render/SpriteTileCount.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace karvo {
namespace {

// The tile grids of the game's pictures, written out by group. "A1 to A6" and "A01 to A78" are
// ranges (the number's width is kept).
struct ExpectedGroup {
  // Same order as the pair TileCountOf returns, so {1, 3} is three frames stacked and {3, 1} three
  // side by side.
  int Columns, Rows;
  // Entries separated by commas. The adjacent literals join into one string, so a literal that
  // continues on the next line has to end in a comma, or its last name runs into the next one.
  const char* Names;
};

// Kept apart from the table under test, so a grid that changes there has to change here too. A
// name may stand in one group only: the lookup gives a single grid per name, and a second group
// with another grid would fail. The order of groups and names does not matter.
const ExpectedGroup kExpected[] = {
    {2, 1,
     "WideScreenBorder, TrophyCountry1 to TrophyCountry6, TrophyCustomer1, TrophyCustomer2, TrophyFlower1, "
     "TrophyFlower2, TrophyMoney1, TrophyMoney2, Souvenir, AccompanyItem, MovieEffect, WorldMapCity1 to "
     "WorldMapCity6, WorldMapCityShine, WorldMapPanel, Shop_US_3, Shop_US_5, Shop_France_3, Shop_France_5, "
     "Shop_Netherlands_3, Shop_Netherlands_5, Shop_Denmark_3, Shop_Denmark_5, Shop_Japan_3, Shop_Japan_5, "
     "Shop_NewZealand_3, Shop_NewZealand_5, BoutiquePopInfoA, TutorialBalloon, HelpPageDot, CasheerStar, "
     "ManagerStandby, Casheer, LCDTV, CityLight, BoutiqueShoppersCircle, CityClouds, City1Effect1, City2Effect1, "
     "City2Effect2, City4Effect1, City5Effect1, City5Effect2, City6Effect1, LevelWinMedal, "
     "AccssThoughtBalloon, "
     "PlusOneBigHeart, Clipart001, Clipart002, Clipart005, Clipart023, Clipart026, Clipart029, Clipart039, "
     "Clipart058, Clipart070, Clipart075, Clipart076, Clipart077, Clipart078, Clipart079, Clipart080, "
     "Clipart092, Clipart098, FlowerField1 to FlowerField6, CustHeadLarge1 to CustHeadLarge17, "
     "CustHandsLargeA1 to CustHandsLargeA17, CustHandsLargeB1 to CustHandsLargeB17, Vase01 to Vase78, "
     "FlowerSetSC01 to FlowerSetSC91, VaseSC01 to VaseSC78"},
    {1, 3,
     "MenuEyes, PlayButton, OptionsButton, HelpButton, TrophiesButton, QuitButton, ChangePlayerLink, "
     "CreditsButton, MainBGTopTiming1 to MainBGTopTiming6, MainBGCar3, ShopFinishedButton, "
     "MainGameMenuButton, "
     "InGameResumeButton, InGameOptionsButton, InGameHelpButton, InGameToMenuButton, SkipTutorialButton, "
     "FieldButtonSeed, FieldButtonWater, FieldButtonHarvest, Gardener_Eyes, ComboText, StripEyes1, "
     "StripEyes2, "
     "SkipLink, WindowYesButton, WindowNoButton, WindowDoneButton, TutorialInfoOK, MapToMenuButton, "
     "MapGoButton, "
     "BoutiqueStar, CityVictoryEyes, NextLink, HelpPrevButton, HelpNextButton, OfficeBoy_Eyes, "
     "VaseAsst_Eyes, "
     "FlowerAsst_Eyes, AccessoriesAsst_Eyes, ManagerEyes, LevelWinEyes"},
    {3, 1,
     "ScreenDustEffect, SpotFlowerContent1 to SpotFlowerContent3, ShopUpgTagArrow, FieldToolSeed, "
     "FieldToolWater, FieldToolHarvest, GardenerHead, GardenerToolSeed, GardenerToolWater, Gardener_Shop, "
     "AccompanyItemInUse, DustParticle, WorldMapDots, WorldMapTransports, WorldMapWaves, "
     "BoutiqueSalesScore_BlurJ, BoutiqueSalesScore_BlurR, ConstructionBuild, ConstructionCrane, "
     "BoutiquePopInfoB, Season_Leaf, CityVictorySmallFlowers, ModelHeart, VaseAsst_Idle, FlowerAsst_Idle, "
     "AccessoriesAsst_Idle, WalkDustEffect, ManagerActivateFront, ManagerActivateBack, ZeppelinDustEffect, "
     "City4Effect2, City5Effect3, Clipart025, Clipart030, Flower01 to Flower36"},
    {1, 4,
     "CheckBoxSound, CheckBoxMusic, CheckBoxFullScreen, CheckBoxWideScreenBorders, CheckBoxTutorial, "
     "NameListNewButton, NameListDeleteButton, MainBGCar1, MainBGCar2, ShopBuyButton, InGameRestartButton, "
     "WindowOKButton, WindowCancelButton, CityToMapButton, CityStartButton, CityObjectiveLines"},
    {4, 1,
     "MenuButterfly1, MenuButterfly2, VolumeMinusButton, VolumePlusButton, DrinkDispenserContent, "
     "MagazineTable, TutorialArrow, BouquetRainParticle, BoostFlowParticle, LevelDotSilver, LevelDotGold, "
     "City6Effect2, CustBody1 to CustBody17, CustHead1 to CustHead17"},
    {6, 1,
     "SpotVaseCover, DrinkDispenser, VaseAsst_Turn1, VaseAsst_Turn2, FlowerAsst_Turn1, FlowerAsst_Turn2, "
     "AccessoriesAsst_Turn1, AccessoriesAsst_Turn2, FragranceSpray"},
    {1, 2,
     "LoadingBarText, SpotEntry, ShopUpgPopInfoParts, StoryBGMask, BoutiqueSalesText, "
     "CityBusinessRunningText, CutSceneBGStrip"},
    {5, 1,
     "SouvenirTable, OfficeBoy_WalkFront_Tray, OfficeBoy_WalkBack, OfficeBoy_WalkBack_Tray, JazzRadio, "
     "BouquetRain, LevelDot"},
    {7, 1,
     "SpotChair, SpotVase, SpotFlower, SpotAccessories, OfficeBoy_WalkFront, ButterflyCage, "
     "CityRivalryPhoto"},
    {1, 5,
     "CutSceneBalloonNormal_S, CutSceneBalloonNormal_M, CutSceneBalloonNormal_L, CutSceneBalloonThought_S, "
     "CutSceneBalloonThought_M, CutSceneBalloonThought_L"},
    {6, 4, "CityCar1 to CityCar5, ClickIcons_Leaf"},
    {10, 1,
     "ComboNumber, BoutiqueSalesScoreJ, BoutiqueSalesScoreR, ManagerWalkSide, ManagerWalkSide_Tray, "
     "DayNumber"},
    {1, 8, "BrokenHeart_Red, BrokenHeart_Blue, CityZeppelin, CustomerPraise"},
    {11, 1, "VaseAsst_Act, FlowerAsst_Act, AccessoriesAsst_Act, ManagerActionBack"},
    {12, 1, "ManagerWalkFront, ManagerWalkFront_Tray, ManagerWalkBack, ManagerWalkBack_Tray"},
    {9, 1, "GardenerStandUp, ProcessingClock, SpotOrder"},
    {1, 6, "CityTitle, CityVictoryText, CityWinText"},
    {4, 2, "CageButterflies, CirclingHeart"},
    {17, 1, "BoutiqueShoppers, BoutiqueShoppersL"},
    {1, 7, "BoutiqueLogos"},
    {1, 10, "ModelHeadHeart"},
    {3, 2, "Confetti"},
    {3, 3, "ClickIcons_Ornament"},
    {3, 5, "LCDTVDisplay"},
    {5, 2, "FlowingHarvest"},
    {6, 2, "RequestBalloon"},
    {6, 3, "CustomerNames"},
    {6, 6, "ClickIcons_Flower"},
    {13, 1, "RequestIcons"},
    {14, 3, "CommentFont"},
    {28, 3, "GlobalFontWhite"},
};

// "Vase01 to Vase78" -> Vase01 .. Vase78; anything else is one name.
std::vector<std::string> Expand(const std::string& entry) {
  // The spaces and the lower case matter: they keep names such as MapToMenuButton from being taken
  // for a range.
  const size_t to = entry.find(" to ");
  if (to == std::string::npos) return {entry};
  // The 4 skips the length of " to ".
  const std::string first = entry.substr(0, to), last = entry.substr(to + 4);
  // The number is taken to start at the first digit, so the prefix of a range must not hold one
  // itself: "City1Effect1 to City1Effect3" would be split after "City". A range without any digit
  // makes the substr for firstNumber throw.
  const size_t digitsAt = first.find_first_of("0123456789");
  const std::string prefix = first.substr(0, digitsAt);
  const std::string firstNumber = first.substr(digitsAt);
  // The last name is cut at the length of the first one's prefix, so both ends must share it. For
  // "Vase01 to Vase78" the prefix is "Vase" and the numbers run from 1 to 78, both included.
  const int from = std::stoi(firstNumber), until = std::stoi(last.substr(prefix.size()));
  std::vector<std::string> names;
  for (int n = from; n <= until; ++n) {
    std::string number = std::to_string(n);
    // Pads to the width of the first number: after "01", 7 becomes "07" and 10 stays as it is.
    // After "1", as in CustBody1 to CustBody17, nothing is padded.
    if (number.size() < firstNumber.size()) number.insert(0, firstNumber.size() - number.size(), '0');
    names.push_back(prefix + number);
  }
  return names;
}

TEST(SpriteTileCountTest, EveryPictureOfTheTableHasItsGrid) {
  // Without kind names: the puppet rows are checked on their own below.
  const TSpriteTileCount table{std::span<const std::string_view>{}};
  // Collects the expanded names for the check in the other direction, which catches a row that was
  // added to the table but not to the list.
  std::set<std::string> expectedNames;
  for (const ExpectedGroup& group : kExpected) {
    std::stringstream list(group.Names);
    std::string entry;
    while (std::getline(list, entry, ',')) {
      // Splitting at the commas leaves the space after each comma at the front of the next entry,
      // where it would make the lookup miss.
      entry.erase(0, entry.find_first_not_of(' '));
      for (const std::string& name : Expand(entry)) {
        expectedNames.insert(name);
        EXPECT_EQ(table.TileCountOf(name), std::make_pair(group.Columns, group.Rows)) << name;
      }
    }
  }
  // And nothing the table holds is missing from the list above.
  for (const auto& row : table.Rows())
    EXPECT_TRUE(expectedNames.count(row.Name)) << "unexpected row " << row.Name;
}

// The lookup is exact. Vase79 and Flower37 lie just past the end of their ranges and FlowerSetSC00
// just before its start, Vase1 lacks the padding zero, and the others differ in case or by a
// trailing space. None may borrow the grid of its neighbour.
TEST(SpriteTileCountTest, UnknownAndNearMissNamesAreOneFrame) {
  const TSpriteTileCount table;
  for (const char* name : {"", "NoSuchPicture", "Vase79", "Vase1", "FlowerSetSC00", "menueyes", "MenuEyes ",
                           "Flower37", "CustBody18"})
    EXPECT_EQ(table.TileCountOf(name), std::make_pair(1, 1)) << '"' << name << '"';
}

// Each kind name passed in brings rows for its name plus _Head, _Body, _BodyLow and _Limbs. The
// bare name gets no row and falls back to one frame, and _BodyLow must keep its own four columns
// although it begins like _Body with two.
TEST(SpriteTileCountTest, CustomerKindNamesGetTheirFourPictures) {
  const std::string_view kinds[] = {"Amelie", "Bruno"};
  const TSpriteTileCount table(kinds);
  EXPECT_EQ(table.TileCountOf("Amelie_Head"), std::make_pair(2, 1));
  EXPECT_EQ(table.TileCountOf("Bruno_Body"), std::make_pair(2, 1));
  EXPECT_EQ(table.TileCountOf("Bruno_BodyLow"), std::make_pair(4, 1));
  EXPECT_EQ(table.TileCountOf("Amelie_Limbs"), std::make_pair(8, 1));
  EXPECT_EQ(table.TileCountOf("Amelie"), std::make_pair(1, 1));
  // Constructing without arguments is not the same as passing an empty span: it brings in the
  // game's own kinds, among which Amelie is not found. Kinds given to one table do not reach
  // another.
  EXPECT_EQ(TSpriteTileCount().TileCountOf("Amelie_Head"), std::make_pair(1, 1));
  // The game's own table carries the puppets of the game's kinds.
  EXPECT_EQ(TSpriteTileCount().TileCountOf("Jane_Limbs"), std::make_pair(8, 1));
  EXPECT_EQ(TSpriteTileCount().TileCountOf("Rebecca_BodyLow"), std::make_pair(4, 1));
}

}  // namespace
}  // namespace karvo
