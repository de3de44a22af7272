/*
 * Expands a compact constant table of name patterns into one row per picture name when the object
 * is constructed, then answers lookups by name. The constructor splits each group's text into
 * words, turns a word into one or more names, and hands each name to Add. Add keeps two structures
 * in step: rows_, in table order, and firstRow_, which maps a name to its index in rows_.
 * TileCountOf only reads them, so the patterns are never parsed again after construction.
 */
#include "render/SpriteTileCount.h"

#include "common/CustomerKindNames.h"

#include <cstdio>
#include <string_view>

namespace karvo {

namespace {

// Each group lists the pictures of one grid. "Name{1..6}" stands for Name1 .. Name6 and
// "Name{01..78}" for the two-digit Name01 .. Name78; "{K}" is every customer kind name.
struct Group {
  int Columns, Rows;
  // One string of words separated by spaces. The compiler joins adjacent literals with nothing
  // between them, so every piece except a group's last must end in a space; otherwise the names on
  // either side of the break fuse into one.
  std::string_view Names;
};

// Order matters: rows are created group by group and word by word, so if two groups yield the same
// name, the earlier group decides its grid.
constexpr Group kGroups[] = {
    {2, 1,
     "WideScreenBorder TrophyCountry{1..6} TrophyCustomer1 TrophyCustomer2 TrophyFlower1 TrophyFlower2 "
     "TrophyMoney1 TrophyMoney2 Souvenir AccompanyItem MovieEffect WorldMapCity{1..6} WorldMapCityShine "
     "WorldMapPanel Shop_US_3 Shop_US_5 Shop_France_3 Shop_France_5 Shop_Netherlands_3 Shop_Netherlands_5 "
     "Shop_Denmark_3 Shop_Denmark_5 Shop_Japan_3 Shop_Japan_5 Shop_NewZealand_3 Shop_NewZealand_5 "
     "BoutiquePopInfoA TutorialBalloon HelpPageDot CasheerStar ManagerStandby Casheer LCDTV CityLight "
     "BoutiqueShoppersCircle CityClouds City1Effect1 City2Effect1 City2Effect2 City4Effect1 City5Effect1 City5Effect2 "
     "City6Effect1 LevelWinMedal AccssThoughtBalloon PlusOneBigHeart Clipart001 Clipart002 Clipart005 "
     "Clipart023 Clipart026 Clipart029 Clipart039 Clipart058 Clipart070 Clipart075 Clipart076 Clipart077 "
     "Clipart078 Clipart079 Clipart080 Clipart092 Clipart098 FlowerField{1..6} CustHeadLarge{1..17} "
     "CustHandsLargeA{1..17} CustHandsLargeB{1..17} {K}_Head {K}_Body Vase{01..78} FlowerSetSC{01..91} "
     "VaseSC{01..78}"},
    {1, 3,
     "MenuEyes PlayButton OptionsButton HelpButton TrophiesButton QuitButton ChangePlayerLink CreditsButton "
     "MainBGTopTiming{1..6} MainBGCar3 ShopFinishedButton MainGameMenuButton InGameResumeButton "
     "InGameOptionsButton InGameHelpButton InGameToMenuButton SkipTutorialButton FieldButtonSeed "
     "FieldButtonWater FieldButtonHarvest Gardener_Eyes ComboText StripEyes1 StripEyes2 SkipLink "
     "WindowYesButton WindowNoButton WindowDoneButton TutorialInfoOK MapToMenuButton MapGoButton "
     "BoutiqueStar "
     "CityVictoryEyes NextLink HelpPrevButton HelpNextButton OfficeBoy_Eyes VaseAsst_Eyes FlowerAsst_Eyes "
     "AccessoriesAsst_Eyes ManagerEyes LevelWinEyes"},
    {3, 1,
     "ScreenDustEffect SpotFlowerContent{1..3} ShopUpgTagArrow FieldToolSeed FieldToolWater FieldToolHarvest "
     "GardenerHead GardenerToolSeed GardenerToolWater Gardener_Shop AccompanyItemInUse DustParticle "
     "WorldMapDots WorldMapTransports WorldMapWaves BoutiqueSalesScore_BlurJ BoutiqueSalesScore_BlurR "
     "ConstructionBuild ConstructionCrane BoutiquePopInfoB Season_Leaf CityVictorySmallFlowers ModelHeart "
     "VaseAsst_Idle FlowerAsst_Idle AccessoriesAsst_Idle WalkDustEffect ManagerActivateFront "
     "ManagerActivateBack ZeppelinDustEffect City4Effect2 City5Effect3 Clipart025 Clipart030 Flower{01..36}"},
    {1, 4,
     "CheckBoxSound CheckBoxMusic CheckBoxFullScreen CheckBoxWideScreenBorders CheckBoxTutorial "
     "NameListNewButton NameListDeleteButton MainBGCar1 MainBGCar2 ShopBuyButton InGameRestartButton "
     "WindowOKButton WindowCancelButton CityToMapButton CityStartButton CityObjectiveLines"},
    {4, 1,
     "MenuButterfly1 MenuButterfly2 VolumeMinusButton VolumePlusButton DrinkDispenserContent MagazineTable "
     "TutorialArrow BouquetRainParticle BoostFlowParticle LevelDotSilver LevelDotGold City6Effect2 "
     "CustBody{1..17} CustHead{1..17} {K}_BodyLow"},
    {6, 1,
     "SpotVaseCover DrinkDispenser VaseAsst_Turn1 VaseAsst_Turn2 FlowerAsst_Turn1 FlowerAsst_Turn2 "
     "AccessoriesAsst_Turn1 AccessoriesAsst_Turn2 FragranceSpray"},
    {1, 2,
     "LoadingBarText SpotEntry ShopUpgPopInfoParts StoryBGMask BoutiqueSalesText CityBusinessRunningText "
     "CutSceneBGStrip"},
    {5, 1,
     "SouvenirTable OfficeBoy_WalkFront_Tray OfficeBoy_WalkBack OfficeBoy_WalkBack_Tray JazzRadio "
     "BouquetRain "
     "LevelDot"},
    {7, 1,
     "SpotChair SpotVase SpotFlower SpotAccessories OfficeBoy_WalkFront ButterflyCage CityRivalryPhoto"},
    {8, 1, "{K}_Limbs"},
    {1, 5,
     "CutSceneBalloonNormal_S CutSceneBalloonNormal_M CutSceneBalloonNormal_L CutSceneBalloonThought_S "
     "CutSceneBalloonThought_M CutSceneBalloonThought_L"},
    {6, 4, "CityCar{1..5} ClickIcons_Leaf"},
    {10, 1,
     "ComboNumber BoutiqueSalesScoreJ BoutiqueSalesScoreR ManagerWalkSide ManagerWalkSide_Tray DayNumber"},
    {1, 8, "BrokenHeart_Red BrokenHeart_Blue CityZeppelin CustomerPraise"},
    {11, 1, "VaseAsst_Act FlowerAsst_Act AccessoriesAsst_Act ManagerActionBack"},
    {12, 1, "ManagerWalkFront ManagerWalkFront_Tray ManagerWalkBack ManagerWalkBack_Tray"},
    {9, 1, "GardenerStandUp ProcessingClock SpotOrder"},
    {1, 6, "CityTitle CityVictoryText CityWinText"},
    {4, 2, "CageButterflies CirclingHeart"},
    {17, 1, "BoutiqueShoppers BoutiqueShoppersL"},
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

// Accepts plain decimal digits only: no sign, no blanks and no overflow check. Leading zeros do no
// harm ("01" gives 1), and an empty string gives 0.
int ParseInt(std::string_view s) {
  int value = 0;
  for (char c : s) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

TSpriteTileCount::TSpriteTileCount()
    : TSpriteTileCount(std::span<const std::string_view>(kCustomerKindNames)) {}

// The kind names are copied into the rows, so the span needs to stay valid only during this call.
// An empty span simply yields no rows for the "{K}" words.
TSpriteTileCount::TSpriteTileCount(std::span<const std::string_view> customerKindNames) {
  for (const Group& group : kGroups) {
    std::string_view rest = group.Names;
    while (!rest.empty()) {
      const size_t end = rest.find(' ');
      const std::string_view word = rest.substr(0, end);
      // The last word has no space after it. Without the npos case, end + 1 would wrap to 0, rest
      // would stay the same and the loop would never finish.
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
      if (word.empty()) continue;

      // Must come before the search for '{' below, which would take "{K}" for a number range. The
      // marker is recognised only at the start of a word; the text after its three characters is
      // appended to each kind name.
      if (word.starts_with("{K}")) {
        for (std::string_view kind : customerKindNames)
          Add(std::string(kind).append(word.substr(3)), group.Columns, group.Rows);
        continue;
      }
      const size_t open = word.find('{');
      if (open == std::string_view::npos) {
        Add(std::string(word), group.Columns, group.Rows);
        continue;
      }
      const std::string_view prefix = word.substr(0, open);
      // The text between the braces: in "Vase{01..78}" the braces are at 4 and 11, so 6
      // characters, "01..78", are taken. Anything after the closing brace would be ignored, so a
      // range must end its word.
      const std::string_view range = word.substr(open + 1, word.find('}') - open - 1);
      const size_t dots = range.find("..");
      const std::string_view first = range.substr(0, dots);
      const int from = ParseInt(first), to = ParseInt(range.substr(dots + 2));
      // A leading zero in the first bound sets the padding: "01" gives two digits, so Vase01 to
      // Vase78, while "1" gives a minimum width of one, so CustHead1 to CustHead17 without
      // padding.
      const int digits = first.size() > 1 && first[0] == '0' ? static_cast<int>(first.size()) : 1;
      // Both bounds are included; a range whose first number exceeds its last adds nothing.
      for (int n = from; n <= to; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%0*d", digits, n);
        Add(std::string(prefix).append(number), group.Columns, group.Rows);
      }
    }
  }
}

// The name is copied into rows_ before it is moved into the map. The map stores an index rather
// than a pointer, because rows_ reallocates as it grows.
void TSpriteTileCount::Add(std::string name, int columns, int rows) {
  rows_.push_back({name, columns, rows});
  firstRow_.try_emplace(std::move(name), rows_.size() - 1);  // a later duplicate never replaces the first
}

// The map's transparent hash and comparison let it search with the string_view directly, without
// building a temporary string. The match is exact, including case.
std::pair<int, int> TSpriteTileCount::TileCountOf(std::string_view name) const {
  const auto it = firstRow_.find(name);
  if (it == firstRow_.end()) return {1, 1};
  const TSpriteTileCountRow& row = rows_[it->second];
  return {row.Columns, row.Rows};
}

}  // namespace karvo
