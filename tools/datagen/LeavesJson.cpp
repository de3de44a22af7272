/*
 * Converts between the JSON list of leaf paths and the fixed-size leaf record. LeavesFromJson
 * fills paths by list position, from checked points or, through PathFromRaw, from raw bytes.
 * LeavesToJson asks Clean which of the two forms can carry a path without loss. The bounds in
 * OnScreen and the byte order of the raw form therefore have to agree between reading and writing.
 */
#include "LeavesJson.h"

#include <string>

namespace datagen {
namespace {

using karvo::kLeafPathCount;
using karvo::kLeafPathPoints;
using karvo::TLeafPath;
using karvo::TLeafPoint;

// Each point is two 4-byte integers, so 400 points make 3200 bytes.
constexpr std::size_t kPathBytes = kLeafPathPoints * 8;

// Must accept the same range as the check in LeavesFromJson, or a dump could list points that a
// build refuses. The last valid point is [1023, 767].
bool OnScreen(const TLeafPoint& p) {
  return p.X >= 0 && p.X < kLeafScreenWidth && p.Y >= 0 && p.Y < kLeafScreenHeight;
}

// A path the source form holds exactly: on-screen points, then nothing but ends.
bool Clean(const TLeafPath& path) {
  const int length = karvo::LeafPathLength(path);
  for (int i = 0; i < kLeafPathPoints; ++i) {
    // Slots after the length must equal a default point, because the points form does not mention
    // them and any other value would be lost.
    if (i < length ? !OnScreen(path[i]) : path[i] != TLeafPoint{}) return false;
  }
  return true;
}

// Reads X before Y, as LeavesToJson writes them, and skips the screen check so that off-screen
// points can be restored.
TLeafPath PathFromRaw(const std::string& hex, const Where& at) {
  const auto bytes = FromHex(hex, kPathBytes, at, "raw");
  karvo::ByteReader r(bytes);
  TLeafPath path;
  for (auto& p : path) {
    p.X = r.I32();
    p.Y = r.I32();
  }
  return path;
}

}  // namespace

karvo::TLeavesRec LeavesFromJson(const json& doc, const std::string& fileName) {
  Where top{fileName, "document"};
  RequireObject(doc, top, "document");
  CheckKeys(doc, {"paths"}, top);
  if (!doc.contains("paths")) top.Fail("paths", "missing");
  const json& list = RequireArray(doc["paths"], top, "paths");
  // Checked before the loop, which uses i directly as an index into rec.Paths.
  if (list.size() > static_cast<std::size_t>(kLeafPathCount))
    top.Fail("paths", "may list at most " + std::to_string(kLeafPathCount) + " paths, lists " +
                          std::to_string(list.size()));
  karvo::TLeavesRec rec;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Where at{fileName, "path " + std::to_string(i + 1)};
    const json& o = RequireObject(list[i], at, "entry");
    CheckKeys(o, {"points", "raw"}, at);
    if (o.contains("raw")) {
      if (o.contains("points")) at.Fail("raw", "a path gives either points or raw bytes");
      if (!o["raw"].is_string()) at.Fail("raw", "must be a string of hex digits");
      rec.Paths[i] = PathFromRaw(o["raw"].get<std::string>(), at);
      continue;
    }
    // An empty path between others must be written as {"points": []}; a bare {} is an error.
    if (!o.contains("points")) at.Fail("points", "missing");
    const json& points = RequireArray(o["points"], at, "points");
    if (points.size() > static_cast<std::size_t>(kLeafPathPoints))
      at.Fail("points", "may list at most " + std::to_string(kLeafPathPoints) + " points, lists " +
                            std::to_string(points.size()));
    for (std::size_t k = 0; k < points.size(); ++k) {
      const std::string field = "points[" + std::to_string(k + 1) + "]";
      const json& p = points[k];
      if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() || !p[1].is_number_integer())
        at.Fail(field, "must be a point [x, y] of whole numbers");
      // Read as 64 bits so the range check sees the full number: 4294967296 cut to 32 bits would
      // become 0 and pass as on screen.
      const int64_t x = p[0].get<int64_t>(), y = p[1].get<int64_t>();
      if (x < 0 || x >= kLeafScreenWidth || y < 0 || y >= kLeafScreenHeight)
        at.Fail(field, "[" + std::to_string(x) + ", " + std::to_string(y) + "] is off the " +
                           std::to_string(kLeafScreenWidth) + " x " + std::to_string(kLeafScreenHeight) +
                           " screen");
      rec.Paths[i][k] = TLeafPoint{static_cast<int32_t>(x), static_cast<int32_t>(y)};
    }
  }
  return rec;
}

json LeavesToJson(const karvo::TLeavesRec& rec) {
  // Trailing empty paths are left out, as the sources leave them out.
  int count = kLeafPathCount;
  while (count > 0 && rec.Paths[count - 1] == TLeafPath{}) --count;
  json list = json::array();
  // Empty paths before the last used one keep their entry, since position identifies a path: with
  // only paths 1 and 3 in use, three entries are written.
  for (int i = 0; i < count; ++i) {
    const TLeafPath& path = rec.Paths[i];
    if (!Clean(path)) {
      karvo::ByteWriter w;
      for (const auto& p : path) {
        w.I32(p.X);
        w.I32(p.Y);
      }
      list.push_back(json{{"raw", ToHex(w.Bytes())}});
      continue;
    }
    json points = json::array();
    for (int k = 0; k < karvo::LeafPathLength(path); ++k)
      points.push_back(json::array({path[k].X, path[k].Y}));
    // nlohmann turns a braced list of pairs that start with a string into an object, here one with
    // the single key "points".
    list.push_back(json{{"points", std::move(points)}});
  }
  return json{{"paths", std::move(list)}};
}

}  // namespace datagen
