// artgen: draws every picture, font and sound of the game into a program folder.
//
//   artgen --out DIR [--jobs N] [--only PREFIX] [--contact-sheet FILE] [--strips DIR]
//
// Every module returns a list of independent jobs; they all run on one thread pool, and
// each job writes only its own files, so the output does not depend on the scheduling.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ArtJob.h"
#include "Canvas.h"
#include "ContactSheet.h"
#include "OutputManifest.h"
#include "render/SpriteTileCount.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

struct Options {
  fs::path out;
  unsigned jobs = 0;
  std::string only;
  fs::path contactSheet;
  fs::path strips;
};

[[noreturn]] void Usage(const char* message) {
  std::fprintf(stderr,
               "artgen: %s\nusage: artgen --out DIR [--jobs N] [--only PREFIX] [--contact-sheet FILE] "
               "[--strips DIR]\n",
               message);
  std::exit(2);
}

Options ParseArgs(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(("missing value after " + a).c_str());
      return argv[++i];
    };
    if (a == "--out")
      o.out = value();
    else if (a == "--jobs") {
      std::string v = value();
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      if (end == v.c_str() || *end != '\0' || n < 1 || n > 1024)
        Usage("--jobs needs a number from 1 to 1024");
      o.jobs = static_cast<unsigned>(n);
    } else if (a == "--only")
      o.only = value();
    else if (a == "--contact-sheet")
      o.contactSheet = value();
    else if (a == "--strips")
      o.strips = value();
    else if (a == "--help" || a == "-h")
      Usage("help");
    else
      Usage(("unknown argument " + a).c_str());
  }
  if (o.out.empty()) Usage("--out DIR is required");
  return o;
}

// Every folder of the game's picture plan exists even when a module draws nothing into
// it, because the game lists folders at run time.
void MakeFolders(const OutputDirs& dirs) {
  const char* imageFolders[] = {"Logos",
                                "Menu",
                                "LateLoad",
                                "Story",
                                "Trophies",
                                "WorldMap",
                                "NewCustomers",
                                "FlowerBouquets",
                                "CutScenes",
                                "CityVictory",
                                "FlowerBouquets/SmallCustomer"};
  fs::create_directories(dirs.images);
  for (const char* f : imageFolders) fs::create_directories(dirs.images / f);
  for (int c = 1; c <= 6; ++c) fs::create_directories(dirs.images / "Cities" / std::to_string(c));
  for (const char* a : {"OfficeBoy", "Vase", "Flower", "Accessories", "Gardener"})
    fs::create_directories(dirs.images / "Assistants" / a);
  for (int k = 1; k <= 17; ++k) fs::create_directories(dirs.images / "Customers" / std::to_string(k));
  fs::create_directories(dirs.sounds);
  fs::create_directories(dirs.music);
}

// --only matches the start of a job's name or of its last path part ("Menu/Play" and "Play").
bool Selected(const std::string& name, const std::string& prefix) {
  if (prefix.empty()) return true;
  if (name.rfind(prefix, 0) == 0) return true;
  auto slash = name.find_last_of('/');
  return slash != std::string::npos && name.compare(slash + 1, prefix.size(), prefix) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt = ParseArgs(argc, argv);
  auto start = std::chrono::steady_clock::now();
  OutputDirs dirs{opt.out / "Images", opt.out / "Sounds", opt.out / "Music"};
  fs::file_time_type fileStart;
  try {
    MakeFolders(dirs);
    // The file clock of the output folder itself, so the comparison below is like with like.
    fs::path probe = opt.out / ".artgen-start";
    std::ofstream(probe).put('\n');
    fileStart = fs::last_write_time(probe);
    fs::remove(probe);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }

  std::vector<ArtJob> all;
  for (auto* module : {&PictureJobs, &FloorJobs, &BouquetJobs, &SoundJobs}) {
    auto jobs = (*module)(dirs);
    for (auto& j : jobs)
      if (Selected(j.name, opt.only)) all.push_back(std::move(j));
  }

  // Two jobs of one name would write the same file in a race; refuse rather than produce
  // output that depends on the scheduling.
  {
    std::set<std::string> names;
    bool clash = false;
    for (const auto& j : all)
      if (!names.insert(j.name).second) {
        std::fprintf(stderr, "artgen: two jobs make %s\n", j.name.c_str());
        clash = true;
      }
    if (clash) return 1;
  }

  // Font configuration is loaded once here rather than racing in the first jobs.
  {
    Canvas warm(8, 8);
    warm.MeasureText("Aa", TextStyle{});
  }

  unsigned threads = opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
  threads = std::min<unsigned>(threads, std::max<size_t>(1, all.size()));
  std::atomic<size_t> next{0};
  std::mutex errorsMutex;
  std::vector<std::string> errors;
  auto worker = [&] {
    for (size_t i; (i = next.fetch_add(1)) < all.size();) {
      try {
        all[i].run();
      } catch (const std::exception& e) {
        std::lock_guard lock(errorsMutex);
        errors.push_back(all[i].name + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  std::sort(errors.begin(), errors.end());
  for (const auto& e : errors) std::fprintf(stderr, "artgen: %s\n", e.c_str());

  if (errors.empty() && opt.only.empty()) {
    try {
      // A full run removes what an earlier run wrote and this one did not (a renamed picture),
      // so the game never loads a stale copy; only files in artgen's own manifest go.
      for (const auto& f :
           RemoveStaleFiles(opt.out / ".artgen-files",
                            FilesWrittenSince({dirs.images, dirs.sounds, dirs.music}, fileStart)))
        std::printf("artgen: removed stale %s\n", f.c_str());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "artgen: cleaning stale files: %s\n", e.what());
    }
  }

  if (!opt.contactSheet.empty()) {
    try {
      WriteContactSheet(dirs.images, opt.contactSheet);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "artgen: contact sheet: %s\n", e.what());
      errors.push_back("contact sheet");
    }
  }
  if (!opt.strips.empty()) {
    try {
      // the game's own tile table says how each picture is cut into frames
      karvo::TSpriteTileCount table;
      int n = WriteAnimationStrips(
          dirs.images, opt.strips, [&table](std::string_view name) { return table.TileCountOf(name); },
          opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency()));
      std::printf("artgen: %d animation strips in %s\n", n, opt.strips.c_str());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "artgen: strips: %s\n", e.what());
      errors.push_back("strips");
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("artgen: %zu jobs on %u threads in %.1f s%s\n", all.size(), threads, seconds,
              errors.empty() ? "" : ", with errors");
  return errors.empty() ? 0 : 1;
}
