#pragma once
// A unit of content generation. artgen collects the jobs of every module and runs them
// on a thread pool; each job writes its own files only, so the output is deterministic
// whatever the order of execution.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct ArtJob {
  std::string name;            // what the job makes, for progress and error messages
  std::function<void()> run;   // throws std::runtime_error on failure
};

// The program folder being written: Images/, Sounds/, Music/ live below it.
struct OutputDirs {
  std::filesystem::path images;
  std::filesystem::path sounds;
  std::filesystem::path music;
};

// Fonts, widgets, windows, menu, logos, loading bar, result window, mini-game frame... (tools/artgen/*.cpp)
std::vector<ArtJob> PictureJobs(const OutputDirs& out);
// The boutique floor: city backgrounds, spots, customers, the manager, street view... (tools/artgen/floor/)
std::vector<ArtJob> FloorJobs(const OutputDirs& out);
// Vases, bouquet parts, accessories, small bouquets and click icons (tools/artgen/bouquets/)
std::vector<ArtJob> BouquetJobs(const OutputDirs& out);
// Sound effects and music tracks (tools/artgen/sound/)
std::vector<ArtJob> SoundJobs(const OutputDirs& out);

}  // namespace artgen
