// karvo-bench --summarize FILE...: min, median and max of every figure over several runs' JSON
// objects (one per file, or one per line), printed as one JSON object of [min, median, max].
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace karvo::bench {

int Summarize(const std::vector<std::string>& files) {
  std::map<std::string, std::vector<double>> figures;
  std::vector<std::string> order;
  int runs = 0;
  for (const std::string& file : files) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] != '{') continue;
      const auto run = nlohmann::ordered_json::parse(line, nullptr, false);
      if (run.is_discarded()) continue;
      ++runs;
      for (const auto& [key, value] : run.items()) {
        if (!value.is_number()) continue;
        if (!figures.count(key)) order.push_back(key);
        figures[key].push_back(value.get<double>());
      }
    }
  }
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["runs"] = runs;
  for (const std::string& key : order) {
    std::vector<double> v = figures[key];
    std::sort(v.begin(), v.end());
    const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    out[key] = {v.front(), median, v.back()};
  }
  std::printf("%s\n", out.dump().c_str());
  return runs > 0 ? 0 : 1;
}

}  // namespace karvo::bench
