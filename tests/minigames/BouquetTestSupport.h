#pragma once
// Fixtures for the bouquet code: the recording surface, catalogue fixtures written through the
// real codec, and temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "RecordingSurface.h"
#include "common/records/FlowerSetRec.h"

namespace karvo::test {

// A catalogue on the heap with every set as a fresh editor entry.
inline std::unique_ptr<TFlowerSetTable> FreshCatalogue() { return std::make_unique<TFlowerSetTable>(); }

inline TFlowerSetPartRec Part(uint8_t kind, uint8_t number, int x, int y, uint8_t group = 1) {
  TFlowerSetPartRec p;
  p.Kind = kind;
  p.Number = number;
  p.X = x;
  p.Y = y;
  p.BuildGroup = group;
  return p;
}

inline TFlowerSetVaseRec Vase(uint8_t id, int x, int y, uint8_t layer = 101) {
  TFlowerSetVaseRec v;
  v.VaseId = id;
  v.X = x;
  v.Y = y;
  v.Layer = layer;
  return v;
}

inline TFlowerSetAccssRec Accss(uint8_t id, int x, int y, uint8_t layer = 102) {
  TFlowerSetAccssRec a;
  a.AccssId = id;
  a.X = x;
  a.Y = y;
  a.Layer = layer;
  return a;
}

// A fresh folder under the test temp dir, removed with the object.
struct TTempFolder {
  std::filesystem::path Path;
  TTempFolder() {
    static std::mt19937 rng(std::random_device{}());
    Path = std::filesystem::temp_directory_path() /
           ("karvo-bouquet-" + std::to_string(::getpid()) + "-" + std::to_string(rng()));
    std::filesystem::create_directories(Path);
  }
  ~TTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(Path / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

}  // namespace karvo::test
