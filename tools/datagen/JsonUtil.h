#pragma once
// Small helpers for reading the content sources strictly: every value is range-checked
// and every unknown key is an error, with messages that name the file, record and field.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace datagen {

using json = nlohmann::ordered_json;

struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where a value sits, for messages: "levels.json: city 2 level 4: DayLength".
struct Where {
  std::string file;
  std::string record;
  std::string Field(const std::string& field) const { return file + ": " + record + ": " + field; }
  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw ContentError(Field(field) + ": " + what);
  }
};

// Rejects keys of `obj` that are not listed; keys starting with '_' are notes or raw
// byte fields and are checked by whoever reads them.
void CheckKeys(const json& obj, std::initializer_list<const char*> allowed, const Where& at);

const json& RequireObject(const json& v, const Where& at, const std::string& field);
const json& RequireArray(const json& v, const Where& at, const std::string& field);

// An integer field in [lo, hi]; `def` when the key is missing.
int64_t GetInt(const json& obj, const char* key, int64_t lo, int64_t hi, int64_t def, const Where& at);
bool GetBool(const json& obj, const char* key, bool def, const Where& at);
// A finite number, or {"bits": "<16 hex digits>"} for a value JSON cannot hold.
double GetDouble(const json& obj, const char* key, double lo, double hi, double def, const Where& at);
json DoubleToJson(double v);

std::string ToHex(std::span<const uint8_t> bytes);
std::vector<uint8_t> FromHex(const std::string& hex, std::size_t size, const Where& at,
                             const std::string& field);

// The "_unused" field: the record's unused bytes, written only when one is not zero.
void PutUnused(json& obj, std::initializer_list<std::span<const uint8_t>> parts, const char* key = "_unused");
void GetUnused(const json& obj, std::initializer_list<std::span<uint8_t>> parts, const Where& at,
               const char* key = "_unused");

std::string FileText(const std::string& path);
json ParseFile(const std::string& path);
// Writes through a temporary file and a rename, so a failed build leaves no half file.
void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
void WriteTextAtomic(const std::string& path, const std::string& text);

}  // namespace datagen
