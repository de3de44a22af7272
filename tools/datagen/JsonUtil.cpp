/*
 * Reads checked values from JSON, packs raw bytes as hex and moves whole files to and from disk.
 * The readers report a bad value through at.Fail and rely on it not returning, since the code
 * after it assumes a valid value. A missing key is not an error for the getters: they hand back
 * the caller's default without checking its range.
 */
#include "JsonUtil.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace datagen {

// Rejects misspelled fields, which the getters would otherwise silently replace by defaults. Keys
// starting with an underscore are let through; they hold notes such as _comment and raw bytes such
// as _work.
void CheckKeys(const json& obj, std::initializer_list<const char*> allowed, const Where& at) {
  for (const auto& [key, value] : obj.items()) {
    if (!key.empty() && key[0] == '_') continue;
    bool known = false;
    for (const char* a : allowed) known |= key == a;
    if (!known) {
      std::string list;
      for (const char* a : allowed) list += std::string(list.empty() ? "" : ", ") + a;
      at.Fail(key, "unknown field (expected one of: " + list + ")");
    }
  }
}

const json& RequireObject(const json& v, const Where& at, const std::string& field) {
  if (!v.is_object()) at.Fail(field, "must be an object");
  return v;
}

const json& RequireArray(const json& v, const Where& at, const std::string& field) {
  if (!v.is_array()) at.Fail(field, "must be a list");
  return v;
}

// Booleans count as 0 or 1, so "mirrored": true works. A number written as 3.0 is refused, because
// the parser stores it as floating point.
int64_t GetInt(const json& obj, const char* key, int64_t lo, int64_t hi, int64_t def, const Where& at) {
  auto it = obj.find(key);
  if (it == obj.end()) return def;
  int64_t v = 0;
  if (it->is_number_integer()) {
    v = it->get<int64_t>();
  } else if (it->is_boolean()) {
    v = it->get<bool>() ? 1 : 0;
  } else {
    at.Fail(key, "must be a whole number");
  }
  if (v < lo || v > hi)
    at.Fail(key, "must be " + std::to_string(lo) + ".." + std::to_string(hi) + ", is " + std::to_string(v));
  return v;
}

bool GetBool(const json& obj, const char* key, bool def, const Where& at) {
  return GetInt(obj, key, 0, 1, def ? 1 : 0, at) != 0;
}

double GetDouble(const json& obj, const char* key, double lo, double hi, double def, const Where& at) {
  auto it = obj.find(key);
  if (it == obj.end()) return def;
  // The form DoubleToJson writes for values JSON numbers can't express. The range is not applied
  // to it, since infinity or NaN would fail.
  if (it->is_object() && it->contains("bits")) {
    auto bytes = FromHex((*it)["bits"].get<std::string>(), 8, at, key);
    uint64_t bits = 0;
    // The first byte is the most significant, so "3ff0000000000000" gives 1.0 whatever the
    // machine's byte order.
    for (int i = 0; i < 8; ++i) bits = bits << 8 | bytes[i];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  if (!it->is_number()) at.Fail(key, "must be a number");
  double v = it->get<double>();
  // Phrased as a negation so that NaN, for which both comparisons are false, is refused as well.
  if (!(v >= lo && v <= hi)) {
    std::ostringstream s;
    s << "must be " << lo << ".." << hi << ", is " << v;
    at.Fail(key, s.str());
  }
  return v;
}

json DoubleToJson(double v) {
  if (std::isfinite(v)) return v;
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  uint8_t be[8];
  // Shifts run 56, 48, down to 0, the order GetDouble expects. Positive infinity becomes
  // "7ff0000000000000".
  for (int i = 0; i < 8; ++i) be[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
  return json{{"bits", ToHex(be)}};
}

std::string ToHex(std::span<const uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (uint8_t b : bytes) {
    s.push_back(digits[b >> 4]);
    s.push_back(digits[b & 15]);
  }
  return s;
}

std::vector<uint8_t> FromHex(const std::string& hex, std::size_t size, const Where& at,
                             const std::string& field) {
  // The exact length is required, so the loop below can index two digits per byte without further
  // checks.
  if (hex.size() != size * 2)
    at.Fail(field,
            "must hold " + std::to_string(size) + " bytes as " + std::to_string(size * 2) + " hex digits");
  auto nibble = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    at.Fail(field, "holds a character that is not a hex digit");
  };
  std::vector<uint8_t> out(size);
  for (std::size_t i = 0; i < size; ++i)
    out[i] = static_cast<uint8_t>(nibble(hex[2 * i]) << 4 | nibble(hex[2 * i + 1]));
  return out;
}

// Joins the pieces in order and writes nothing if all bytes are zero. Otherwise the zeros are kept
// too: {0} and {0, 5} give "000005", so GetUnused can split the string by size.
void PutUnused(json& obj, std::initializer_list<std::span<const uint8_t>> parts, const char* key) {
  std::vector<uint8_t> all;
  bool any = false;
  for (auto p : parts)
    for (uint8_t b : p) {
      all.push_back(b);
      any |= b != 0;
    }
  if (any) obj[key] = ToHex(all);
}

// The pieces must have the order and sizes given to PutUnused. Without the key the target bytes
// keep their values, and bad hex fails before any of them is changed.
void GetUnused(const json& obj, std::initializer_list<std::span<uint8_t>> parts, const Where& at,
               const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (!it->is_string()) at.Fail(key, "must be a hex string");
  std::size_t total = 0;
  for (auto p : parts) total += p.size();
  auto bytes = FromHex(it->get<std::string>(), total, at, key);
  std::size_t i = 0;
  for (auto p : parts)
    for (auto& b : p) b = bytes[i++];
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path + ": cannot open");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

json ParseFile(const std::string& path) {
  try {
    return json::parse(FileText(path));
  } catch (const json::parse_error& e) {
    throw ContentError(path + ": not valid JSON: " + e.what());
  }
}

void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  // The temporary file lies beside the target, so the rename stays within one directory and the
  // old content remains until the new one is written.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw ContentError(path + ": cannot write");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw ContentError(path + ": write failed");
  }
  // Must come after the block above, whose end closes the stream and flushes it. An existing
  // target is replaced.
  std::filesystem::rename(tmp, path);
}

void WriteTextAtomic(const std::string& path, const std::string& text) {
  WriteFileAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace datagen
