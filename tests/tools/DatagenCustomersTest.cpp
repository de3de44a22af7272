// The customers' tuning: the floor is compiled with what content/customers.json says, an edit
// of the source reaches the compiled table and nothing else, and mistakes name the file,
// record and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

#include "CustomersJson.h"
#include "floor/ModelKinds.h"

namespace datagen {
namespace {

// Checks customer tuning from two sides: the tables compiled into the floor against the shipped
// source, and the converter against a small document built in memory. The first test parses the
// real file and compares it with the compiled profiles, kinds and slot records. The other two
// start from a fresh fixture for each case, change one thing, and look either at the generated C++
// text line by line or at the error thrown. Records are numbered from 1 but stored from 0, so an
// index in the code is one less than the number in a message.
const std::filesystem::path kContent = std::filesystem::path(KARVO_SOURCE_DIR) / "content";

// The floor's fields beside datagen's, in kKindFields' order.
constexpr int karvo::TModelKindTuning::*kFloorFields[] = {
    &karvo::TModelKindTuning::StartHearts,
    &karvo::TModelKindTuning::VaseChance,
    &karvo::TModelKindTuning::FlowerChance,
    &karvo::TModelKindTuning::AccessoriesChance,
    &karvo::TModelKindTuning::ExtraWishChance,
    &karvo::TModelKindTuning::DrinkWeight,
    &karvo::TModelKindTuning::MagazineWeight,
    &karvo::TModelKindTuning::MaxAccompanyItems,
    &karvo::TModelKindTuning::MaxAccompanyItemsRaised,
    &karvo::TModelKindTuning::MaxAccompanyItemsRaisedOdds,
    &karvo::TModelKindTuning::SecondItemOdds,
    &karvo::TModelKindTuning::MaxDrinks,
    &karvo::TModelKindTuning::MaxMagazines};
// Only the number of fields is checked here. The two lists are paired by index, so a field added
// to one must be added at the same place in the other, or the test compares unrelated fields.
static_assert(std::size(kFloorFields) == std::size(kKindFields));

// Rebuilding the program after editing the source is part of what this test demands: the expected
// values are read at run time, while the other side was fixed when the floor was compiled.
TEST(DatagenCustomers, TheFloorIsCompiledWithTheSource) {
  const TCustomerTuning source =
      CustomersFromJson(ParseFile((kContent / kCustomersSource).string()), kCustomersSource);
  for (int p = 1; p <= karvo::kPatienceProfileCount; ++p) {
    SCOPED_TRACE("profile " + std::to_string(p));
    EXPECT_EQ(karvo::kPatienceProfiles[p - 1].RatingScale, source.Profiles[p - 1].RatingScale);
    EXPECT_EQ(karvo::kPatienceProfiles[p - 1].HeartInterval, source.Profiles[p - 1].HeartInterval);
  }
  for (int k = 1; k <= karvo::kModelKindCount; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    const TKindTuning& want = source.Kinds[k - 1];
    const karvo::TModelKindTuning& got = karvo::ModelKindTuning(k);
    EXPECT_EQ(got.Male, want.Male);
    EXPECT_EQ(karvo::IsMaleModelKind(k), want.Male);
    for (std::size_t f = 0; f < std::size(kKindFields); ++f)
      EXPECT_EQ(got.*kFloorFields[f], want.*kKindFields[f].Member) << kKindFields[f].Name;
    // The record a customer slot starts from carries them on.
    const karvo::TModelKindRec rec = karvo::DefaultModelKind(k);
    // Eleven of the thirteen tuning fields are compared here; the two MaxAccompanyItemsRaised
    // fields are not among them. A failure prints only the index, so field 8 means SecondItemOdds.
    const int recFields[] = {rec.StartHearts,     rec.VaseChance,  rec.FlowerChance,   rec.AccessoriesChance,
                             rec.ExtraWishChance, rec.DrinkWeight, rec.MagazineWeight, rec.MaxAccompanyItems,
                             rec.SecondItemOdds,  rec.MaxDrinks,   rec.MaxMagazines};
    // Must keep the same order and length as recFields, because the loop below pairs the two
    // arrays by position.
    const int wantFields[] = {want.StartHearts,       want.VaseChance,        want.FlowerChance,
                              want.AccessoriesChance, want.ExtraWishChance,   want.DrinkWeight,
                              want.MagazineWeight,    want.MaxAccompanyItems, want.SecondItemOdds,
                              want.MaxDrinks,         want.MaxMagazines};
    for (std::size_t f = 0; f < std::size(recFields); ++f)
      EXPECT_EQ(recFields[f], wantFields[f]) << "field " << f;
  }
}

// A small source: profile p waits 10000 + p ms, odd kinds are female.
json Fixture() {
  json doc = json::object();
  doc["patienceProfiles"] = json::array();
  // The rating cycles through 4, 5, 3, which stays in the accepted range 3..5, and each interval
  // is unique. Profile 3 gets 3 and 10003, profile 12 gets 3 and 10012; the expected fragments
  // below rely on these values.
  for (int p = 1; p <= karvo::kPatienceProfileCount; ++p)
    doc["patienceProfiles"].push_back(
        {{"profile", p}, {"RatingScale", 3 + p % 3}, {"HeartInterval", 10000 + p}});
  // The kinds below give only their number and voice, so every other value comes from here. That
  // lets one edited default reach all the kinds.
  doc["kindDefaults"] = {{"StartHearts", 3},
                         {"VaseChance", 10},
                         {"FlowerChance", 10},
                         {"AccessoriesChance", 9},
                         {"ExtraWishChance", 8},
                         {"DrinkWeight", 5},
                         {"MagazineWeight", 4},
                         {"MaxAccompanyItems", 1},
                         {"MaxAccompanyItemsRaised", 2},
                         {"MaxAccompanyItemsRaisedOdds", 5},
                         {"SecondItemOdds", 2},
                         {"MaxDrinks", 1},
                         {"MaxMagazines", 1}};
  doc["kinds"] = json::array();
  // Kind 5 is female and kind 6 male, so the voice case below, which makes kind 6 female, is a
  // real change.
  for (int k = 1; k <= karvo::kModelKindCount; ++k)
    doc["kinds"].push_back({{"kind", k}, {"Voice", k % 2 ? "female" : "male"}});
  return doc;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A newline at the end of the text adds no empty last line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The rows "// kind <from>" .. "// kind 17".
std::vector<std::string> KindRows(int from) {
  std::vector<std::string> rows;
  for (int k = from; k <= karvo::kModelKindCount; ++k) rows.push_back("// kind " + std::to_string(k));
  return rows;
}

TEST(DatagenCustomers, AnEditChangesOnlyItsRowsOfTheCompiledTable) {
  // The baseline is generated once and uses the same source name as the edited versions, so only
  // the edit can make lines differ.
  const std::vector<std::string> before = Lines(CustomersToCpp(CustomersFromJson(Fixture(), "fixture")));
  struct Case {
    const char* what;
    std::function<void(json&)> edit;
    std::string fragment;           // found in every changed line
    std::vector<std::string> rows;  // the rows that change ("// profile 3", "// kind 5")
  } cases[] = {
      {"a profile's patience",
       [](json& d) { d["patienceProfiles"][2]["HeartInterval"] = 12345; },
       ".RatingScale = 3, .HeartInterval = 12345}",
       {"// profile 3"}},
      {"a profile's rating",
       [](json& d) { d["patienceProfiles"][11]["RatingScale"] = 5; },
       ".RatingScale = 5, .HeartInterval = 10012}",
       {"// profile 12"}},
      {"one kind's own value",
       [](json& d) { d["kinds"][4]["DrinkWeight"] = 0; },
       ".DrinkWeight = 0,",
       {"// kind 5"}},
      {"one kind's voice",
       [](json& d) { d["kinds"][5]["Voice"] = "female"; },
       "{.Male = false,",
       {"// kind 6"}},
      {"a default every kind takes", [](json& d) { d["kindDefaults"]["StartHearts"] = 4; },
       ".StartHearts = 4,", KindRows(1)},
      {"a default one kind overrides",
       [](json& d) {
         // The default drops from 10 to 7 while kind 1 gets its own 10. Its resulting value is
         // what it was before, so its row must stay the same and only kinds 2 and up change.
         d["kindDefaults"]["VaseChance"] = 7;
         d["kinds"][0]["VaseChance"] = 10;
       },
       ".VaseChance = 7,", KindRows(2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    json doc = Fixture();
    c.edit(doc);
    const std::vector<std::string> after = Lines(CustomersToCpp(CustomersFromJson(doc, "fixture")));
    // Stops the test here if the line counts differ, since the loop indexes both lists with the
    // same i.
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (after[i] == before[i]) continue;
      EXPECT_NE(after[i].find(c.fragment), std::string::npos) << after[i];
      // Keeps the trailing comment that labels the row, such as "// kind 5". A changed line
      // without one makes rfind return npos and substr throw, which also fails the test.
      changed.push_back(after[i].substr(after[i].rfind("// ")));
    }
    // Compares the whole list in order, so a missing row fails as well as an extra one.
    EXPECT_EQ(changed, c.rows);
  }
}

TEST(DatagenCustomers, MistakesAreNamed) {
  // Messages name a record by its place in the list, not by the number it claims: the second
  // profile relabelled 3 is reported as profile 2.
  struct Case {
    std::function<void(json&)> damage;
    // Matched as a part of the error text, so an entry may leave out the file name or the ending.
    std::string message;
  } cases[] = {
      {[](json& d) { d["patienceProfiles"][2]["HeartInterval"] = 0; },
       "customers.json: profile 3: HeartInterval: must be 1000..600000, is 0"},
      {[](json& d) { d["patienceProfiles"][4]["RatingScale"] = 6; },
       "customers.json: profile 5: RatingScale: must be 3..5"},
      {[](json& d) { d["patienceProfiles"][1].erase("HeartInterval"); },
       "customers.json: profile 2: HeartInterval: missing"},
      {[](json& d) { d["patienceProfiles"][1]["profile"] = 3; },
       "profile 2: profile: profiles must be listed in order"},
      {[](json& d) { d["patienceProfiles"].erase(11); },
       "customers.json: document: patienceProfiles: must list 12 profiles, lists 11"},
      {[](json& d) { d["kindDefaults"].erase("VaseChance"); },
       "customers.json: kind defaults: VaseChance: missing"},
      {[](json& d) { d["kindDefaults"]["ExtraWishChance"] = 11; },
       "customers.json: kind defaults: ExtraWishChance: must be 0..10, is 11"},
      {[](json& d) { d["kindDefaults"]["SecondItemOdds"] = 0; },
       "kind defaults: SecondItemOdds: must be 1..1000, is 0"},
      {[](json& d) { d["kindDefaults"]["Voice"] = "male"; }, "kind defaults: Voice: unknown field"},
      {[](json& d) { d["kinds"][4]["Voice"] = "alto"; },
       "customers.json: kind 5: Voice: must be \"female\" or \"male\", is \"alto\""},
      {[](json& d) { d["kinds"][6].erase("Voice"); }, "customers.json: kind 7: Voice: missing"},
      {[](json& d) { d["kinds"][7]["VaseChanse"] = 3; }, "customers.json: kind 8: VaseChanse: unknown field"},
      {[](json& d) { d["kinds"][16]["StartHearts"] = 6; },
       "customers.json: kind 17: StartHearts: must be 1..5, is 6"},
      {[](json& d) { d["kinds"][16]["MaxDrinks"] = "one"; },
       "customers.json: kind 17: MaxDrinks: must be a whole"},
      {[](json& d) { d["kinds"][2]["kind"] = 4; },
       "customers.json: kind 3: kind: kinds must be listed in order"},
      {[](json& d) { d["kinds"] = "many"; }, "customers.json: document: kinds: must be a list"},
      {[](json& d) { d["kinds"][3] = 4; }, "customers.json: kind 4: entry: must be an object"},
      {[](json& d) { d["customers"] = json::array(); }, "customers.json: document: customers: unknown field"},
  };
  for (const auto& c : cases) {
    // A new document for each case keeps one mistake from hiding the next.
    json doc = Fixture();
    c.damage(doc);
    // Stays in place when the damaged document is accepted, so the check below fails and says so.
    std::string got = "(no error)";
    try {
      CustomersFromJson(doc, kCustomersSource);
    } catch (const ContentError& e) {
      got = e.what();
    }
    EXPECT_NE(got.find(c.message), std::string::npos) << "got: " << got << "\nwanted: " << c.message;
  }
}

}  // namespace
}  // namespace datagen
