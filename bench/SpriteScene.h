#pragma once
// The sprite scene: 2000 tinted, rotated 32 x 32 sprites from a few pictures, blend mode and
// filter switching every 200 sprites, as a busy frame of the game would draw them.
#include <memory>
#include <string>

#include "platform/GlContext.h"
#include "platform/GlGraphicsDevice.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo::bench {

inline constexpr int kSceneSprites = 2000;
inline constexpr int kSceneSwitchEvery = 200;
inline constexpr int kScenePictures = 4;

// The scene's pictures (kind 0..3) and their names, for the image list and for the peer.
TPicture ScenePicture(int kind);
std::string ScenePictureName(int kind);
// Loads the scene's pictures into the list.
void AddScenePictures(TOmegaImageList& list);
// Draws one frame's sprites (without begin/clear/end); `frame` moves them along. A small
// `scale` leaves the per-sprite work and takes the rasterizing away.
void DrawSpriteScene(TOmegaImageList& list, TOmegaScreen& screen, int frame, float scale = 1);

// A hidden GL window with screen and list, or the null device when `gl` is false.
struct BenchStage {
  std::unique_ptr<GlContext> Context;
  std::unique_ptr<GlGraphicsDevice> Gl;
  NullGraphicsDevice Null;
  TOmegaScreen Screen;
  TOmegaImageList List;
  float SpriteScale = 1;

  explicit BenchStage(bool gl, bool present = true);
  ~BenchStage();
  // One whole frame: begin, clear, scene, end.
  void Frame(int frame);
};

}  // namespace karvo::bench
