// Mistakes in the sources stop the build with a message naming file, record and field.
#include <gtest/gtest.h>

#include <filesystem>

#include "Datagen.h"
#include "FlowerSetsJson.h"
#include "LevelsJson.h"

namespace datagen {
namespace {

// The path is fixed when the test is compiled, so the shipped sources are found from whatever
// folder the test runs in. The tests damage parsed copies in memory and leave these files as they
// are.
const std::filesystem::path kContent = std::filesystem::path(KARVO_SOURCE_DIR) / "content";

json Source(const char* name) { return ParseFile((kContent / name).string()); }

// Each call parses the source afresh, so one damage cannot leak into the next case. A source that
// is accepted gives "(no error)", which contains none of the wanted messages and so fails the
// case. An exception other than ContentError is not caught here and fails the test by itself.
std::string LevelsError(const std::function<void(json&)>& damage) {
  json doc = Source(kLevelsSource);
  damage(doc);
  try {
    LevelsFromJson(doc, kLevelsSource);
  } catch (const ContentError& e) {
    return e.what();
  }
  return "(no error)";
}

std::string SetsError(const std::function<void(json&)>& damage) {
  json doc = Source(kFlowerSetsSource);
  damage(doc);
  try {
    FlowerSetsFromJson(doc, kFlowerSetsSource);
  } catch (const ContentError& e) {
    return e.what();
  }
  return "(no error)";
}

// The damage uses indexes from 0 while the messages count from 1, with ten levels to a city: index
// 12 is entry 13, city 2 level 3, and index 59 is entry 60, city 6 level 10.
TEST(DatagenValidation, LevelMistakesAreNamed) {
  struct Case {
    std::function<void(json&)> damage;
    std::string message;
  } cases[] = {
      {[](json& d) { d["levels"][0]["ModelKindWeights"][0] = 250; },
       "levels.json: city 1 level 1 (entry 1): ModelKindWeights: weights add up to"},
      {[](json& d) { d["levels"][12]["FlowerClickPool"] = "15"; },
       "city 2 level 3 (entry 13): FlowerClickPool: may hold only the digits 2..4"},
      {[](json& d) { d["levels"][59]["AccessoryCountPool"] = ""; },
       "city 6 level 10 (entry 60): AccessoryCountPool"},
      {[](json& d) { d["levels"][3]["DayLenght"] = 90; },
       "city 1 level 4 (entry 4): DayLenght: unknown field"},
      {[](json& d) { d["levels"][5]["ExpertGoal"] = 10; },
       "city 1 level 6 (entry 6): ExpertGoal: is below NormalGoal"},
      {[](json& d) { d["levels"][1]["NewModelKind"] = 17; },
       "city 1 level 2 (entry 2): NewModelKind: introduces kind 17 but its weight is 0"},
      {[](json& d) { d["levels"][1]["level"] = 3; }, "city 1 level 2 (entry 2): city/level"},
      {[](json& d) { d["levels"].erase(59); }, "levels.json: document: levels: must list 60 levels"},
      {[](json& d) { d["levels"][9]["DayLength"] = "long"; },
       "city 1 level 10 (entry 10): DayLength: must be a whole"},
  };
  for (const auto& c : cases) {
    const std::string got = LevelsError(c.damage);
    // The wanted text is searched for inside the message, so a case may leave out the file name at
    // the front or the wording at the end.
    EXPECT_NE(got.find(c.message), std::string::npos) << "got: " << got << "\nwanted: " << c.message;
  }
}

TEST(DatagenValidation, FlowerSetMistakesAreNamed) {
  struct Case {
    std::function<void(json&)> damage;
    std::string message;
  } cases[] = {
      {[](json& d) { d["sets"][2]["parts"][1]["picture"] = "Flower37"; },
       "flowersets.json: set 3: parts entry 2: picture: \"Flower37\": the game has Flower01..Flower36"},
      {[](json& d) { d["sets"][2]["parts"][1]["picture"] = "Petal01"; }, "set 3: parts entry 2: picture"},
      {[](json& d) { d["sets"][0]["vases"][0]["vase"] = 79; }, "set 1: vases entry 1: vase: must be 0..78"},
      {[](json& d) { d["sets"][0]["accessories"][0]["accessory"] = 108; },
       "set 1: accessories entry 1: accessory"},
      {[](json& d) { d["sets"][0]["steps"][0]["icon"] = "Vase"; }, "set 1: steps entry 1: icon"},
      {[](json& d) {
         // The whole step is replaced, so the case does not depend on which icon the shipped step
         // has.
         d["sets"][0]["steps"][2] = {{"icon", "Leaf"}, {"frame", 25}};
       },
       "set 1: steps entry 3: frame"},
      {[](json& d) { d["sets"][1]["set"] = 1; }, "sets must be listed in ascending order"},
      {[](json& d) { d["sets"][0]["parts"][0].erase("group"); }, "set 1: parts entry 1: group: missing"},
  };
  for (const auto& c : cases) {
    const std::string got = SetsError(c.damage);
    EXPECT_NE(got.find(c.message), std::string::npos) << "got: " << got << "\nwanted: " << c.message;
  }
}

TEST(DatagenValidation, SmallBouquetsMustListEntriesInTheCatalogueOrder) {
  const auto sets = FlowerSetsFromJson(Source(kFlowerSetsSource), kFlowerSetsSource);
  json doc = Source(kFlowerSetsSCSource);
  // The id put in belongs to the same set, but to its second vase, so it is the position that must
  // be refused. This needs the first two vases of set 1 to have different ids.
  doc["sets"][0]["vases"][0]["vase"] = (*sets)[0].Vases[1].VaseId;
  try {
    FlowerSetsSCFromJson(doc, kFlowerSetsSCSource, *sets);
    // Reached when the parser throws nothing; otherwise the catch block checks the message.
    FAIL() << "a vase out of order was accepted";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("flowersets_sc.json: set 1: vases entry 1: vase"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace datagen
