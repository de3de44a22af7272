/*
 * Runs the conversion between the JSON sources and the binary tables in both directions. Build
 * parses all four sources into memory and then writes the tables, passing the flower sets on to
 * the small-bouquet reader. Dump recognises a table by file name or byte count and hands the
 * decoded record to the matching ToJson function. FormatJson lays out such a document through the
 * recursive Format, which asks Flat at each value whether it fits on one line.
 */
#include "Datagen.h"

#include <algorithm>
#include <cctype>

#include "FlowerSetsJson.h"
#include "LeavesJson.h"
#include "LevelsJson.h"
#include "common/BinaryIO.h"

namespace datagen {

namespace fs = std::filesystem;

void Build(const fs::path& contentDir, const fs::path& outDir) {
  const auto levelsPath = (contentDir / kLevelsSource).string();
  const auto setsPath = (contentDir / kFlowerSetsSource).string();
  const auto scPath = (contentDir / kFlowerSetsSCSource).string();
  const auto levels = LevelsFromJson(ParseFile(levelsPath), kLevelsSource);
  const auto sets = FlowerSetsFromJson(ParseFile(setsPath), kFlowerSetsSource);
  // Needs the finished flower sets, because missing ids and sizes are filled in from them, so
  // flowersets.json must be parsed first.
  const auto small = FlowerSetsSCFromJson(ParseFile(scPath), kFlowerSetsSCSource, *sets);
  const auto leaves = LeavesFromJson(ParseFile((contentDir / kLeavesSource).string()), kLeavesSource);

  // Reached only when every source has parsed, so a ContentError leaves outDir untouched.
  fs::create_directories(outDir);
  WriteFileAtomic((outDir / "Levels.dat").string(), karvo::WriteLevelTable(levels));
  WriteFileAtomic((outDir / "FlowerSets.dat").string(), karvo::WriteFlowerSetTable(*sets));
  WriteFileAtomic((outDir / "FlowerSetsSC.dat").string(), karvo::WriteFlowerSetSCTable(*small));
  WriteFileAtomic((outDir / "Leaves.dat").string(), karvo::WriteLeaves(leaves));
}

json Dump(const fs::path& file) {
  const std::vector<uint8_t> bytes = karvo::ReadWholeFile(file.string());
  std::string name = file.filename().string();
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII names.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name == "leaves.dat") return LeavesToJson(karvo::ReadLeaves(bytes));
  // A name containing ".dat" is not matched by size here. A level table called backup.dat passes
  // on and is caught by the last size test instead.
  if (name == "levels.dat" ||
      (name.find(".dat") == std::string::npos && bytes.size() == karvo::kLevelsFileSize))
    return LevelsToJson(karvo::ReadLevelTable(bytes));
  if (name == "flowersetssc.dat" || bytes.size() == karvo::kFlowerSetsSCFileSize) {
    auto table = std::make_unique<karvo::TFlowerSetSCTable>();
    karvo::ReadFlowerSetSCTable(bytes, *table);
    return FlowerSetsSCToJson(*table);
  }
  if (name == "flowersets.dat" || bytes.size() == karvo::kFlowerSetsFileSize) {
    auto table = std::make_unique<karvo::TFlowerSetTable>();
    karvo::ReadFlowerSetTable(bytes, *table);
    return FlowerSetsToJson(*table);
  }
  if (bytes.size() == karvo::TLeavesRec::kSize) return LeavesToJson(karvo::ReadLeaves(bytes));
  if (bytes.size() == karvo::kLevelsFileSize) return LevelsToJson(karvo::ReadLevelTable(bytes));
  throw ContentError(
      file.string() +
      ": not a table datagen knows (Levels.dat, FlowerSets.dat, FlowerSetsSC.dat, Leaves.dat)");
}

namespace {

// True for values printed on one line: scalars, lists of scalars, and objects whose
// values are all scalars.
bool Flat(const json& v) {
  // The limit counts the compact text, without the spaces Format adds after commas: 49 single
  // digits take 99 characters and stay on one line, 50 take 101 and are split.
  if (v.is_array())
    return v.dump().size() <= 100 &&
           std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_primitive(); });
  if (v.is_object()) {
    // A flat list is accepted as a member too, but a nested object never is, not even an empty
    // one.
    for (const auto& [k, e] : v.items())
      if (!e.is_primitive() && !(e.is_array() && Flat(e))) return false;
    return v.size() <= 16;
  }
  return true;
}

// Appends v at the current position. The caller has already written any padding and key before it,
// and adds the comma or line break after it.
void Format(const json& v, int indent, std::string& out) {
  if (Flat(v)) {
    if (v.is_array() && !v.empty()) {
      out += "[";
      for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + v[i].dump();
      out += "]";
    } else if (v.is_object() && !v.empty()) {
      out += "{";
      std::size_t i = 0;
      for (const auto& [k, e] : v.items()) {
        out += (i++ ? ", " : "") + json(k).dump() + ": ";
        // Members of a flat object are flat themselves, so this call stays on the same line.
        Format(e, indent, out);
      }
      out += "}";
    } else {
      // Scalars end up here, and so do [] and {}.
      out += v.dump();
    }
    return;
  }
  const std::string pad(indent + 2, ' ');
  if (v.is_array()) {
    out += "[\n";
    for (std::size_t i = 0; i < v.size(); ++i) {
      out += pad;
      Format(v[i], indent + 2, out);
      out += i + 1 < v.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + "]";
    return;
  }
  out += "{\n";
  std::size_t i = 0;
  for (const auto& [k, e] : v.items()) {
    out += pad + json(k).dump() + ": ";
    Format(e, indent + 2, out);
    // i is raised before the test, so it counts the members written and the last one gets no
    // comma, which JSON forbids.
    out += ++i < v.size() ? ",\n" : "\n";
  }
  out += std::string(indent, ' ') + "}";
}

}  // namespace

std::string FormatJson(const json& doc) {
  std::string out;
  Format(doc, 0, out);
  out += "\n";
  return out;
}

}  // namespace datagen
