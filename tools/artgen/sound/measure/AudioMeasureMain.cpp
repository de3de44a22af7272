// artgen-audiomeasure: the sound meter over a program folder or single files.
//
//   artgen-audiomeasure [--check] [--seconds] DIR     DIR holds Sounds/ and Music/
//   artgen-audiomeasure [--seconds] FILE.ogg...       figures of single files
//
// Prints every effect's loudness against its category's target, the spread per category,
// and every track's length, loudness, section movement, centroid and seam figures.
// --check exits 1 when any house rule breaks (each broken rule is printed); --seconds adds
// the per-second loudness and centroid of every track (or file).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sound/SoundRules.h"

namespace fs = std::filesystem;
using namespace artgen::sound;

namespace {

// The two rows print in the same order, so the nth loudness and the nth centroid can be read
// against each other.
void PrintSeconds(const AudioFigures& f) {
  std::printf("    per second LUFS:");
  for (double v : f.perSecondLufs) std::printf(" %.1f", v);
  std::printf("\n    per second centroid Hz:");
  for (double v : f.perSecondCentroidHz) std::printf(" %.0f", v);
  std::printf("\n");
}

// Measures once, prints both tables, then hands the same rows to the rule checks, so a broken rule
// can be traced to the figures printed above it. The result becomes the exit code of the program.
int Folder(const fs::path& root, bool check, bool seconds) {
  const std::vector<EffectRow> effects = MeasureEffects(root / "Sounds");
  // The header's field widths repeat those of the row format in the loop below; change both
  // together or the columns drift apart.
  std::printf("%-24s %-7s %8s %7s %8s %7s %7s %9s\n", "effect", "class", "LUFS", "target", "RMSdBFS", "peak",
              "sec", "centroid");
  std::map<std::string, std::pair<double, double>> spread;  // category: min, max
  // Both starting values lie far outside real loudness figures, so the first effect replaces them.
  double lo = 1e9, hi = -1e9;
  for (const EffectRow& r : effects) {
    const CategoryLevel& l = LevelOf(r.category);
    const AudioFigures& f = r.figures;
    std::printf("%-24s %-7s %8.1f %7.0f %8.1f %7.1f %7.2f %9.0f\n", r.id.c_str(), l.name, f.integratedLufs,
                l.targetLufs, f.rmsDbfs, f.peakDbfs, f.seconds, f.centroidHz);
    // The first effect of a class seeds both ends with its own loudness; later ones find the entry
    // untouched and only widen it. Effects at -20 and then -23 LUFS leave min -23 and max -20, a
    // spread of 3.
    auto [it, fresh] = spread.try_emplace(l.name, f.integratedLufs, f.integratedLufs);
    it->second.first = std::min(it->second.first, f.integratedLufs);
    it->second.second = std::max(it->second.second, f.integratedLufs);
    lo = std::min(lo, f.integratedLufs);
    hi = std::max(hi, f.integratedLufs);
  }
  std::printf("\n%-8s %8s %8s %7s\n", "class", "min", "max", "spread");
  for (const auto& [name, mm] : spread)
    std::printf("%-8s %8.1f %8.1f %7.1f\n", name.c_str(), mm.first, mm.second, mm.second - mm.first);
  std::printf("%-8s %8.1f %8.1f %7.1f\n", "all", lo, hi, hi - lo);

  const std::vector<TrackRow> tracks = MeasureTracks(root / "Music");
  std::printf("\n%-14s %6s %6s %6s %8s %8s %9s %8s %8s %8s %7s\n", "track", "sec", "LUFS", "peak", "sectLU",
              "sectCtr", "centroid", "seamJmp", "seamLU", "seamCtr", "tail");
  for (const TrackRow& r : tracks) {
    const AudioFigures& f = r.figures;
    std::printf("%-14s %6.1f %6.1f %6.1f %8.1f %8.2f %9.0f %8.2f %8.2f %8.2f %7.2f\n", r.file.c_str(), f.seconds,
                f.integratedLufs, f.peakDbfs, r.sectionLu, r.sectionCentroid, f.centroidHz, f.seam.jumpRatio,
                f.seam.loudnessStep, f.seam.centroidRatio, f.trailingSilence);
    if (seconds) PrintSeconds(f);
  }
  // Without --check the figures are for reading only, and the result is 0 whatever they show.
  if (!check) return 0;
  // Broken rules of effects and tracks go into one list, so a single run reports them all before
  // failing.
  std::vector<std::string> broken = CheckEffects(effects);
  for (std::string& s : CheckTracks(tracks)) broken.push_back(std::move(s));
  std::printf("\n");
  for (const std::string& s : broken) std::printf("BROKEN %s\n", s.c_str());
  std::printf("%s\n", broken.empty() ? "all house rules hold" : "house rules broken");
  return broken.empty() ? 0 : 1;
}

// Stops at the first file that yields no frames and returns 1; figures of the files before it have
// already been printed.
int Files(const std::vector<fs::path>& files, bool seconds) {
  for (const fs::path& p : files) {
    const PcmClip clip = DecodeOgg(p);
    if (clip.Frames() == 0) {
      std::fprintf(stderr, "%s: cannot decode\n", p.string().c_str());
      return 1;
    }
    // A single file comes without a category, so the channel count picks the loudness blocks: mono
    // is measured as an effect, two or more channels as music.
    const AudioFigures f = Measure(clip, clip.channels.size() > 1 ? LoudnessBlocks::kMusic : LoudnessBlocks::kEffect);
    std::printf("%s: %.2f s, %.1f LUFS, %.1f dBFS RMS, peak %.1f dBFS, centroid %.0f Hz, tail %.2f s, "
                "seam jump %.2f x, %.2f LU, centroid %.2f x, sections %.1f LU / %.2f x\n",
                p.string().c_str(), f.seconds, f.integratedLufs, f.rmsDbfs, f.peakDbfs, f.centroidHz,
                f.trailingSilence, f.seam.jumpRatio, f.seam.loudnessStep, f.seam.centroidRatio,
                SectionMovement(f.perSecondLufs, kSectionSeconds, true),
                CentroidMovement(f.perSecondCentroidHz, kSectionSeconds, true));
    if (seconds) PrintSeconds(f);
  }
  return 0;
}

}  // namespace

// Returns 2 for a bad command line, which keeps it apart from the 1 of a broken rule or an
// undecodable file.
int main(int argc, char** argv) {
  bool check = false, seconds = false;
  std::vector<fs::path> paths;
  // Options may stand before, between or after the paths. Anything else starting with a dash is
  // refused, so a file with such a name needs a prefix like "./".
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--check"))
      check = true;
    else if (!std::strcmp(argv[i], "--seconds"))
      seconds = true;
    else if (argv[i][0] == '-') {
      std::fprintf(stderr, "usage: artgen-audiomeasure [--check] [--seconds] DIR | FILE.ogg...\n");
      return 2;
    } else
      paths.emplace_back(argv[i]);
  }
  // This must come before the test below, which turns away --check for anything but one folder, as
  // only Folder runs the rules. Several paths go to Files, even if one is a folder.
  if (paths.size() == 1 && fs::is_directory(paths[0])) return Folder(paths[0], check, seconds);
  if (paths.empty() || check) {
    std::fprintf(stderr, "usage: artgen-audiomeasure [--check] [--seconds] DIR | FILE.ogg...\n");
    return 2;
  }
  return Files(paths, seconds);
}
