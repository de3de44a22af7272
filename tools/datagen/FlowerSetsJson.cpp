/*
 * Converts the bouquet catalogue and the small-bouquet table to JSON and back, checking fields and
 * ranges on the way in. Each kind of entry has a writer and a reader, and EntriesToJson and
 * EntriesFromJson apply them to whole arrays and deal with unused slots. Catalogue entries are
 * written as differences from a newly made record and read on top of one, so both directions share
 * the same defaults. Small-bouquet entries default to the catalogue instead, which is why the
 * catalogue must be loaded before them. A Where value carries the file, set and entry into the
 * error messages.
 */
#include "FlowerSetsJson.h"

#include <cstdio>

namespace datagen {
namespace {

using namespace karvo;

// Number ranges the game loads for each picture family; anything outside never draws.
constexpr int kVaseIds = 78;
constexpr int kAccssIds = 107;
// Highest picture number for each kind. Index 0 is a filler, because kinds start at 1: kind 3 is
// Flower, with pictures 01 to 36.
constexpr int kPartNumbers[6] = {0, 1, 13, 36, 22, 9};  // by part kind
// Flower parts alone have several frames; PartFromJson allows other known kinds just frame 1.
constexpr int kFlowerFrames = 3;
// Icon kinds are numbered differently from part kinds: Ornament is 2 here but 5 among the parts,
// so an index for one table must not be used with the other.
constexpr int kIconFrames[4] = {0, 36, 9, 24};  // by icon kind
const char* const kPartWords[6] = {"", "Base", "Stem", "Flower", "Leaf", "Ornament"};
const char* const kIconWords[4] = {"", "Flower", "Ornament", "Leaf"};

// An entry as an unused one is stored: all bytes zero. Entries with a codec of their own
// go through it (their defaults are not zero); the plain ones are zero when value-made.
template <class T>
T ZeroEntry() {
  if constexpr (requires(T t, ByteReader & r) { t.Read(r); }) {
    // One zero buffer per record type, shared by all calls. T::kSize has to cover everything Read
    // takes from it.
    static const std::vector<uint8_t> zeros(T::kSize);
    ByteReader r(zeros);
    T t;
    t.Read(r);
    return t;
  } else {
    return T{};
  }
}

// For types with a codec this looks at the stored bytes, so a non-zero unused or working byte also
// makes an entry count as used. A newly made vase is not zero either, since its width is 100.
template <class T>
bool IsZero(const T& t) {
  if constexpr (requires(const T c, ByteWriter& w) { c.Write(w); }) {
    ByteWriter w;
    t.Write(w);
    for (uint8_t b : w.Bytes())
      if (b) return false;
    return true;
  } else {
    return t == T{};
  }
}

// Lists entries up to the last non-zero one; zero entries in between become null.
template <class T, std::size_t N, class F>
json EntriesToJson(const std::array<T, N>& entries, F toJson) {
  // One past the last used entry. For A, zero, B, zero it ends as 3 and the result is [A, null,
  // B]. If all entries are zero it stays 0 and the list is empty.
  std::size_t last = 0;
  for (std::size_t i = 0; i < N; ++i)
    if (!IsZero(entries[i])) last = i + 1;
  json list = json::array();
  for (std::size_t i = 0; i < last; ++i)
    list.push_back(IsZero(entries[i]) ? json(nullptr) : toJson(entries[i]));
  return list;
}

// Fills an array from the list under key, calling fromJson for each entry that is not null. The
// index passed on counts from 0, while messages count from 1.
template <class T, std::size_t N, class F>
void EntriesFromJson(const json& obj, const char* key, std::array<T, N>& out, const Where& at, F fromJson) {
  // Clearing everything first gives a missing key, a short list and a null entry the same meaning:
  // unused, all bytes zero.
  for (auto& e : out) e = ZeroEntry<T>();
  auto it = obj.find(key);
  if (it == obj.end()) return;
  RequireArray(*it, at, key);
  // Checked before the loop, as out has no slot for entry N + 1.
  if (it->size() > N)
    at.Fail(key, "lists " + std::to_string(it->size()) + " entries, at most " + std::to_string(N));
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& e = (*it)[i];
    if (e.is_null()) continue;
    Where entryAt{at.file, at.record + ": " + key + " entry " + std::to_string(i + 1)};
    RequireObject(e, entryAt, "entry");
    fromJson(e, out[i], entryAt, i);
  }
}

// Taking both values as int64_t lets byte and 32-bit fields share one function, and makes byte
// fields appear as numbers.
void PutIfNot(json& o, const char* key, int64_t v, int64_t def) {
  if (v != def) o[key] = v;
}

// ---- vases ---------------------------------------------------------------------------

json VaseToJson(const TFlowerSetVaseRec& v) {
  json o = json::object();
  o["vase"] = v.VaseId;
  o["x"] = v.X;
  o["y"] = v.Y;
  // The comparison values come from the same constructor that VaseFromJson starts with. An omitted
  // field therefore reads back unchanged, even if the record's defaults are altered later, though
  // existing JSON files would then change meaning.
  const TFlowerSetVaseRec d;
  PutIfNot(o, "backX", v.BackX, d.BackX);
  PutIfNot(o, "backY", v.BackY, d.BackY);
  PutIfNot(o, "width", v.WidthPercent, d.WidthPercent);
  PutIfNot(o, "height", v.HeightPercent, d.HeightPercent);
  PutIfNot(o, "alpha", v.Alpha, d.Alpha);
  PutIfNot(o, "targetAlpha", v.TargetAlpha, d.TargetAlpha);
  PutIfNot(o, "layer", v.Layer, d.Layer);
  // These bytes appear in the JSON only when one of them is non-zero, so that a dump loses nothing
  // from the record.
  PutUnused(o, {v.Unused17, v.Unused37});
  return o;
}

// The unnamed index is not needed here. It is in the signature because EntriesFromJson passes it
// to every entry reader, and the small-bouquet readers do use it.
void VaseFromJson(const json& o, TFlowerSetVaseRec& v, const Where& at, std::size_t) {
  CheckKeys(o, {"vase", "x", "y", "backX", "backY", "width", "height", "alpha", "targetAlpha", "layer"}, at);
  // The entry arrives zeroed, so it must be replaced by a new one before the fields are read.
  // Otherwise an omitted width would become 0 instead of 100.
  v = TFlowerSetVaseRec{};
  if (!o.contains("vase")) at.Fail("vase", "missing");
  v.VaseId = static_cast<uint8_t>(GetInt(o, "vase", 0, kVaseIds, 0, at));
  v.X = static_cast<int32_t>(GetInt(o, "x", -2000, 2000, 0, at));
  v.Y = static_cast<int32_t>(GetInt(o, "y", -2000, 2000, 0, at));
  // The current value serves as the default, so an absent key leaves the field as the constructor
  // set it.
  v.BackX = static_cast<int32_t>(GetInt(o, "backX", -500, 500, v.BackX, at));
  v.BackY = static_cast<int32_t>(GetInt(o, "backY", -500, 500, v.BackY, at));
  v.WidthPercent = static_cast<int32_t>(GetInt(o, "width", 0, 1000, v.WidthPercent, at));
  v.HeightPercent = static_cast<int32_t>(GetInt(o, "height", 0, 1000, v.HeightPercent, at));
  v.Alpha = static_cast<int32_t>(GetInt(o, "alpha", 0, 255, v.Alpha, at));
  v.TargetAlpha = static_cast<int32_t>(GetInt(o, "targetAlpha", 0, 255, v.TargetAlpha, at));
  v.Layer = static_cast<uint8_t>(GetInt(o, "layer", 0, 255, v.Layer, at));
  GetUnused(o, {v.Unused17, v.Unused37}, at);
}

// ---- parts ---------------------------------------------------------------------------

json PartToJson(const TFlowerSetPartRec& p) {
  json o = json::object();
  // A name is used only where two digits can hold the number: kind 3, number 7 gives "Flower07".
  // Other values are written as raw kind and number, which PartFromJson also accepts.
  if (p.Kind >= pkBase && p.Kind <= pkOrnament && p.Number <= 99) {
    o["picture"] = PartPictureName(p.Kind, p.Number);
  } else {
    o["kind"] = p.Kind;
    o["number"] = p.Number;
  }
  const TFlowerSetPartRec d;
  PutIfNot(o, "frame", p.FramePlus1, d.FramePlus1);
  o["x"] = p.X;
  o["y"] = p.Y;
  PutIfNot(o, "width", p.WidthPercent, d.WidthPercent);
  PutIfNot(o, "height", p.HeightPercent, d.HeightPercent);
  PutIfNot(o, "angle", p.Angle, d.Angle);
  PutIfNot(o, "mirrored", p.Mirrored, d.Mirrored);
  PutIfNot(o, "alpha", p.Alpha, d.Alpha);
  PutIfNot(o, "targetAlpha", p.TargetAlpha, d.TargetAlpha);
  // Always written, even when 0, because PartFromJson refuses a part without a group.
  o["group"] = p.BuildGroup;
  PutUnused(o, {p.Unused11, p.Unused25, p.Unused37});
  return o;
}

// Splits a picture name into kind and number. "Leaf05" has the length of "Leaf" plus two, so it
// gives kind 4 and number 5. "Leaf5" and "Leaf005" have the wrong length for every word and reach
// the failure at the end.
void ParsePicture(const std::string& name, TFlowerSetPartRec& p, const Where& at) {
  for (int k = pkBase; k <= pkOrnament; ++k) {
    const std::string word = kPartWords[k];
    // The length test comes first so that both digit positions exist. The casts matter because
    // isdigit is undefined for negative char values.
    if (name.size() == word.size() + 2 && name.compare(0, word.size(), word) == 0 &&
        isdigit(static_cast<unsigned char>(name[word.size()])) &&
        isdigit(static_cast<unsigned char>(name[word.size() + 1]))) {
      p.Kind = static_cast<uint8_t>(k);
      p.Number = static_cast<uint8_t>(std::stoi(name.substr(word.size())));
      // The word matched, so the message can name the valid range. "Stem14" fails here because
      // stems end at 13, and "Stem00" because numbers start at 1.
      if (p.Number < 1 || p.Number > kPartNumbers[k])
        at.Fail("picture",
                "\"" + name + "\": the game has " + word + "01.." + PartPictureName(p.Kind, kPartNumbers[k]));
      return;
    }
  }
  at.Fail("picture", "\"" + name + "\" is not Base, Stem, Flower, Leaf or Ornament followed by two digits");
}

void PartFromJson(const json& o, TFlowerSetPartRec& p, const Where& at, std::size_t) {
  CheckKeys(o,
            {"picture", "kind", "number", "frame", "x", "y", "width", "height", "angle", "mirrored", "alpha",
             "targetAlpha", "group"},
            at);
  p = TFlowerSetPartRec{};
  // A picture name takes precedence: when it is present, kind and number are accepted as keys but
  // not read.
  if (o.contains("picture")) {
    if (!o["picture"].is_string()) at.Fail("picture", "must be a picture name");
    ParsePicture(o["picture"].get<std::string>(), p, at);
  } else {
    // The message names picture, the usual way to give a part, although the raw form lacks its
    // kind. A missing number is read as 0.
    if (!o.contains("kind")) at.Fail("picture", "missing");
    p.Kind = static_cast<uint8_t>(GetInt(o, "kind", 0, 255, 0, at));
    p.Number = static_cast<uint8_t>(GetInt(o, "number", 0, 255, 0, at));
  }
  // Frame limits depend on the kind just read, so this has to follow the picture. A flower accepts
  // 1..3, another known kind accepts 1, and an unknown kind accepts any byte value.
  const bool known = p.Kind >= pkBase && p.Kind <= pkOrnament;
  const int frames = p.Kind == pkFlower ? kFlowerFrames : 1;
  p.FramePlus1 =
      static_cast<uint8_t>(GetInt(o, "frame", known ? 1 : 0, known ? frames : 255, p.FramePlus1, at));
  p.X = static_cast<int32_t>(GetInt(o, "x", -2000, 2000, 0, at));
  p.Y = static_cast<int32_t>(GetInt(o, "y", -2000, 2000, 0, at));
  p.WidthPercent = static_cast<int32_t>(GetInt(o, "width", 0, 1000, p.WidthPercent, at));
  p.HeightPercent = static_cast<int32_t>(GetInt(o, "height", 0, 1000, p.HeightPercent, at));
  p.Angle = static_cast<int32_t>(GetInt(o, "angle", -360, 360, p.Angle, at));
  p.Mirrored = static_cast<uint8_t>(GetInt(o, "mirrored", 0, 1, p.Mirrored, at));
  p.Alpha = static_cast<int32_t>(GetInt(o, "alpha", 0, 255, p.Alpha, at));
  p.TargetAlpha = static_cast<int32_t>(GetInt(o, "targetAlpha", 0, 255, p.TargetAlpha, at));
  // There is no default group, so that a forgotten one is reported instead of putting the part
  // under some click unnoticed.
  if (!o.contains("group")) at.Fail("group", "missing (1..4: the flower click that shows the part)");
  p.BuildGroup = static_cast<uint8_t>(GetInt(o, "group", 0, 4, 0, at));
  GetUnused(o, {p.Unused11, p.Unused25, p.Unused37}, at);
}

// ---- accessories ---------------------------------------------------------------------

json AccssToJson(const TFlowerSetAccssRec& a) {
  json o = json::object();
  o["accessory"] = a.AccssId;
  o["x"] = a.X;
  o["y"] = a.Y;
  const TFlowerSetAccssRec d;
  PutIfNot(o, "width", a.WidthPercent, d.WidthPercent);
  PutIfNot(o, "height", a.HeightPercent, d.HeightPercent);
  PutIfNot(o, "angle", a.Angle, d.Angle);
  PutIfNot(o, "mirrored", a.Mirrored, d.Mirrored);
  PutIfNot(o, "noSway", a.NoSway, d.NoSway);
  PutIfNot(o, "alpha", a.Alpha, d.Alpha);
  PutIfNot(o, "targetAlpha", a.TargetAlpha, d.TargetAlpha);
  PutIfNot(o, "layer", a.Layer, d.Layer);
  PutUnused(o, {a.Unused9, a.Unused26, a.Unused39});
  ByteWriter w;  // the mini-game's working fields, kept as bytes
  a.Write(w);
  // Everything from byte 37 to the end of the stored record is kept as one hex string, and left
  // out when it is all zero.
  PutUnused(o, {std::span(w.Bytes()).subspan(37)}, "_work");
  return o;
}

void AccssFromJson(const json& o, TFlowerSetAccssRec& a, const Where& at, std::size_t) {
  CheckKeys(o,
            {"accessory", "x", "y", "width", "height", "angle", "mirrored", "noSway", "alpha", "targetAlpha",
             "layer"},
            at);
  a = TFlowerSetAccssRec{};
  if (!o.contains("accessory")) at.Fail("accessory", "missing");
  a.AccssId = static_cast<uint8_t>(GetInt(o, "accessory", 0, kAccssIds, 0, at));
  a.X = static_cast<int32_t>(GetInt(o, "x", -2000, 2000, 0, at));
  a.Y = static_cast<int32_t>(GetInt(o, "y", -2000, 2000, 0, at));
  a.WidthPercent = static_cast<int32_t>(GetInt(o, "width", 0, 1000, a.WidthPercent, at));
  a.HeightPercent = static_cast<int32_t>(GetInt(o, "height", 0, 1000, a.HeightPercent, at));
  a.Angle = static_cast<int32_t>(GetInt(o, "angle", -360, 360, a.Angle, at));
  a.Mirrored = static_cast<uint8_t>(GetInt(o, "mirrored", 0, 1, a.Mirrored, at));
  a.NoSway = static_cast<uint8_t>(GetInt(o, "noSway", 0, 1, a.NoSway, at));
  a.Alpha = static_cast<int32_t>(GetInt(o, "alpha", 0, 255, a.Alpha, at));
  a.TargetAlpha = static_cast<int32_t>(GetInt(o, "targetAlpha", 0, 255, a.TargetAlpha, at));
  a.Layer = static_cast<uint8_t>(GetInt(o, "layer", 0, 255, a.Layer, at));
  GetUnused(o, {a.Unused9, a.Unused26, a.Unused39}, at);
  // Must follow the other fields. The record is stored with what has been read so far, its tail is
  // replaced, and the whole is read back. Bytes 0 to 36 pass through unchanged, so the ordinary
  // fields survive.
  if (o.contains("_work")) {
    ByteWriter w;
    a.Write(w);
    std::vector<uint8_t> bytes = w.Take();
    // The span refers to the local vector, so GetUnused writes straight into bytes. The hex string
    // must match the length of the tail exactly.
    GetUnused(o, {std::span(bytes).subspan(37)}, at, "_work");
    ByteReader r(bytes);
    a.Read(r);
  }
}

// ---- steps ---------------------------------------------------------------------------

json StepToJson(const TFlowerStepRec& s) {
  json o = json::object();
  // Unknown kinds are written as numbers, which StepFromJson takes without looking up a word, so
  // they survive a round trip.
  if (s.IconKind >= ikFlower && s.IconKind <= ikLeaf)
    o["icon"] = kIconWords[s.IconKind];
  else
    o["icon"] = s.IconKind;
  o["frame"] = s.IconFramePlus1;
  return o;
}

void StepFromJson(const json& o, TFlowerStepRec& s, const Where& at, std::size_t) {
  CheckKeys(o, {"icon", "frame"}, at);
  s = {};
  // The conditional makes a copy, and binding it to a const reference keeps that copy alive until
  // the function ends. A missing icon becomes null and goes to the numeric branch, where it reads
  // as 0.
  const json& icon = o.contains("icon") ? o["icon"] : json(nullptr);
  if (icon.is_string()) {
    for (int k = ikFlower; k <= ikLeaf; ++k)
      if (icon.get<std::string>() == kIconWords[k]) s.IconKind = static_cast<uint8_t>(k);
    // The record was cleared above, so a kind still at ikNone means that no word matched. The test
    // must come before the kind is used to look up the frame limit.
    if (s.IconKind == ikNone) at.Fail("icon", "must be Flower, Ornament or Leaf");
    // The limit depends on the icon: Ornament allows 1..9 and Leaf 1..24. A named icon without a
    // frame gets 1, while a numeric one gets 0.
    s.IconFramePlus1 = static_cast<uint8_t>(GetInt(o, "frame", 1, kIconFrames[s.IconKind], 1, at));
  } else {
    s.IconKind = static_cast<uint8_t>(GetInt(o, "icon", 0, 255, 0, at));
    s.IconFramePlus1 = static_cast<uint8_t>(GetInt(o, "frame", 0, 255, 0, at));
  }
}

// ---- small bouquets ------------------------------------------------------------------

json SCVaseToJson(const TFlowerSetSCVaseRec& v) {
  // All fields are written out, unlike in the catalogue. On reading, sizes default to the matching
  // catalogue entry, which is not at hand here, so there is nothing to compare with.
  json o = {
      {"vase", v.VaseId}, {"x", v.X}, {"y", v.Y}, {"width", v.WidthPercent}, {"height", v.HeightPercent}};
  PutUnused(o, {v.Unused9});
  return o;
}

json SCAccssToJson(const TFlowerSetSCAccssRec& a) {
  // The JSON library turns a list of pairs that start with a string into an object. Angle and
  // mirroring are written in full for the same reason as the sizes.
  json o = {{"accessory", a.AccssId},
            {"x", a.X},
            {"y", a.Y},
            {"width", a.WidthPercent},
            {"height", a.HeightPercent},
            {"angle", a.Angle},
            {"mirrored", a.Mirrored}};
  PutUnused(o, {a.Unused9, a.Unused25});
  return o;
}

// Reads a set's number and advances previous, which the caller starts at 0 and keeps for the whole
// list. Sets 3, 7 pass, with the gap left unused, while 3, 3 or 7, 3 fail. This way no record is
// filled twice.
int SetNumberOf(const json& o, const Where& at, int& previous) {
  if (!o.contains("set")) at.Fail("set", "missing");
  int n = static_cast<int>(GetInt(o, "set", 1, kFlowerSetCount, 0, at));
  if (n <= previous)
    at.Fail("set", "sets must be listed in ascending order without repeats (set " + std::to_string(n) + ")");
  previous = n;
  return n;
}

}  // namespace

// The precision pads to at least two digits but does not cut longer numbers, so 120 prints as
// three digits. Kinds past Ornament give "?" in place of the word, which keeps the table lookup
// within bounds.
std::string PartPictureName(uint8_t kind, uint8_t number) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%2.2d", kind <= pkOrnament ? kPartWords[kind] : "?", number);
  return buf;
}
std::string VasePictureName(uint8_t id) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "Vase%2.2d", id);
  return buf;
}
// Three digits, as accessory ids go beyond 99; the highest accepted by AccssFromJson is 107.
std::string AccssPictureName(uint8_t id) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "Accss%3.3d", id);
  return buf;
}

std::unique_ptr<TFlowerSetTable> FlowerSetsFromJson(const json& doc, const std::string& fileName) {
  Where top{fileName, "document"};
  RequireObject(doc, top, "document");
  CheckKeys(doc, {"sets"}, top);
  auto table = std::make_unique<TFlowerSetTable>();
  // EntriesFromJson clears the arrays of listed sets again, so this pass matters for the sets the
  // document leaves out. Their new-entry values would otherwise end up in the table.
  for (auto& set : *table) {
    for (auto& v : set.Vases) v = ZeroEntry<TFlowerSetVaseRec>();
    for (auto& p : set.Parts) p = ZeroEntry<TFlowerSetPartRec>();
    for (auto& a : set.Accss) a = ZeroEntry<TFlowerSetAccssRec>();
  }
  if (!doc.contains("sets")) top.Fail("sets", "missing");
  int previous = 0;
  for (const json& o : RequireArray(doc["sets"], top, "sets")) {
    // Placeholder for messages raised before the set's number is known; it is replaced just after
    // SetNumberOf.
    Where at{fileName, "set ?"};
    RequireObject(o, at, "set");
    const int n = SetNumberOf(o, at, previous);
    at.record = "set " + std::to_string(n);
    CheckKeys(o, {"set", "vases", "parts", "accessories", "steps"}, at);
    TFlowerSetRec& set = (*table)[n - 1];
    EntriesFromJson(o, "vases", set.Vases, at, VaseFromJson);
    EntriesFromJson(o, "parts", set.Parts, at, PartFromJson);
    EntriesFromJson(o, "accessories", set.Accss, at, AccssFromJson);
    EntriesFromJson(o, "steps", set.Steps, at, StepFromJson);
  }
  return table;
}

json FlowerSetsToJson(const TFlowerSetTable& table) {
  json sets = json::array();
  for (int n = 1; n <= kFlowerSetCount; ++n) {
    const TFlowerSetRec& set = table[n - 1];
    // A set left out here is read back as all zero, so skipping it loses nothing.
    if (IsZero(set)) continue;
    json o = json::object();
    o["set"] = n;
    o["vases"] = EntriesToJson(set.Vases, VaseToJson);
    o["parts"] = EntriesToJson(set.Parts, PartToJson);
    o["accessories"] = EntriesToJson(set.Accss, AccssToJson);
    o["steps"] = EntriesToJson(set.Steps, StepToJson);
    sets.push_back(std::move(o));
  }
  return json{{"sets", std::move(sets)}};
}

// Reads the small bouquets against an already loaded catalogue. Sets that are not listed keep the
// state of a newly made table.
std::unique_ptr<TFlowerSetSCTable> FlowerSetsSCFromJson(const json& doc, const std::string& fileName,
                                                        const TFlowerSetTable& catalogue) {
  Where top{fileName, "document"};
  RequireObject(doc, top, "document");
  CheckKeys(doc, {"sets"}, top);
  auto table = std::make_unique<TFlowerSetSCTable>();
  if (!doc.contains("sets")) top.Fail("sets", "missing");
  int previous = 0;
  for (const json& o : RequireArray(doc["sets"], top, "sets")) {
    Where at{fileName, "set ?"};
    RequireObject(o, at, "set");
    const int n = SetNumberOf(o, at, previous);
    at.record = "set " + std::to_string(n);
    CheckKeys(o, {"set", "x", "y", "vases", "accessories"}, at);
    TFlowerSetSCRec& rec = (*table)[n - 1];
    const TFlowerSetRec& big = catalogue[n - 1];
    rec.X = static_cast<int32_t>(GetInt(o, "x", -500, 500, 0, at));
    rec.Y = static_cast<int32_t>(GetInt(o, "y", -500, 500, 0, at));
    EntriesFromJson(
        o, "vases", rec.Vases, at,
        [&](const json& e, TFlowerSetSCVaseRec& v, const Where& eat, std::size_t j) {
          CheckKeys(e, {"vase", "x", "y", "width", "height"}, eat);
          // Matching is purely by position: entry j of the small set goes with entry j of the
          // catalogue set. Leaving an unused slot out of one list instead of writing null would
          // shift all later pairs.
          const TFlowerSetVaseRec& b = big.Vases[j];
          // The id is normally omitted and taken from the catalogue. A written id can only confirm
          // it: 9 where the catalogue has 4 is an error, not an override. The wide range leaves
          // the decision to that comparison.
          v.VaseId = static_cast<uint8_t>(GetInt(e, "vase", 0, 255, b.VaseId, eat));
          if (v.VaseId != b.VaseId)
            eat.Fail("vase", "is " + std::to_string(v.VaseId) + " but entry " + std::to_string(j + 1) +
                                 " of the set's vases in the catalogue is " + std::to_string(b.VaseId) +
                                 "; both files must list the vases in the same order");
          v.X = static_cast<int32_t>(GetInt(e, "x", -500, 500, 0, eat));
          v.Y = static_cast<int32_t>(GetInt(e, "y", -500, 500, 0, eat));
          // Sizes may differ from the catalogue but default to it, so a catalogue width of 80
          // gives 80 here. Defaults are not range-checked again.
          v.WidthPercent = static_cast<int32_t>(GetInt(e, "width", 0, 1000, b.WidthPercent, eat));
          v.HeightPercent = static_cast<int32_t>(GetInt(e, "height", 0, 1000, b.HeightPercent, eat));
          GetUnused(e, {v.Unused9}, eat);
        });
    EntriesFromJson(
        o, "accessories", rec.Accss, at,
        [&](const json& e, TFlowerSetSCAccssRec& a, const Where& eat, std::size_t j) {
          CheckKeys(e, {"accessory", "x", "y", "width", "height", "angle", "mirrored"}, eat);
          const TFlowerSetAccssRec& b = big.Accss[j];
          a.AccssId = static_cast<uint8_t>(GetInt(e, "accessory", 0, 255, b.AccssId, eat));
          if (a.AccssId != b.AccssId)
            eat.Fail("accessory", "is " + std::to_string(a.AccssId) + " but entry " + std::to_string(j + 1) +
                                      " of the set's accessories in the catalogue is " +
                                      std::to_string(b.AccssId) +
                                      "; both files must list the accessories in the same order");
          a.X = static_cast<int32_t>(GetInt(e, "x", -500, 500, 0, eat));
          a.Y = static_cast<int32_t>(GetInt(e, "y", -500, 500, 0, eat));
          a.WidthPercent = static_cast<int32_t>(GetInt(e, "width", 0, 1000, b.WidthPercent, eat));
          a.HeightPercent = static_cast<int32_t>(GetInt(e, "height", 0, 1000, b.HeightPercent, eat));
          // Rotation and mirroring follow the catalogue too, so a decoration turned by 30 degrees
          // there is turned by 30 here unless the entry says otherwise.
          a.Angle = static_cast<int32_t>(GetInt(e, "angle", -360, 360, b.Angle, eat));
          a.Mirrored = static_cast<uint8_t>(GetInt(e, "mirrored", 0, 255, b.Mirrored, eat));
          GetUnused(e, {a.Unused9, a.Unused25}, eat);
        });
  }
  return table;
}

json FlowerSetsSCToJson(const TFlowerSetSCTable& table) {
  json sets = json::array();
  for (int n = 1; n <= kFlowerSetCount; ++n) {
    const TFlowerSetSCRec& rec = table[n - 1];
    // Tested on the whole record, so a set with nothing but an offset is still written.
    if (IsZero(rec)) continue;
    json o = json::object();
    o["set"] = n;
    o["x"] = rec.X;
    o["y"] = rec.Y;
    o["vases"] = EntriesToJson(rec.Vases, SCVaseToJson);
    o["accessories"] = EntriesToJson(rec.Accss, SCAccssToJson);
    sets.push_back(std::move(o));
  }
  return json{{"sets", std::move(sets)}};
}

}  // namespace datagen
