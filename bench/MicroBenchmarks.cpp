// Google Benchmark cases: whole frames on the GL renderer, and the CPU side on the null device.
#include <benchmark/benchmark.h>

#include <string>

#include "SpriteScene.h"

namespace karvo::bench {

namespace {

void SpriteFrameGl(benchmark::State& state, bool oneCallPerQuad) {
  std::unique_ptr<BenchStage> stage;
  try {
    stage = std::make_unique<BenchStage>(true);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  stage->Screen.OneCallPerQuad = oneCallPerQuad;
  int frame = 0;
  for (auto _ : state) stage->Frame(frame++);
  stage->Gl->Finish();
  state.counters["draw_calls"] = stage->Screen.LastFrameStats().DrawCalls;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SpriteFrame(benchmark::State& state) { SpriteFrameGl(state, false); }
void BM_SpriteFrameOneCallPerQuad(benchmark::State& state) { SpriteFrameGl(state, true); }
BENCHMARK(BM_SpriteFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpriteFrameOneCallPerQuad)->Unit(benchmark::kMillisecond)->UseRealTime();

// Building, trimming and batching the scene's quads, without a GPU.
void BM_SpriteSubmitNull(benchmark::State& state) {
  BenchStage stage(false);
  int frame = 0;
  for (auto _ : state) stage.Frame(frame++);
  state.SetItemsProcessed(state.iterations() * kSceneSprites);
}
BENCHMARK(BM_SpriteSubmitNull)->Unit(benchmark::kMicrosecond);

// Picture lookup by name with a full game's worth of pictures loaded.
void BM_FindByName(benchmark::State& state) {
  TOmegaImageList list;
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) {
    names.push_back("Picture" + std::to_string(i));
    list.AddBySize(names.back(), 32, 32);
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.Find(names[i]));
    i = (i + 977) % names.size();
  }
}
BENCHMARK(BM_FindByName);

}  // namespace

}  // namespace karvo::bench
