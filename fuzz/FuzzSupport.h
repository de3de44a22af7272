#pragma once
// Shared pieces of the fuzz targets: a scratch program folder per process (the readers take
// files, so every input is written where the game would find it) and a null surface with an
// image list, so whatever the game draws next with the data runs its real drawing code.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo::fuzz {

// A folder of its own for this process, removed at exit: <tmp>/karvo-fuzz-<name>-<pid>.
inline const std::filesystem::path& ScratchFolder(const char* name) {
  static const std::filesystem::path folder = [name] {
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
    auto f = base / ("karvo-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  static const bool cleanup = [] {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    });
    return true;
  }();
  (void)cleanup;
  return folder;
}

// Replaces `file` with exactly these bytes.
inline void WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
}

// The null device under a screen and an image list, with a frame open for drawing.
struct TNullSurface {
  TNullSurface() {
    Screen.SetDevice(&Device);
    Images.OmegaScreen = &Screen;
    Screen.BeginFrame();
  }
  ~TNullSurface() {
    Screen.EndFrame();
    Images.Clear();
  }
  // Ends the frame and starts the next one (the screen's batch flushes on the device).
  void NextFrame() {
    Screen.EndFrame();
    Screen.BeginFrame();
  }
  NullGraphicsDevice Device;
  TOmegaScreen Screen;
  TOmegaImageList Images;
};

}  // namespace karvo::fuzz
