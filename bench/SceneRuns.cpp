// The runs of karvo-bench --json. Each run adds its keys to the report; a figure that cannot be
// measured here is null with a "<key>_reason". Add a run to the table at the end.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "AllocationCount.h"
#include "BenchReport.h"
#include "BenchScenes.h"
#include "Bot.h"
#include "Callgrind.h"
#include "FloorStage.h"
#include "PeerLove.h"
#include "QuadDump.h"
#include "SpriteScene.h"
#include "Subprocess.h"
#include "floor/MainGameScene.h"
#include "platform/GameWindow.h"
#include "shell/AccessoriesMiniGameScene.h"
#include "shell/FlowerMiniGameScene.h"
#include "shell/FormMain.h"
#include "shell/VaseMiniGameScene.h"

namespace karvo::bench {

namespace fs = std::filesystem;

namespace {

// Counts only the time the calling thread spends on a CPU: waiting is left out, and so is work
// done by other threads.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// Works on its own copy, so the caller's values keep their order. An even count averages the
// middle two: 1, 2, 4, 10 gives 3. An empty list gives 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A median with its spread: (max - min) / median in per cent.
void SetMedian(BenchReport& report, const std::string& key, const std::vector<double>& values,
               std::string_view unit) {
  const double median = Median(values);
  report.Set(key, median, unit);
  // One value has no spread, and a zero median cannot be divided by; the spread key is then left
  // out. Values 48, 50 and 53 give (53 - 48) / 50, a spread of 10%.
  if (values.size() > 1 && median > 0) {
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    report.Set(key + "_spread_pct", (*hi - *lo) / median * 100, "%");
  }
}

void SetOrNull(BenchReport& report, const std::string& key, const std::optional<double>& value,
               const std::string& reason, std::string_view unit) {
  if (value) {
    report.Set(key, *value, unit);
  } else {
    report.SetNull(key, reason);
  }
}

// Means over one measured stretch of frames, warm-up excluded.
struct FrameFigures {
  double Fps = 0;
  double CpuMsPerFrame = 0;  // the game thread: building, batching, issuing
  double DrawCallsPerFrame = 0;
  double QuadsDrawnPerFrame = 0;
  double PixelsPerFrame = 0;
};

// Each call builds its own stage, so the batched and the one-call-per-quad runs start from the
// same state and share no warmed-up textures or buffers.
FrameFigures MeasureSprites(const BenchOptions& options, bool oneCallPerQuad) {
  BenchStage stage(true, options.Present);
  stage.Screen.OneCallPerQuad = oneCallPerQuad;
  for (int f = 0; f < options.WarmupFrames; ++f) stage.Frame(f);
  // Work still queued from the warm-up is completed before the clocks start; otherwise the
  // measured frames would pay for it.
  stage.Gl->Finish();
  FrameFigures figures;
  const auto start = std::chrono::steady_clock::now();
  const double cpu0 = ThreadCpuSeconds();
  double calls = 0, quads = 0, pixels = 0;
  for (int f = 0; f < options.Frames; ++f) {
    // Frame numbers carry on where the warm-up stopped, so with 20 warm-up frames the first
    // measured one is frame 20 and the scene does not jump back.
    stage.Frame(options.WarmupFrames + f);
    const TFrameStats& s = stage.Screen.LastFrameStats();
    calls += s.DrawCalls;
    quads += s.QuadsSubmitted - s.QuadsSkipped;
    pixels += s.PixelsRasterized;
  }
  stage.Gl->Finish();  // the last frame's work belongs to the run
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double n = options.Frames;
  figures.Fps = n / seconds;
  figures.CpuMsPerFrame = (ThreadCpuSeconds() - cpu0) * 1000 / n;
  figures.DrawCallsPerFrame = calls / n;
  figures.QuadsDrawnPerFrame = quads / n;
  figures.PixelsPerFrame = pixels / n;
  return figures;
}

// The scene's pictures as PNG files for the peer.
void WriteScenePictures(const std::string& dir) {
  for (int k = 0; k < kScenePictures; ++k) WritePeerPicture(dir, ScenePictureName(k), ScenePicture(k));
}

// Batched, one call per quad and the peer, interleaved so a slow spell of the machine hits all
// three alike; the median of the repetitions.
void RunSprites(const BenchOptions& options, BenchReport& report) {
  const LovePeer peer(options.PeerFolder);
  TempFolder pictures;
  WriteScenePictures(pictures.Path());
  std::vector<double> batched, single, peerFps, cpuBatched, cpuSingle;
  FrameFigures last;
  // Starts as the constructor's reason and is replaced by that of a failed run. It is reported
  // only if no repetition gave a time; a single good one is enough for a figure.
  std::string peerReason = peer.Reason();
  for (int rep = 0; rep < options.Repetitions; ++rep) {
    last = MeasureSprites(options, false);
    batched.push_back(last.Fps);
    cpuBatched.push_back(last.CpuMsPerFrame);
    const FrameFigures s = MeasureSprites(options, true);
    single.push_back(s.Fps);
    cpuSingle.push_back(s.CpuMsPerFrame);
    if (peer.Available()) {
      const PeerFrames p = peer.Run({"sprites", pictures.Path(), std::to_string(options.Frames), "1"});
      if (p.Seconds) {
        peerFps.push_back(p.Frames / *p.Seconds);
      } else {
        peerReason = p.Reason;
      }
    }
  }
  report.Set("sprites_count", kSceneSprites, "sprites");
  SetMedian(report, "sprites_fps", batched, "frames/s");
  SetMedian(report, "sprites_fps_one_call_per_quad", single, "frames/s");
  if (!peerFps.empty()) {
    SetMedian(report, "sprites_fps_peer", peerFps, "frames/s");
    // Frame rates are compared here, so above 1 means our renderer is faster than the peer.
    report.Set("sprites_fps_vs_peer", Median(batched) / Median(peerFps), "x");
  } else {
    report.SetNull("sprites_fps_peer", peerReason);
  }
  // Draw calls and pixels are the per-frame means of the last batched repetition, not medians over
  // the repetitions as the times are.
  report.Set("sprites_draw_calls_per_frame", last.DrawCallsPerFrame, "calls");
  report.Set("sprites_cpu_ms_per_frame", Median(cpuBatched), "ms");
  report.Set("sprites_cpu_ms_per_frame_one_call_per_quad", Median(cpuSingle), "ms");
  report.Set("sprites_pixels_per_frame", last.PixelsPerFrame, "pixels");
}

// ---- instruction counts (callgrind, child runs)

struct ChildContext {
  std::vector<std::string> Prefix;  // argv before the count
  std::vector<std::string> Suffix;  // argv after it
};

// InstructionsPerUnit takes a plain function pointer, which cannot capture, so the context comes
// as an untyped pointer and must point to a live ChildContext. For n = 10 the sprite run becomes:
// this binary, --child, sprites, 10, 0.05.
std::vector<std::string> ChildCommand(int n, const void* context) {
  const auto& c = *static_cast<const ChildContext*>(context);
  std::vector<std::string> argv = c.Prefix;
  argv.push_back(std::to_string(n));
  argv.insert(argv.end(), c.Suffix.begin(), c.Suffix.end());
  return argv;
}

// Kept as text because it goes straight into an argv. Our child and the peer get the same value,
// and RunChild parses ours into SpriteScale.
constexpr const char* kTinyScale = "0.05";

void RunSpriteInstructions(const BenchOptions& options, BenchReport& report) {
  const ChildContext ours{{SelfPath(), "--child", "sprites"}, {kTinyScale}};
  // Frames under callgrind are slow (the rasterizer runs there too): 10 and 40 frames.
  const InstructionCount a = InstructionsPerUnit(ChildCommand, &ours, 10, 40);
  SetOrNull(report, "sprites_instr_per_frame", a.PerUnit, a.Reason, "instructions");

  const LovePeer peer(options.PeerFolder);
  if (!peer.Available()) {
    report.SetNull("sprites_instr_per_frame_peer", peer.Reason());
    return;
  }
  TempFolder pictures;
  WriteScenePictures(pictures.Path());
  // The count lands between the picture folder and the scale, the same argument order that
  // RunSprites uses for the peer.
  ChildContext theirs{peer.Command({"sprites", pictures.Path()}), {kTinyScale}};
  const InstructionCount b = InstructionsPerUnit(ChildCommand, &theirs, 10, 40);
  SetOrNull(report, "sprites_instr_per_frame_peer", b.PerUnit, b.Reason, "instructions");
  // Instructions are a cost, so here a ratio below 1 means our frame is the cheaper one.
  if (a.PerUnit && b.PerUnit) report.Set("sprites_instr_vs_peer", *a.PerUnit / *b.PerUnit, "x");
}

// ---- the busy floor

}  // namespace

// Runs of equal (texture, blend, filter) among the drawn quads, in painter's order: the fewest
// draw calls that keep the picture.
int CountStateRuns(const std::vector<TSubmittedQuad>& quads, const TOmegaImageList& images) {
  // No filter equals -1, so the first drawn quad always opens a run. States A, A, B, A make 3
  // runs: the last A cannot join the first two without being drawn before B.
  int runs = 0;
  TTextureHandle texture = ~0u;
  int blend = -1;
  int filter = -1;
  for (const TSubmittedQuad& q : quads) {
    // A skipped quad never reaches the device, so it must not split the run around it.
    if (q.Skipped) continue;
    const TImageListItem* item = images.Find(q.Source.Name);
    // Texture handles are compared, not names: different pictures that share a handle stay in one
    // run, and so do neighbouring quads whose pictures are not found.
    const TTextureHandle t = item ? item->Texture : kNoTexture;
    if (t != texture || q.BlendMode != blend || static_cast<int>(q.Filter) != filter) ++runs;
    texture = t;
    blend = q.BlendMode;
    filter = static_cast<int>(q.Filter);
  }
  return runs;
}

namespace {

void RunFloorTicks(const BenchOptions& options, BenchReport& report) {
  FloorStage stage(false);
  // At least one tick is run, so the divisions and the percentile index below have something to
  // work on.
  const int ticks = std::max(options.FloorTicks, 1);
  std::vector<double> micros;
  // Room for every sample is taken before the allocation count starts. Otherwise a growing vector
  // would allocate inside the loop and be counted as the floor's own allocations.
  micros.reserve(static_cast<size_t>(ticks));
  double active = 0;
  const long long allocations0 = AllocationsSoFar();
  // KARVO_BENCH_TRAP_ALLOCATIONS=1 stops at the first allocation of a tick, for a debugger.
  const bool trap = std::getenv("KARVO_BENCH_TRAP_ALLOCATIONS") != nullptr;
  for (int i = 0; i < ticks; ++i) {
    if (trap) TrapAllocations(true);
    // KeepBusy stays outside the timed span, yet its allocations count towards the per-tick
    // figure.
    stage.KeepBusy();
    const auto t0 = std::chrono::steady_clock::now();
    stage.Tick();
    // The trap is lifted before the bookkeeping below, so that only KeepBusy and Tick can set it
    // off.
    if (trap) TrapAllocations(false);
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    active += stage.ActiveCustomers();
  }
  // Read before Median and the report, which allocate themselves.
  const long long allocations = AllocationsSoFar() - allocations0;
  report.Set("floor_tick_us", Median(micros), "us");
  report.Set(
      "floor_tick_us_p99",
      [&] {
        // Sorting in place is fine now, as the samples' order is no longer needed. For 2000
        // samples the index is 1980, which leaves 19 slower ticks above it; the index stays below
        // the size for any count.
        std::sort(micros.begin(), micros.end());
        return micros[static_cast<size_t>(micros.size() * 0.99)];
      }(),
      "us");
  report.Set("floor_ticks", ticks, "ticks");
  report.Set("floor_active_customers", active / ticks, "customers");
  report.Set("floor_allocs_per_tick", static_cast<double>(allocations) / ticks, "allocations");
}

void RunFloorInstructions(const BenchOptions&, BenchReport& report) {
  // The 0 asks the child for no extra pictures. Instrumentation is not on from the start, because
  // the floor child switches it on itself once its stage is ready.
  const ChildContext floorOnly{{SelfPath(), "--child", "floor"}, {"0"}};
  const InstructionCount a = InstructionsPerUnit(ChildCommand, &floorOnly, 100, 400, false);
  SetOrNull(report, "floor_tick_instr", a.PerUnit, a.Reason, "instructions");
  // The same ticks with the picture list filled up to at least 1000 entries. A ratio near 1 means
  // that a longer list does not make a tick dearer.
  const ChildContext crowded{{SelfPath(), "--child", "floor"}, {"1000"}};
  const InstructionCount b = InstructionsPerUnit(ChildCommand, &crowded, 100, 400, false);
  if (a.PerUnit && b.PerUnit) {
    report.Set("lookup_instr_ratio_1000_vs_10", *b.PerUnit / *a.PerUnit, "x");
  } else {
    // Both counts are needed for the ratio, so the reason comes from whichever failed, the first
    // if both did.
    report.SetNull("lookup_instr_ratio_1000_vs_10", a.PerUnit ? b.Reason : a.Reason);
  }
}

// Copies the picture files a dump names into `dir` as NAME.png (the peer reads JPEG and PNG by
// their contents). Returns the names that have no file.
std::set<std::string> GatherPeerPictures(const std::vector<TSubmittedQuad>& quads, const std::string& images,
                                         const std::string& dir) {
  std::map<std::string, fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(images)) {
    const std::string ext = e.path().extension().string();
    // Quads name pictures without folder or extension, so files are indexed by stem. When two
    // share a stem, the first one met is kept.
    if (e.is_regular_file() && (ext == ".png" || ext == ".jpg") && !files.count(e.path().stem().string()))
      files[e.path().stem().string()] = e.path();
  }
  std::set<std::string> missing, copied;
  for (const TSubmittedQuad& q : quads) {
    const std::string name(q.Source.Name);
    // Many quads use the same picture; the two sets see to it that each name is looked up and
    // copied once. Pictures used only by skipped quads are not needed.
    if (q.Skipped || copied.count(name) || missing.count(name)) continue;
    const auto it = files.find(name);
    if (it == files.end()) {
      missing.insert(name);
      continue;
    }
    fs::copy_file(it->second, fs::path(dir) / (name + ".png"), fs::copy_options::overwrite_existing);
    copied.insert(name);
  }
  return missing;
}

void RunFloorFrame(const BenchOptions& options, BenchReport& report) {
  FloorStage stage(true);
  TFormMain& form = stage.Form();
  GlGraphicsDevice* gl = static_cast<GlGraphicsDevice*>(form.Screen().Device());
  gl->PresentToWindow = options.Present;
  gl->SetRasterize(true);
  for (int i = 0; i < options.WarmupFrames; ++i) {
    stage.KeepBusy();
    stage.Tick();
  }

  // One frame's quads, as the harness dumps them.
  std::vector<TSubmittedQuad> quads;
  form.Screen().OnQuadSubmitted = [&](const TSubmittedQuad& q) { quads.push_back(q); };
  stage.Tick();
  form.Screen().OnQuadSubmitted = nullptr;
  const TFrameStats stats = form.Screen().LastFrameStats();
  const int runs = CountStateRuns(quads, form.Images());
  report.Set("floor_quads_per_frame", stats.QuadsSubmitted - stats.QuadsSkipped, "quads");
  report.Set("floor_quads_submitted_per_frame", stats.QuadsSubmitted, "quads");
  report.Set("floor_draw_calls_per_frame", stats.DrawCalls, "calls");
  report.Set("floor_state_runs_per_frame", runs, "runs");
  report.Set("floor_pixels_per_frame", stats.PixelsRasterized, "pixels");
  report.Set("floor_atlas_pages", form.Images().AtlasPageCount(), "pages");

  TempFolder dir;
  const std::string dumpFile = dir.Path() + "/floor.quads";
  {
    std::ofstream out(dumpFile);
    for (const TSubmittedQuad& q : quads) out << QuadLine(q) << '\n';
  }
  if (const char* keep = std::getenv("KARVO_BENCH_KEEP_DUMP"))  // for looking at the frame by hand
    fs::copy_file(dumpFile, keep, fs::copy_options::overwrite_existing);
  const std::set<std::string> missing =
      GatherPeerPictures(quads, stage.ProgramFolder() + "/Images", dir.Path());
  int missingQuads = 0;
  for (const TSubmittedQuad& q : quads)
    missingQuads += !q.Skipped && missing.count(std::string(q.Source.Name));
  report.Set("floor_peer_quads_without_picture", missingQuads, "quads");

  const LovePeer peer(options.PeerFolder);
  std::vector<double> ours, theirs;
  std::string peerReason = peer.Reason();
  for (int rep = 0; rep < options.Repetitions; ++rep) {
    gl->Finish();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < options.Frames; ++i) {
      stage.KeepBusy();
      stage.Tick();
    }
    gl->Finish();
    ours.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
                   options.Frames);
    if (peer.Available()) {
      const PeerFrames p = peer.Run({"replay", dir.Path(), dumpFile, std::to_string(options.Frames)});
      if (p.Seconds) {
        theirs.push_back(*p.Seconds * 1000 / p.Frames);
      } else {
        peerReason = p.Reason;
      }
    }
  }
  SetMedian(report, "floor_frame_ms", ours, "ms");
  if (!theirs.empty()) {
    SetMedian(report, "floor_frame_ms_peer", theirs, "ms");
    report.Set("floor_frame_vs_peer", Median(ours) / Median(theirs), "x");
  } else {
    report.SetNull("floor_frame_ms_peer", peerReason);
  }
}

// ---- every scene

// Writes a plain white stand-in, of the picture's own size, for each picture of the dump that
// has no file: the shell makes its flat fill in code (dimming, panels). Returns how many quads
// drew such pictures.
int WriteStandIns(const std::vector<TSubmittedQuad>& quads, const std::set<std::string>& missing,
                  const TOmegaImageList& images, const std::string& dir) {
  int count = 0;
  std::set<std::string> written;
  for (const TSubmittedQuad& q : quads) {
    const std::string name(q.Source.Name);
    if (q.Skipped || !missing.count(name)) continue;
    ++count;
    if (!written.insert(name).second) continue;
    TPicture white;
    const TImageListItem* item = images.Find(name);
    white.Width = item ? std::max(item->PictureWidth, 1) : 1;
    white.Height = item ? std::max(item->PictureHeight, 1) : 1;
    white.Rgba.assign(static_cast<size_t>(white.Width) * white.Height * 4, 255);
    WritePeerPicture(dir, name, white);
  }
  return count;
}

const char* const kSceneFigures[] = {"_frame_ms", "_frame_ms_peer", "_allocs_per_frame_gl",
                                     "_quads",    "_draw_calls",    "_runs"};

// One scene in its busy state: the figures of its dumped frames (per frame), allocations over
// the timed frames, and our frames against the peer's replay of the dump, interleaved.
void MeasureScene(const BenchOptions& options, const LovePeer& peer, const BenchScene& scene,
                  FloorStage& stage, BenchReport& report) {
  const std::string key = std::string("scene_") + scene.Name;
  TFormMain& form = stage.Form();
  TOmegaScreen& screen = form.Screen();
  auto* gl = static_cast<GlGraphicsDevice*>(screen.Device());
  gl->PresentToWindow = options.Present;
  gl->SetRasterize(true);
  // A scene that moves on by itself shares the ticks it has between a short warm-up, the dump
  // and the repetitions.
  int warmup = options.WarmupFrames, frames = options.Frames;
  if (scene.TicksLimit > 0) {
    warmup = std::min(warmup, 5);
    frames = std::clamp((scene.TicksLimit - warmup - scene.DumpFrames - 1) / options.Repetitions, 1, frames);
  }
  for (int i = 0; i < warmup; ++i) SceneFrame(scene, stage);

  // The dump: one frame, or each frame of the scene's cycle, as the harness dumps them.
  TempFolder dir;
  const std::string dumpFile = dir.Path() + "/" + scene.Name + ".quads";
  std::vector<TSubmittedQuad> quads;
  double drawn = 0, calls = 0, runs = 0;
  {
    std::ofstream out(dumpFile);
    for (int f = 0; f < scene.DumpFrames; ++f) {
      std::vector<TSubmittedQuad> frame;
      screen.OnQuadSubmitted = [&](const TSubmittedQuad& q) { frame.push_back(q); };
      SceneFrame(scene, stage);
      screen.OnQuadSubmitted = nullptr;
      const TFrameStats& stats = screen.LastFrameStats();
      drawn += stats.QuadsSubmitted - stats.QuadsSkipped;
      calls += stats.DrawCalls;
      runs += CountStateRuns(frame, form.Images());
      if (f > 0) out << "frame\n";
      for (const TSubmittedQuad& q : frame) out << QuadLine(q) << '\n';
      quads.insert(quads.end(), frame.begin(), frame.end());
    }
  }
  const double dumped = scene.DumpFrames;
  report.Set(key + "_quads", drawn / dumped, "quads");
  report.Set(key + "_draw_calls", calls / dumped, "calls");
  report.Set(key + "_runs", runs / dumped, "runs");
  const std::set<std::string> missing =
      GatherPeerPictures(quads, stage.ProgramFolder() + "/Images", dir.Path());
  report.Set(key + "_peer_stand_in_quads", WriteStandIns(quads, missing, form.Images(), dir.Path()) / dumped,
             "quads");

  std::vector<double> ours, theirs;
  std::string peerReason = peer.Reason();
  long long allocations = 0;
  int counted = 0;
  // KARVO_BENCH_TRAP_ALLOCATIONS=1 stops at the first allocation of a frame, for a debugger.
  const bool trap = std::getenv("KARVO_BENCH_TRAP_ALLOCATIONS") != nullptr;
  for (int rep = 0; rep < options.Repetitions; ++rep) {
    gl->Finish();
    const long long allocations0 = AllocationsSoFar();
    const auto t0 = std::chrono::steady_clock::now();
    if (trap) TrapAllocations(true);
    for (int i = 0; i < frames; ++i) SceneFrame(scene, stage);
    if (trap) TrapAllocations(false);
    gl->Finish();
    const auto t1 = std::chrono::steady_clock::now();
    allocations += AllocationsSoFar() - allocations0;
    counted += frames;
    ours.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count() / frames);
    if (peer.Available()) {
      const PeerFrames p = peer.Run({"replay", dir.Path(), dumpFile, std::to_string(options.Frames)});
      if (p.Seconds) {
        theirs.push_back(*p.Seconds * 1000 / p.Frames);
      } else {
        peerReason = p.Reason;
      }
    }
  }
  report.Set(key + "_allocs_per_frame_gl", static_cast<double>(allocations) / counted, "allocations");
  SetMedian(report, key + "_frame_ms", ours, "ms");
  if (!theirs.empty()) {
    SetMedian(report, key + "_frame_ms_peer", theirs, "ms");
    report.Set(key + "_frame_vs_peer", Median(ours) / Median(theirs), "x");
  } else {
    report.SetNull(key + "_frame_ms_peer", peerReason);
  }
}

// Every scene of the game in its busy state. The game's own allocations are counted on the null
// surface: on the real renderer the GL driver's (llvmpipe compiles a shader for each state it
// has not met yet, with C++ allocations) count as well (<key>_gl).
void RunScenes(const BenchOptions& options, BenchReport& report) {
  TourScenes(false, [&](const BenchScene& scene, FloorStage* stage, const std::string& reason) {
    const std::string key = std::string("scene_") + scene.Name + "_allocs_per_frame";
    if (!stage) {
      report.SetNull(key, reason);
      return;
    }
    const int warmup = scene.TicksLimit > 0 ? 5 : options.WarmupFrames;
    const int frames = scene.TicksLimit > 0 ? scene.TicksLimit - warmup - 1 : options.Frames;
    for (int i = 0; i < warmup; ++i) SceneFrame(scene, *stage);
    const long long allocations0 = AllocationsSoFar();
    for (int i = 0; i < frames; ++i) SceneFrame(scene, *stage);
    report.Set(key, static_cast<double>(AllocationsSoFar() - allocations0) / frames, "allocations");
  });
  const LovePeer peer(options.PeerFolder);
  TourScenes(true, [&](const BenchScene& scene, FloorStage* stage, const std::string& reason) {
    if (stage) {
      MeasureScene(options, peer, scene, *stage, report);
      return;
    }
    for (const char* figure : kSceneFigures)
      report.SetNull(std::string("scene_") + scene.Name + figure, reason);
  });
}

// Days of city 1, level 3 played one after the other by the harness's bot on the null surface,
// as a balance run plays them: start-up left out, each day's preparation counted.
void RunSimulation(const BenchOptions&, BenchReport& report) {
  constexpr int kDays = 5;
  FloorStage stage(false, 1, 3, false, 1);
  TFormMain& form = stage.Form();
  form.Screen().DiscardQuads = true;  // nobody looks at these frames
  std::unique_ptr<TBot> bot;
  auto newBot = [&](int day) {
    bot = std::make_unique<TBot>(static_cast<uint64_t>(day));
    // The bot sees the flower window as the player does, as in the harness.
    bot->OnFlowerView = [&form](TFlowerMiniGameView& view) {
      if (form.Scene() != gsFlowerMiniGame || !form.FlowerScene()) return false;
      view = form.FlowerScene()->Flower.View();
      return true;
    };
    bot->OnVaseView = [&form](TVaseMiniGameView& view) {
      if (form.Scene() != gsVaseMiniGame || !form.VaseScene()) return false;
      view = form.VaseScene()->Vase.View();
      return true;
    };
    bot->OnAccessoriesView = [&form](TAccessoriesMiniGameView& view) {
      if (form.Scene() != gsAccessoriesMiniGame || !form.AccessoriesScene()) return false;
      view = form.AccessoriesScene()->Accessories.View();
      return true;
    };
  };
  // The day is played once its outcome is decided (the result window is the menu's business).
  auto dayOver = [&] { return form.Floor()->Day.Outcome() != loNone; };
  const auto t0 = std::chrono::steady_clock::now();
  int64_t ticks = 0;
  for (int day = 1; day <= kDays; ++day) {
    if (day > 1) form.StartLevelDirectly(1, 3);
    newBot(day);
    int64_t tick = 0;
    for (; tick < 100'000 && (tick == 0 || !dayOver()); ++tick) {
      bot->BeforeTick(form, tick);
      stage.Tick();
    }
    ticks += tick;
    if (!dayOver()) {
      report.SetNull("sim_days_per_second", "the bot did not finish the day in 100000 ticks");
      return;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  report.Set("sim_days_per_second", kDays / seconds, "days/s");
  report.Set("sim_ticks_per_day", static_cast<double>(ticks) / kDays, "ticks");
  report.Set("sim_tick_us", seconds * 1e6 / static_cast<double>(ticks), "us");
}

void RunMainSetLoad(const BenchOptions&, BenchReport& report) {
  const auto t0 = std::chrono::steady_clock::now();
  FloorStage stage(true, 0);
  TFormMain& form = stage.Form();
  for (int i = 0; i < 100000 && !form.Loading().LoadingFinished(); ++i) stage.Tick();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (form.Loading().LoadingFinished()) {
    report.Set("main_set_load_s", seconds, "s");
  } else {
    report.SetNull("main_set_load_s", "the menu's loading bar never finished");
  }
}

// The binaries beside this one (artgen) and in the program folder (karvo-play).
std::string Sibling(const std::string& name) { return (fs::path(SelfPath()).parent_path() / name).string(); }

// Two CPUs of the ones this process may use, for the "on 2 cores" figure.
std::string TwoCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  sched_getaffinity(0, sizeof set, &set);
  std::string list;
  int found = 0;
  // Stops after two hits: with CPUs 2, 3 and 5 allowed the list is "2,3". If only one is allowed,
  // the list holds just that one, still a valid argument for taskset.
  for (int c = 0; c < CPU_SETSIZE && found < 2; ++c)
    if (CPU_ISSET(c, &set)) list += (found++ ? "," : "") + std::to_string(c);
  return list;
}

void RunArtgen(const BenchOptions&, BenchReport& report) {
  const std::string artgen = Sibling("artgen");
  if (::access(artgen.c_str(), X_OK) != 0) {
    report.SetNull("artgen_s", "artgen is not built beside karvo-bench");
    return;
  }
  TempFolder out;
  // Two jobs go with the two CPUs. The reported wall time covers the whole child process, its
  // start included.
  const ProcessResult r =
      RunProcess({"taskset", "-c", TwoCpus(), artgen, "--out", out.Path(), "--jobs", "2"});
  if (r.ExitCode != 0) {
    report.SetNull("artgen_s", "artgen failed (exit " + std::to_string(r.ExitCode) + ")");
    return;
  }
  report.Set("artgen_s", r.WallSeconds, "s");
}

void RunPeakRss(const BenchOptions&, BenchReport& report) {
  const std::string play = std::string(KARVO_GAME_DIR) + "/karvo-play";
  if (::access(play.c_str(), X_OK) != 0) {
    report.SetNull("peak_rss_mb", "karvo-play is not built");
    return;
  }
  TempFolder out;
  // A whole working day of city 1, level 3 on the real renderer, every frame rasterized (the shop
  // before it passed by: the figure is the day's). The level first introduces its new customer;
  // her window is answered once it rests.
  const std::string script = out.Path() + "/script.txt";
  std::ofstream(script) << "40 click WindowOKButton\n";
  const ProcessResult r = RunProcess({play, "--level", "1:3", "--skip-shop", "--render", "all", "--ticks", "2440",
                                      "--script", script, "--out", out.Path()});
  if (r.ExitCode != 0) {
    report.SetNull("peak_rss_mb", "karvo-play failed (exit " + std::to_string(r.ExitCode) + ")");
    return;
  }
  report.Set("peak_rss_mb", r.PeakRssMb, "MB");
}

}  // namespace

// ---- child runs, for callgrind: N units of work, instrumentation on only while they run

int RunChild(const std::vector<std::string>& args) {
  if (args.size() == 3 && args[0] == "sprites") {
    BenchStage stage(true);
    stage.SpriteScale = std::stof(args[2]);
    const int frames = std::stoi(args[1]);
    for (int f = 0; f < 20 + frames; ++f) stage.Frame(f);
    stage.Gl->Finish();
    return 0;
  }
  if (args.size() == 3 && args[0] == "floor") {
    FloorStage stage(false);
    TOmegaImageList& images = stage.Form().Images();
    const int wanted = std::stoi(args[2]);
    for (int i = 0; images.Count() < wanted; ++i) images.AddBySize("BenchExtra" + std::to_string(i), 32, 32);
    const int ticks = std::stoi(args[1]);
    StartInstrumentation();
    for (int i = 0; i < ticks; ++i) {
      stage.KeepBusy();
      stage.Tick();
    }
    return 0;
  }
  if (args.size() == 2 && args[0] == "floor-shot") {  // a look at the busy floor
    FloorStage stage(true);
    auto* gl = static_cast<GlGraphicsDevice*>(stage.Form().Screen().Device());
    gl->SetRasterize(true);
    for (int i = 0; i < 100; ++i) {
      stage.KeepBusy();
      stage.Tick();
    }
    const std::vector<uint8_t> png = EncodePng(stage.Form().Screen().ReadGamePicture());
    std::ofstream(args[1], std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return 0;
  }
  if (args.size() == 2 && args[0] == "scene-shots") {  // a look at every scene: DIR/NAME.png
    TourScenes(true, [&](const BenchScene& scene, FloorStage* stage, const std::string& reason) {
      if (!stage) {
        std::fprintf(stderr, "karvo-bench: no %s: %s\n", scene.Name, reason.c_str());
        return;
      }
      static_cast<GlGraphicsDevice*>(stage->Form().Screen().Device())->SetRasterize(true);
      for (int i = 0; i < (scene.TicksLimit > 0 ? 5 : 20); ++i) SceneFrame(scene, *stage);
      const std::vector<uint8_t> png = EncodePng(stage->Form().Screen().ReadGamePicture());
      std::ofstream((fs::path(args[1]) / (std::string(scene.Name) + ".png")), std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    });
    return 0;
  }
  if (args.size() == 2 && args[0] == "peer-pictures") {  // for running the peer by hand
    WriteScenePictures(args[1]);
    return 0;
  }
  std::fprintf(stderr, "karvo-bench: unknown child run\n");
  return 2;
}

const std::vector<SceneRun>& SceneRuns() {
  static const std::vector<SceneRun> runs = {
      {"sprites", RunSprites},
      {"sprites_instr", RunSpriteInstructions},
      {"floor", RunFloorTicks},
      {"floor_frame", RunFloorFrame},
      {"floor_instr", RunFloorInstructions},
      {"scenes", RunScenes},
      {"sim", RunSimulation},
      {"main_set", RunMainSetLoad},
      {"artgen", RunArtgen},
      {"peak_rss", RunPeakRss},
  };
  return runs;
}

}  // namespace karvo::bench
