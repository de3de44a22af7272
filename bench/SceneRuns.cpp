// Headless frames-per-second runs of whole frames on the real renderer. Add a run to the table
// at the end; its keys appear in the JSON object and the text report.
#include <time.h>

#include <chrono>
#include <cstdio>

#include "BenchReport.h"
#include "SpriteScene.h"

namespace karvo::bench {

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

struct FrameFigures {
  double Fps = 0;
  double CpuMsPerFrame = 0;         // the game thread: building, batching, issuing
  double ProcessCpuMsPerFrame = 0;  // all threads, the software rasterizer's included
  double DrawCallsPerFrame = 0;
  double QuadsDrawnPerFrame = 0;
  double PixelsPerFrame = 0;
};

FrameFigures MeasureSprites(const BenchOptions& options, bool oneCallPerQuad) {
  BenchStage stage(true, options.Present);
  stage.Screen.OneCallPerQuad = oneCallPerQuad;
  for (int f = 0; f < options.WarmupFrames; ++f) stage.Frame(f);
  FrameFigures figures;
  const auto start = std::chrono::steady_clock::now();
  const double cpu0 = ThreadCpuSeconds(), process0 = ProcessCpuSeconds();
  double calls = 0, quads = 0, pixels = 0;
  for (int f = 0; f < options.Frames; ++f) {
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
  figures.ProcessCpuMsPerFrame = (ProcessCpuSeconds() - process0) * 1000 / n;
  figures.DrawCallsPerFrame = calls / n;
  figures.QuadsDrawnPerFrame = quads / n;
  figures.PixelsPerFrame = pixels / n;
  return figures;
}

void RunSprites(const BenchOptions& options, BenchReport& report) {
  const FrameFigures batched = MeasureSprites(options, false);
  const FrameFigures single = MeasureSprites(options, true);
  report.Set("sprites_count", kSceneSprites, "sprites");
  report.Set("sprites_fps", batched.Fps, "frames/s");
  report.Set("sprites_fps_one_call_per_quad", single.Fps, "frames/s");
  report.Set("sprites_speedup", batched.Fps / single.Fps, "x");
  report.Set("sprites_draw_calls_per_frame", batched.DrawCallsPerFrame, "calls");
  report.Set("sprites_draw_calls_per_frame_one_call_per_quad", single.DrawCallsPerFrame, "calls");
  report.Set("sprites_cpu_ms_per_frame", batched.CpuMsPerFrame, "ms");
  report.Set("sprites_cpu_ms_per_frame_one_call_per_quad", single.CpuMsPerFrame, "ms");
  report.Set("sprites_process_cpu_ms_per_frame", batched.ProcessCpuMsPerFrame, "ms");
  report.Set("sprites_process_cpu_ms_per_frame_one_call_per_quad", single.ProcessCpuMsPerFrame, "ms");
  report.Set("sprites_quads_drawn_per_frame", batched.QuadsDrawnPerFrame, "quads");
  report.Set("sprites_pixels_per_frame", batched.PixelsPerFrame, "pixels");
}

// The same scene with rasterizing off: what a screenshot-less harness tick costs.
void RunSpritesNoRaster(const BenchOptions& options, BenchReport& report) {
  BenchStage stage(true, options.Present);
  stage.Gl->SetRasterize(false);
  for (int f = 0; f < options.WarmupFrames; ++f) stage.Frame(f);
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < options.Frames; ++f) stage.Frame(f);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  report.Set("sprites_fps_rasterize_off", options.Frames / seconds, "frames/s");
}

}  // namespace

const std::vector<SceneRun>& SceneRuns() {
  static const std::vector<SceneRun> runs = {
      {"sprites", RunSprites},
      {"sprites_rasterize_off", RunSpritesNoRaster},
  };
  return runs;
}

}  // namespace karvo::bench
