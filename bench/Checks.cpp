// karvo-bench --check NAME: the cheap properties of the renderer and the floor that CI keeps,
// each a pass or fail with the figures that decided it.
//   draw-calls  every scene's frame (BenchScenes) goes out in exactly one draw call per run of
//               equal (texture, blend, filter) in painter's order; the busy floor's in at most a
//               tenth of its quads as well
//   golden      the busy floor frame, batched and one call per quad, is the same picture
//   allocations no scene's frames allocate (the busy floor's on the null surface over 500 ticks)
#include <cstdio>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BenchScenes.h"
#include "FloorStage.h"
#include "platform/GlGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "shell/FormMain.h"

namespace karvo::bench {

int CountStateRuns(const std::vector<TSubmittedQuad>& quads, const TOmegaImageList& images);

namespace {

int gPassed = 0, gFailed = 0;

bool Report(const char* name, bool ok, const std::string& detail) {
  std::printf("%s %s: %s\n", ok ? "PASS" : "FAIL", name, detail.c_str());
  ++(ok ? gPassed : gFailed);
  return ok;
}

// The frame of the next tick, read back, drawn batched or one call per quad.
TPicture FrameOf(FloorStage& stage, bool oneCallPerQuad) {
  TOmegaScreen& screen = stage.Form().Screen();
  screen.OneCallPerQuad = oneCallPerQuad;
  stage.Tick();
  screen.OneCallPerQuad = false;
  return screen.ReadGamePicture();
}

// The next frame's quads and figures.
struct CountedFrame {
  int DrawCalls = 0, Runs = 0, Drawn = 0;
};
CountedFrame CountFrame(const BenchScene& scene, FloorStage& stage) {
  TOmegaScreen& screen = stage.Form().Screen();
  std::vector<TSubmittedQuad> quads;
  screen.OnQuadSubmitted = [&](const TSubmittedQuad& q) { quads.push_back(q); };
  SceneFrame(scene, stage);
  screen.OnQuadSubmitted = nullptr;
  const TFrameStats& s = screen.LastFrameStats();
  return {s.DrawCalls, CountStateRuns(quads, stage.Form().Images()), s.QuadsSubmitted - s.QuadsSkipped};
}

// Every scene's frames (each frame of a cycle) go out in one draw call per run of equal state;
// the busy floor's in at most a tenth of its quads as well.
bool CheckDrawCalls() {
  bool ok = true;
  TourScenes(true, [&](const BenchScene& scene, FloorStage* stage, const std::string& reason) {
    const std::string name = std::string("draw-calls ") + scene.Name;
    if (!stage) {
      ok = Report(name.c_str(), false, reason) && ok;
      return;
    }
    auto* gl = static_cast<GlGraphicsDevice*>(stage->Form().Screen().Device());
    gl->SetRasterize(false);  // counting needs no pixels
    const int warmup = scene.TicksLimit > 0 ? 5 : 20;
    for (int i = 0; i < warmup; ++i) SceneFrame(scene, *stage);
    int wrong = 0;
    CountedFrame first;
    for (int f = 0; f < scene.DumpFrames; ++f) {
      const CountedFrame c = CountFrame(scene, *stage);
      if (f == 0) first = c;
      wrong += c.DrawCalls != c.Runs;
    }
    bool sceneOk = wrong == 0;
    std::string detail = std::to_string(first.DrawCalls) + " draw calls, " + std::to_string(first.Runs) +
                         " runs of equal state, " + std::to_string(first.Drawn) + " quads";
    if (scene.DumpFrames > 1)
      detail += " in the first of " + std::to_string(scene.DumpFrames) + " frames, " + std::to_string(wrong) +
                " frames with calls other than runs";
    if (std::string(scene.Name) == "floor") {
      sceneOk = sceneOk && first.DrawCalls * 10 <= first.Drawn && stage->ActiveCustomers() >= 15;
      detail += ", " + std::to_string(stage->ActiveCustomers()) + " customers";
    }
    ok = Report(name.c_str(), sceneOk, detail) && ok;
  });
  return ok;
}

// The frame of tick 30 of a fresh busy floor, drawn batched or one call per quad. The floor
// replays exactly from its seed, so both runs reach the same frame.
TPicture GoldenFrame(bool oneCallPerQuad) {
  FloorStage stage(true);
  auto* gl = static_cast<GlGraphicsDevice*>(stage.Form().Screen().Device());
  gl->PresentToWindow = false;
  gl->SetRasterize(true);
  for (int i = 0; i < 30; ++i) {
    stage.KeepBusy();
    stage.Tick();
  }
  return FrameOf(stage, oneCallPerQuad);
}

bool CheckGolden() {
  const TPicture batched = GoldenFrame(false), single = GoldenFrame(true);
  if (batched.Empty() || batched.Rgba.size() != single.Rgba.size())
    return Report("golden", false, "the frames could not be read back");
  int differing = 0, largest = 0;
  for (size_t i = 0; i < batched.Rgba.size(); i += 4) {
    int m = 0;
    for (int c = 0; c < 4; ++c) m = std::max(m, std::abs(batched.Rgba[i + c] - single.Rgba[i + c]));
    differing += m > 0;
    largest = std::max(largest, m);
  }
  return Report(
      "golden", differing == 0,
      std::to_string(differing) + " pixels differ, largest channel difference " + std::to_string(largest));
}

// No scene's frames allocate, the busy floor's ticks on the null surface included.
bool CheckAllocations() {
  bool ok = true;
  TourScenes(false, [&](const BenchScene& scene, FloorStage* stage, const std::string& reason) {
    const std::string name = std::string("allocations ") + scene.Name;
    if (!stage) {
      ok = Report(name.c_str(), false, reason) && ok;
      return;
    }
    const bool floor = std::string(scene.Name) == "floor";
    const int warmup = floor ? 0 : 5;
    const int ticks = floor ? 500 : scene.TicksLimit > 0 ? scene.TicksLimit - warmup - 1 : 100;
    for (int i = 0; i < warmup; ++i) SceneFrame(scene, *stage);
    const long long before = AllocationsSoFar();
    for (int i = 0; i < ticks; ++i) SceneFrame(scene, *stage);
    const long long made = AllocationsSoFar() - before;
    std::string detail = std::to_string(made) + " allocations in " + std::to_string(ticks) + " ticks";
    bool sceneOk = made == 0;
    if (floor) {
      sceneOk = sceneOk && stage->ActiveCustomers() >= 15;
      detail += ", " + std::to_string(stage->ActiveCustomers()) + " customers";
    }
    ok = Report(name.c_str(), sceneOk, detail) && ok;
  });
  return ok;
}

}  // namespace

int RunCheck(const std::string& name) {
  bool ok = false;
  if (name == "draw-calls") {
    ok = CheckDrawCalls();
  } else if (name == "golden") {
    ok = CheckGolden();
  } else if (name == "allocations") {
    ok = CheckAllocations();
  } else {
    std::fprintf(stderr, "karvo-bench: unknown check \"%s\" (draw-calls, golden, allocations)\n",
                 name.c_str());
    return 2;
  }
  std::printf("%d passed, %d failed\n", gPassed, gFailed);
  return ok ? 0 : 1;
}

}  // namespace karvo::bench
