// karvo-bench --check NAME: the cheap properties of the renderer and the floor that CI keeps,
// each a pass or fail with the figures that decided it.
//   draw-calls  the busy floor frame goes out in exactly one draw call per run of equal
//               (texture, blend, filter) in painter's order, and in at most a tenth of its quads
//   golden      the busy floor frame, batched and one call per quad, is the same picture
//   allocations the busy floor's ticks allocate nothing
#include <cstdio>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "FloorStage.h"
#include "platform/GlGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "shell/FormMain.h"

namespace karvo::bench {

int CountStateRuns(const std::vector<TSubmittedQuad>& quads, const TOmegaImageList& images);

namespace {

bool Report(const char* name, bool ok, const std::string& detail) {
  std::printf("%s %s: %s\n", ok ? "PASS" : "FAIL", name, detail.c_str());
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

bool CheckDrawCalls() {
  FloorStage stage(true);
  auto* gl = static_cast<GlGraphicsDevice*>(stage.Form().Screen().Device());
  gl->PresentToWindow = false;
  gl->SetRasterize(false);  // counting needs no pixels
  for (int i = 0; i < 20; ++i) {
    stage.KeepBusy();
    stage.Tick();
  }
  TOmegaScreen& screen = stage.Form().Screen();
  std::vector<TSubmittedQuad> quads;
  screen.OnQuadSubmitted = [&](const TSubmittedQuad& q) { quads.push_back(q); };
  stage.Tick();
  screen.OnQuadSubmitted = nullptr;
  const TFrameStats& s = screen.LastFrameStats();
  const int drawn = s.QuadsSubmitted - s.QuadsSkipped;
  const int runs = CountStateRuns(quads, stage.Form().Images());
  const bool ok = s.DrawCalls == runs && s.DrawCalls * 10 <= drawn && stage.ActiveCustomers() >= 15;
  return Report("draw-calls", ok,
                std::to_string(s.DrawCalls) + " draw calls, " + std::to_string(runs) +
                    " runs of equal state, " + std::to_string(drawn) + " quads, " +
                    std::to_string(stage.ActiveCustomers()) + " customers");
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

bool CheckAllocations() {
  FloorStage stage(false);
  const int ticks = 500;
  const long long before = AllocationsSoFar();
  for (int i = 0; i < ticks; ++i) {
    stage.KeepBusy();
    stage.Tick();
  }
  const long long made = AllocationsSoFar() - before;
  return Report("allocations", made == 0 && stage.ActiveCustomers() >= 15,
                std::to_string(made) + " allocations in " + std::to_string(ticks) + " ticks, " +
                    std::to_string(stage.ActiveCustomers()) + " customers");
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
  std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
  return ok ? 0 : 1;
}

}  // namespace karvo::bench
