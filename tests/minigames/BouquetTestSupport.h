#pragma once
// A null screen that records every quad the bouquet code submits (picture, frame rectangle,
// place, colour), catalogue fixtures written through the real codec, and temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/records/FlowerSetRec.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo::test {

struct TDrawnQuad {
  std::string Name;
  TRect Source;
  TVertex Corners[4];
  bool Skipped = false;
  TTextureFilter Filter = TTextureFilter::Point;

  float CenterX() const { return (Corners[0].X + Corners[1].X + Corners[2].X + Corners[3].X) / 4; }
  float CenterY() const { return (Corners[0].Y + Corners[1].Y + Corners[2].Y + Corners[3].Y) / 4; }
  float Width() const { return Corners[1].X - Corners[0].X; }  // of an unturned quad
  int Alpha() const { return Corners[0].A; }
  bool Black() const { return Corners[0].R == 0 && Corners[0].G == 0 && Corners[0].B == 0; }
};

// The alpha a vertex shows for a colour alpha at full screen alpha (the screen scales by 255/256).
inline int ShownAlpha(int alpha) { return alpha * 255 / 256; }

struct TQuadStage {
  NullGraphicsDevice Device;
  TOmegaScreen Screen;
  TOmegaImageList List;
  std::vector<TDrawnQuad> Quads;

  TQuadStage() {
    Screen.SetDevice(&Device);
    List.OmegaScreen = &Screen;
    Screen.OnQuadSubmitted = [this](const TSubmittedQuad& q) {
      TDrawnQuad d{std::string(q.Source.Name), q.Source.Rect, {}, q.Skipped, q.Filter};
      for (int i = 0; i < 4; ++i) d.Corners[i] = q.Corners[i];
      Quads.push_back(d);
    };
    Screen.BeginFrame();
  }
  ~TQuadStage() { Screen.EndFrame(); }

  // Names of the quads in submission order, visible ones only.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& q : Quads)
      if (!q.Skipped) names.push_back(q.Name);
    return names;
  }
  const TDrawnQuad* Last(const std::string& name) const {
    for (auto it = Quads.rbegin(); it != Quads.rend(); ++it)
      if (it->Name == name) return &*it;
    return nullptr;
  }
};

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
