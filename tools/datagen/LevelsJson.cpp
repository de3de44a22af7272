/*
 * Converts between the JSON list of levels and the level table. LevelsFromJson walks the list by
 * index, checks each entry against the city and level that index implies, and overwrites the
 * defaults of a fresh record with the fields given. ReadWeights and ReadPool handle the list and
 * digit-string fields and leave their target alone when the key is missing. LevelsToJson writes
 * the same keys back, with PoolToJson falling back to raw hex for pools that plain text cannot
 * carry.
 */
#include "LevelsJson.h"

#include <cmath>

#include "common/records/PoolDraws.h"

namespace datagen {
namespace {

using karvo::TLevelRec;
using karvo::TRawShortString;

// The list must have exactly N entries, as each position stands for one fixed kind or class.
template <std::size_t N>
void ReadWeights(const json& obj, const char* key, std::array<uint8_t, N>& out, const Where& at) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  RequireArray(*it, at, key);
  if (it->size() != N)
    at.Fail(key, "must list " + std::to_string(N) + " weights, lists " + std::to_string(it->size()));
  // Summed as int so the limit can be tested: 200 + 56 gives 256 and is refused, where a byte
  // would wrap to 0.
  int total = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const json& w = (*it)[i];
    if (!w.is_number_integer() || w.get<int>() < 0 || w.get<int>() > 255)
      at.Fail(std::string(key) + "[" + std::to_string(i + 1) + "]", "must be a weight 0..255");
    out[i] = static_cast<uint8_t>(w.get<int>());
    total += out[i];
  }
  if (total > 255)
    at.Fail(key, "weights add up to " + std::to_string(total) + "; the draw pool holds only 255 entries");
}

// A digit pool: a plain string of digits in [lo, hi], or {"raw": hex} for a field kept
// byte for byte (a dump of a file whose field is not a clean string).
void ReadPool(const json& obj, const char* key, char lo, char hi, TRawShortString<karvo::kPoolCapacity>& out,
              const Where& at) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (it->is_object()) {
    CheckKeys(*it, {"raw"}, at);
    // Takes the whole stored field, not just its text, so an invalid length or leftover bytes
    // after the text come back unchanged. The digit limits are not applied to this form.
    auto bytes = FromHex(it->value("raw", std::string()), out.kSize, at, key);
    karvo::ByteReader r(bytes);
    out.Read(r);
    return;
  }
  if (!it->is_string()) at.Fail(key, "must be a string of digits");
  const std::string s = it->get<std::string>();
  // An empty string is an error; to keep the default pool, leave the key out.
  if (s.empty() || s.size() > karvo::kPoolCapacity)
    at.Fail(key, "must hold 1.." + std::to_string(karvo::kPoolCapacity) + " digits");
  for (char c : s)
    if (c < lo || c > hi)
      at.Fail(key, std::string("may hold only the digits ") + lo + ".." + hi + ", holds '" + c + "'");
  out.Assign(s);
}

// Gives plain text only if the length is valid, the tail is clean and every character is printable
// ASCII. Other bytes might not be valid UTF-8, on which nlohmann's dump() throws.
json PoolToJson(const TRawShortString<karvo::kPoolCapacity>& pool) {
  bool clean = pool.LengthValid() && pool.TailClean();
  for (char c : pool.Text()) clean &= c >= 0x20 && c < 0x7f;
  if (clean) return pool.Text();
  karvo::ByteWriter w;
  pool.Write(w);
  return json{{"raw", ToHex(w.Bytes())}};
}

}  // namespace

karvo::TLevelTable LevelsFromJson(const json& doc, const std::string& fileName) {
  Where top{fileName, "document"};
  RequireObject(doc, top, "document");
  CheckKeys(doc, {"levels"}, top);
  if (!doc.contains("levels")) top.Fail("levels", "missing");
  const json& list = RequireArray(doc["levels"], top, "levels");
  // The count must match exactly because an entry's position decides which level it is; a level
  // cannot be skipped.
  if (list.size() != karvo::kLevelRecCount)
    top.Fail("levels", "must list " + std::to_string(karvo::kLevelRecCount) + " levels, lists " +
                           std::to_string(list.size()));
  karvo::TLevelTable table;
  for (int i = 0; i < karvo::kLevelRecCount; ++i) {
    // With ten levels to a city, i = 13 gives city 13 / 10 + 1 = 2 and level 13 % 10 + 1 = 4,
    // reported as entry 14.
    const int city = i / karvo::kLevelsPerCity + 1, level = i % karvo::kLevelsPerCity + 1;
    Where at{fileName, "city " + std::to_string(city) + " level " + std::to_string(level) + " (entry " +
                           std::to_string(i + 1) + ")"};
    const json& o = RequireObject(list[i], at, "entry");
    // "_unused" is not listed because CheckKeys lets keys with a leading underscore through;
    // GetUnused reads it below.
    CheckKeys(o,
              {"city", "level", "NormalGoal", "ExpertGoal", "RivalFactor", "DayLength", "FlowerConcept",
               "ArrivalInterval", "PatienceWeights", "ModelKindWeights", "NewModelKind", "FlowerClickPool",
               "AccessoryCountPool", "RivalryScale"},
              at);
    // Both keys are optional and default to the expected position. They are only compared, not
    // stored, so moving an entry without renumbering it is caught here.
    if (GetInt(o, "city", 1, 6, city, at) != city || GetInt(o, "level", 1, 10, level, at) != level)
      at.Fail("city/level", "levels must be listed city by city, level 1 to 10");
    TLevelRec& r = table[i];
    // Passing the record's current value as the default means a missing key keeps what a fresh
    // TLevelRec holds. Most fields below do the same.
    r.NormalGoal = static_cast<int32_t>(GetInt(o, "NormalGoal", 0, 10'000'000, r.NormalGoal, at));
    r.ExpertGoal = static_cast<int32_t>(GetInt(o, "ExpertGoal", 0, 10'000'000, r.ExpertGoal, at));
    // Compares the final values, defaults included, so raising NormalGoal alone can fail here.
    // Equal goals are accepted.
    if (r.ExpertGoal < r.NormalGoal) at.Fail("ExpertGoal", "is below NormalGoal");
    r.RivalFactor = GetDouble(o, "RivalFactor", 0.0, 10.0, r.RivalFactor, at);
    r.DayLength = static_cast<int32_t>(GetInt(o, "DayLength", 1, 3600, r.DayLength, at));
    r.FlowerConcept = static_cast<uint8_t>(GetInt(o, "FlowerConcept", 0, 1, r.FlowerConcept, at));
    r.ArrivalInterval =
        static_cast<int32_t>(GetInt(o, "ArrivalInterval", 30, 600'000, r.ArrivalInterval, at));
    ReadWeights(o, "PatienceWeights", r.PatienceWeights, at);
    ReadWeights(o, "ModelKindWeights", r.ModelKindWeights, at);
    r.NewModelKind = static_cast<uint8_t>(GetInt(o, "NewModelKind", 0, karvo::kModelKindCount, 0, at));
    // Must follow the reading of ModelKindWeights. Kinds count from 1 and 0 means none, so kind 3
    // looks at ModelKindWeights[2], and the test for 0 keeps the index from going below the array.
    if (r.NewModelKind != 0 && r.ModelKindWeights[r.NewModelKind - 1] == 0)
      at.Fail("NewModelKind", "introduces kind " + std::to_string(r.NewModelKind) + " but its weight is 0");
    // Adding a limit to '0' gives its digit character, 3 becoming '3'. This works only while the
    // limits are single digits, as each character of a pool is one entry.
    ReadPool(o, "FlowerClickPool", '0' + karvo::kMinFlowerClicks, '0' + karvo::kMaxFlowerClicks,
             r.FlowerClickPool, at);
    ReadPool(o, "AccessoryCountPool", '0' + karvo::kMinAccessoryCount, '0' + karvo::kMaxAccessoryCount,
             r.AccessoryCountPool, at);
    r.RivalryScale = static_cast<int32_t>(GetInt(o, "RivalryScale", 1, 100'000'000, r.RivalryScale, at));
    GetUnused(o, {r.Padding21}, at);
  }
  return table;
}

// Checks no ranges: the dump shows what the table holds, even values that LevelsFromJson would
// refuse.
json LevelsToJson(const karvo::TLevelTable& table) {
  json list = json::array();
  for (int i = 0; i < karvo::kLevelRecCount; ++i) {
    const TLevelRec& r = table[i];
    // The json type here is ordered_json, so keys are printed in the order they are assigned
    // below.
    json o = json::object();
    o["city"] = i / karvo::kLevelsPerCity + 1;
    o["level"] = i % karvo::kLevelsPerCity + 1;
    o["NormalGoal"] = r.NormalGoal;
    o["ExpertGoal"] = r.ExpertGoal;
    // A plain number when JSON can hold the value, otherwise the bits form that GetDouble reads
    // back.
    o["RivalFactor"] = DoubleToJson(r.RivalFactor);
    o["DayLength"] = r.DayLength;
    o["FlowerConcept"] = r.FlowerConcept;
    o["ArrivalInterval"] = r.ArrivalInterval;
    o["PatienceWeights"] = r.PatienceWeights;
    o["ModelKindWeights"] = r.ModelKindWeights;
    o["NewModelKind"] = r.NewModelKind;
    o["FlowerClickPool"] = PoolToJson(r.FlowerClickPool);
    o["AccessoryCountPool"] = PoolToJson(r.AccessoryCountPool);
    o["RivalryScale"] = r.RivalryScale;
    PutUnused(o, {r.Padding21});
    list.push_back(std::move(o));
  }
  return json{{"levels", std::move(list)}};
}

}  // namespace datagen
