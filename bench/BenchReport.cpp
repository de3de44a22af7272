/*
 * Gathers keyed figures into one ordered JSON object and renders that same object as an aligned
 * table. Units are kept in a list of their own, so they show in the table and not in the JSON.
 */
#include "BenchReport.h"

#include <cstdio>

namespace karvo::bench {

void BenchReport::Set(std::string_view key, double value, std::string_view unit) {
  json_[std::string(key)] = value;
  // Setting a key twice replaces its value but adds a second unit entry; Text lets the last one
  // win.
  if (!unit.empty()) units_.emplace_back(key, unit);
}

void BenchReport::Set(std::string_view key, std::string_view value) { json_[std::string(key)] = value; }

void BenchReport::SetNull(std::string_view key, std::string_view reason) {
  json_[std::string(key)] = nullptr;
  json_[std::string(key) + "_reason"] = reason;
}

std::string BenchReport::Text() const {
  std::string out;
  for (const auto& [key, value] : json_.items()) {
    std::string unit;
    for (const auto& [k, u] : units_)
      if (k == key) unit = u;
    char line[256];
    if (value.is_number())
      std::snprintf(line, sizeof line, "%-44s %12.3f %s\n", key.c_str(), value.get<double>(), unit.c_str());
    else
      std::snprintf(line, sizeof line, "%-44s %12s\n", key.c_str(), value.dump().c_str());
    out += line;
  }
  return out;
}

}  // namespace karvo::bench
