/*
 * Decodes the sound files named by the effect and track tables, measures them, and reports in
 * plain lines which ones fall outside the house limits. Measuring and checking are separate steps:
 * the first fills one row per table entry, in table order, on several threads, and the second
 * reads only those rows. A file without audio stays in the results as a row of zero seconds, which
 * the checks turn into a single line.
 */
#include "SoundRules.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#include "Music.h"
#include "SoundTable.h"

namespace artgen::sound {

namespace {
// Runs fn(i) for i in [0, count) on up to four threads; each i writes only its own row.
template <typename Fn>
void ForEach(size_t count, Fn fn) {
  // Each next++ hands out an index once, whichever thread asks, so no two calls of fn share an i;
  // a worker stops when it draws one at or past count.
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < count;) fn(i);
  };
  std::vector<std::thread> pool;
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1. At 4
  // the loop starts three threads and the caller is the fourth.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  // The workers hold references to locals here, so they must be joined before this returns.
  for (std::thread& t : pool) t.join();
}

template <typename... Args>
std::string Format(const char* fmt, Args... args) {
  // Longer text is cut to 255 characters. Strings must come in as const char*, since the arguments
  // go through C varargs.
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}
}  // namespace

std::vector<EffectRow> MeasureEffects(const std::filesystem::path& sounds) {
  const std::vector<EffectEntry>& table = EffectTable();
  // Sized before the threads start, so no thread moves the storage while another writes its row.
  std::vector<EffectRow> rows(table.size());
  ForEach(table.size(), [&](size_t i) {
    const std::string& id = table[i].id;
    rows[i] = {id, CategoryOf(id), Measure(DecodeOgg(sounds / (id + ".ogg")), LoudnessBlocks::kEffect)};
  });
  return rows;
}

std::vector<TrackRow> MeasureTracks(const std::filesystem::path& music) {
  const std::vector<TrackDesign>& table = TrackTable();
  std::vector<TrackRow> rows(table.size());
  ForEach(table.size(), [&](size_t i) {
    const TrackDesign& t = table[i];
    TrackRow& r = rows[i];
    r.file = t.file;
    r.loops = t.loops;
    // True only when the name begins with "Game", since rfind may match at position 0 alone.
    r.dayTrack = t.file.rfind("Game", 0) == 0;
    r.figures = Measure(DecodeOgg(music / t.file), LoudnessBlocks::kMusic);
    r.sectionLu = SectionMovement(r.figures.perSecondLufs, kSectionSeconds, r.loops);
    r.sectionCentroid = CentroidMovement(r.figures.perSecondCentroidHz, kSectionSeconds, r.loops);
  });
  return rows;
}

std::vector<std::string> CheckEffects(const std::vector<EffectRow>& rows) {
  std::vector<std::string> out;
  for (const EffectRow& r : rows) {
    const CategoryLevel& l = LevelOf(r.category);
    const char* id = r.id.c_str();
    // The figures of an empty file say nothing about its level, so the other rules are skipped.
    if (r.figures.seconds <= 0) {
      out.push_back(r.id + ": missing or unreadable");
      continue;
    }
    if (std::abs(r.figures.integratedLufs - l.targetLufs) > kLevelTolerance)
      out.push_back(Format("%s: %.1f LUFS, %s wants %.0f +-%.0f", id, r.figures.integratedLufs, l.name,
                           l.targetLufs, kLevelTolerance));
    if (r.figures.peakDbfs > kShippedPeakLimitDbfs)
      out.push_back(Format("%s: peak %.2f dBFS over %.1f", id, r.figures.peakDbfs, kShippedPeakLimitDbfs));
  }
  return out;
}

std::vector<std::string> CheckTracks(const std::vector<TrackRow>& rows) {
  std::vector<std::string> out;
  for (const TrackRow& r : rows) {
    const AudioFigures& f = r.figures;
    const char* file = r.file.c_str();
    if (f.seconds <= 0) {
      out.push_back(r.file + ": missing or unreadable");
      continue;
    }
    if (f.peakDbfs > kShippedPeakLimitDbfs)
      out.push_back(Format("%s: peak %.2f dBFS over %.1f", file, f.peakDbfs, kShippedPeakLimitDbfs));
    if (std::abs(f.integratedLufs - kMusicTargetLufs) > kMusicTolerance)
      out.push_back(Format("%s: %.1f LUFS, the music sits at %.0f +-%.0f", file, f.integratedLufs, kMusicTargetLufs,
                           kMusicTolerance));
    // A track that does not loop has no seam to judge, only its tail.
    if (!r.loops) {
      if (f.trailingSilence > kMaxJingleSilence)
        out.push_back(Format("%s: ends on %.2f s of silence (at most %.2f)", file, f.trailingSilence,
                             kMaxJingleSilence));
      continue;
    }
    if (f.seam.jumpRatio > kMaxSeamJumpRatio)
      out.push_back(Format("%s: seam jumps %.4f, %.2f times the file's largest steps", file, f.seam.jump,
                           f.seam.jumpRatio));
    if (std::abs(f.seam.loudnessStep) > kMaxSeamLoudnessStep)
      out.push_back(Format("%s: loudness steps %.1f LU across the seam", file, f.seam.loudnessStep));
    // Folds darker and brighter into one factor of at least 1: a ratio of 0.5 becomes 2.0 and
    // fails the 1.5 limit. The 1e-9 keeps a zero ratio from dividing by zero.
    const double colour = std::max(f.seam.centroidRatio, 1.0 / std::max(f.seam.centroidRatio, 1e-9));
    if (colour > kMaxSeamCentroidRatio)
      out.push_back(Format("%s: centroid changes %.2f times across the seam", file, colour));
    if (!r.dayTrack) continue;
    if (f.seconds < kDayTrackMinSeconds || f.seconds > kDayTrackMaxSeconds)
      out.push_back(Format("%s: %.1f s, a day track runs %.0f to %.0f s", file, f.seconds, kDayTrackMinSeconds,
                           kDayTrackMaxSeconds));
    if (r.sectionLu < kMinSectionLu)
      out.push_back(Format("%s: sections move %.1f LU, at least %.1f wanted", file, r.sectionLu, kMinSectionLu));
    if (r.sectionCentroid < kMinSectionCentroidRatio)
      out.push_back(Format("%s: sections' centroid moves %.2f times, at least %.2f wanted", file,
                           r.sectionCentroid, kMinSectionCentroidRatio));
  }
  return out;
}

}  // namespace artgen::sound
