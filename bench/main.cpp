// karvo-bench: the game's benchmarks.
//   karvo-bench [--json] [--frames N] [--repetitions N] [--floor-ticks N] [--no-present]
//               [--runs NAME,...] [--cpus N] [--peer-dir DIR]      headless scene runs
//   karvo-bench --micro [Google Benchmark options]                  the micro cases
//   karvo-bench --check draw-calls|golden|allocations               one of CI's cheap checks
//   karvo-bench --summarize FILE...                                 min/median/max over runs
//   karvo-bench --child RUN ARGS...                                 one run's work, for callgrind
//
// The process pins itself (and so every child and the peer) to the first --cpus CPUs it may
// use, default 4, and fixes llvmpipe's rasterizer threads (LP_NUM_THREADS, default one fewer
// than the CPUs) unless the caller set them.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchReport.h"

namespace karvo::bench {
int RunChild(const std::vector<std::string>& args);
int RunCheck(const std::string& name);
int Summarize(const std::vector<std::string>& files);
}  // namespace karvo::bench

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: karvo-bench [--json] [--frames N] [--repetitions N] [--floor-ticks N] [--no-present]\n"
               "                   [--runs NAME,...] [--cpus N] [--peer-dir DIR]\n"
               "       karvo-bench --micro [benchmark options]\n");
  return 2;
}

// Keeps the first `count` CPUs of the allowed set; returns how many remain.
int PinToCpus(int count) {
  cpu_set_t allowed, keep;
  CPU_ZERO(&allowed);
  CPU_ZERO(&keep);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
  int kept = 0;
  for (int c = 0; c < CPU_SETSIZE && kept < count; ++c)
    if (CPU_ISSET(c, &allowed)) {
      CPU_SET(c, &keep);
      ++kept;
    }
  if (kept > 0) sched_setaffinity(0, sizeof keep, &keep);
  return kept;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace karvo::bench;
  // Headless unless told otherwise; never override a driver the caller chose.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);

  if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
      return RunChild(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "karvo-bench: %s\n", e.what());
      return 1;
    }
  }

  if (argc >= 3 && std::strcmp(argv[1], "--summarize") == 0)
    return Summarize(std::vector<std::string>(argv + 2, argv + argc));
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
      return RunCheck(argv[2]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "karvo-bench: %s\n", e.what());
      return 1;
    }
  }

  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--micro") == 0) {
      std::vector<char*> args = {argv[0]};
      for (int j = 1; j < argc; ++j)
        if (j != i) args.push_back(argv[j]);
      int count = static_cast<int>(args.size());
      benchmark::Initialize(&count, args.data());
      benchmark::RunSpecifiedBenchmarks();
      benchmark::Shutdown();
      return 0;
    }

  BenchOptions options;
  int cpus = 4;
  bool json = false;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--json") {
      json = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      options.Frames = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--repetitions" && i + 1 < argc) {
      options.Repetitions = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--floor-ticks" && i + 1 < argc) {
      options.FloorTicks = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--cpus" && i + 1 < argc) {
      cpus = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--peer-dir" && i + 1 < argc) {
      options.PeerFolder = argv[++i];
    } else if (arg == "--no-present") {
      options.Present = false;
    } else if (arg == "--runs" && i + 1 < argc) {
      only = "," + std::string(argv[++i]) + ",";
    } else {
      return Usage();
    }
  }

  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int pinned = PinToCpus(cpus);
  setenv("LP_NUM_THREADS", std::to_string(std::max(1, pinned - 1)).c_str(), 0);

  BenchReport report;
  report.Set("cpus", pinned, "cpus");
  report.Set("lp_num_threads", std::atof(std::getenv("LP_NUM_THREADS")), "threads");
  try {
    for (const SceneRun& run : SceneRuns())
      if (only.empty() || only.find("," + std::string(run.Name) + ",") != std::string::npos)
        run.Run(options, report);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "karvo-bench: %s\n", e.what());
    return 1;
  }
  if (json)
    std::printf("%s\n", report.Json().dump().c_str());
  else
    std::printf("%s", report.Text().c_str());
  return 0;
}
