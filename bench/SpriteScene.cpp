/*
 * Builds small sprite pictures in code and draws them in a pattern computed from the sprite index
 * and frame number alone, so equal arguments repeat the same draw calls. AddScenePictures has to
 * fill the list first, because DrawSpriteScene fetches its pictures by position. BenchStage joins
 * a screen to a GL or null device and loads the list; Frame then wraps the scene in begin, clear
 * and end.
 */
#include "SpriteScene.h"

#include <cmath>
#include <string>

namespace karvo::bench {

// A soft-edged 32 x 32 blob per picture (different shapes), with transparent corners.
TPicture ScenePicture(int kind) {
  TPicture p;
  p.Width = p.Height = 32;
  p.Rgba.assign(32 * 32 * 4, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double dx = (x + 0.5 - 16) / 15, dy = (y + 0.5 - 16) / 15;
      // Odd kinds measure the larger axis distance, giving a square; even kinds give an ellipse
      // that flattens as kind grows, with dy scaled by 1.4 for kind 2.
      const double d =
          kind % 2 ? std::max(std::abs(dx), std::abs(dy)) : std::hypot(dx, dy * (1 + kind * 0.2));
      if (d >= 1) continue;
      uint8_t* px = &p.Rgba[(y * 32 + x) * 4];
      // Kind 3 gives 240; a kind of 4 would give 280 and no longer fit the byte.
      px[0] = static_cast<uint8_t>(120 + kind * 40);
      px[1] = static_cast<uint8_t>(255 - x * 4);
      px[2] = static_cast<uint8_t>(y * 8);
      // Opaque up to d = 2/3, then fading to zero at the edge: d = 0.9 gives 76.
      px[3] = static_cast<uint8_t>(255 * std::min(1.0, (1 - d) * 3));
    }
  return p;
}

std::string ScenePictureName(int kind) { return "BenchSprite" + std::to_string(kind); }

void AddScenePictures(TOmegaImageList& list) {
  for (int k = 0; k < kScenePictures; ++k) list.Add(ScenePictureName(k), ScenePicture(k));
}

void DrawSpriteScene(TOmegaImageList& list, TOmegaScreen& screen, int frame, float scale) {
  TImageListItem* items[kScenePictures];
  for (int k = 0; k < kScenePictures; ++k) items[k] = list.Item(k);
  for (int i = 0; i < kSceneSprites; ++i) {
    const int group = i / kSceneSwitchEvery;
    // Sprites 0 to 199 draw unfiltered with blend 0, 200 to 399 smooth with blend 2, and so on
    // alternately.
    if (i % kSceneSwitchEvery == 0) screen.SetSmoothFilter(group % 2 == 1);
    const int blend = group % 2 == 0 ? 0 : 2;
    const int x = (i * 53 + frame * 3) % 1000;
    const int y = (i * 31 + (i / 40) * 7 + frame) % 740;
    const float angle = static_cast<float>((i * 17 + frame * 2) % 360);
    const auto r = static_cast<uint8_t>(128 + (i * 5) % 128), g = static_cast<uint8_t>(128 + (i * 11) % 128);
    const auto b = static_cast<uint8_t>(128 + (i * 3) % 128), a = static_cast<uint8_t>(160 + i % 96);
    // Pictures change every 50 sprites, as sprites of one kind tend to be drawn together.
    list.DrawColor(items[(i / 50) % kScenePictures], x, y, angle, 0.5f, 0.5f, scale, scale, r, g, b, a, 0,
                   blend);
  }
  // The last group, 9, is odd and leaves smoothing on, so it is reset here for the next user of
  // the screen.
  screen.SetSmoothFilter(false);
}

BenchStage::BenchStage(bool gl, bool present) {
  if (gl) {
    GlContextOptions options;
    options.Hidden = true;
    options.Title = "karvo-bench";
    Context = GlContext::Create(options);
    Gl = std::make_unique<GlGraphicsDevice>(*Context);
    Gl->PresentToWindow = present;
    Screen.SetDevice(Gl.get());
  } else {
    Screen.SetDevice(&Null);
  }
  List.OmegaScreen = &Screen;
  AddScenePictures(List);
}

BenchStage::~BenchStage() {
  // Runs while the screen still has its device; the device is detached next, before the members
  // are destroyed.
  List.Clear();
  Screen.SetDevice(nullptr);
}

void BenchStage::Frame(int frame) {
  Screen.BeginFrame();
  Screen.Clear(40, 30, 60, 255);
  DrawSpriteScene(List, Screen, frame, SpriteScale);
  Screen.EndFrame();
}

}  // namespace karvo::bench
