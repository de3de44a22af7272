#pragma once
// The figures of a benchmark run: named numbers gathered by the scene runs, printed as one JSON
// object (--json) or as a readable table. Runs add keys; nothing else needs to change.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace karvo::bench {

struct BenchOptions {
  int WarmupFrames = 20;
  int Frames = 300;       // measured frames per scene run
  int Repetitions = 5;    // interleaved repetitions of timed runs; the median is reported
  int FloorTicks = 2000;  // ticks of the busy floor on the null surface
  bool Present = true;    // blit and swap like the game does
  std::string PeerFolder = KARVO_BENCH_PEER_DIR;  // the peer's Lua scripts
};

class BenchReport {
 public:
  void Set(std::string_view key, double value, std::string_view unit = {});
  void Set(std::string_view key, std::string_view value);
  // A figure that cannot be measured here: null, and "<key>_reason" says why.
  void SetNull(std::string_view key, std::string_view reason);
  const nlohmann::ordered_json& Json() const { return json_; }
  std::string Text() const;

 private:
  nlohmann::ordered_json json_ = nlohmann::ordered_json::object();
  std::vector<std::pair<std::string, std::string>> units_;
};

// A scene run measured headless on the real renderer.
struct SceneRun {
  const char* Name;
  std::function<void(const BenchOptions&, BenchReport&)> Run;
};
const std::vector<SceneRun>& SceneRuns();

}  // namespace karvo::bench
