// karvo-bench: the renderer's benchmarks.
//   karvo-bench [--json] [--frames N] [--no-present] [--runs NAME,...]  headless scene runs
//   karvo-bench --micro [Google Benchmark options]                       the micro cases
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchReport.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: karvo-bench [--json] [--frames N] [--no-present] [--runs NAME,...]\n"
               "       karvo-bench --micro [benchmark options]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace karvo::bench;
  // Headless unless told otherwise; never override a driver the caller chose.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);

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
  bool json = false;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--json") {
      json = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      options.Frames = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--no-present") {
      options.Present = false;
    } else if (arg == "--runs" && i + 1 < argc) {
      only = "," + std::string(argv[++i]) + ",";
    } else {
      return Usage();
    }
  }

  BenchReport report;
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
