#pragma once
// A floor scene for the tests that run the whole floor: the scene created on the null surface,
// in a begun frame, with the random generator seeded, and the running and clicking helpers those
// tests share. A fixture registers any pictures it needs in Images before StartScene.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "common/Random.h"
#include "floor/MainGameScene.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo::test {

class TFloorSceneFixture : public ::testing::Test {
 protected:
  void StartScene(uint64_t seed) {
    RandomSeed(seed);
    Screen.SetDevice(&Device);
    Images.OmegaScreen = &Screen;
    Screen.BeginFrame();
    Scene = std::make_unique<TMainGameScene>();
    TMainGameDeps deps;
    deps.Images = &Images;
    deps.HandPointer = &Hand;
    Scene->Create(deps);
  }
  void TearDown() override { Screen.EndFrame(); }

  // Frames until `done`; the number it took.
  template <typename F>
  int RunUntil(F&& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return i;
      Scene->Frame();
    }
    ADD_FAILURE() << "the floor never got there";
    return maxFrames;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Scene->Frame();
  }
  static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
  static TPoint Centre(const TSpot& s) { return Centre(s.Clickable); }
  // A press and release at p, the pointer moved there first.
  void Click(TPoint p) {
    Scene->MouseMove(p.X, p.Y);
    Scene->MouseDown(p.X, p.Y, TMouseButton::mbLeft);
    Scene->MouseUp(p.X, p.Y, TMouseButton::mbLeft);
  }

  NullGraphicsDevice Device;
  TOmegaScreen Screen;
  TOmegaImageList Images;
  THandPointer Hand;
  std::unique_ptr<TMainGameScene> Scene;
};

}  // namespace karvo::test
