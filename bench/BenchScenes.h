#pragma once
// The game's scenes on the bench: every scene that draws something of its own, taken to a busy,
// scripted state on a bench stage, kept busy tick by tick and left again for the next one. The
// front-end scenes play on a stage of the menu (FloorStage city 0), the rest over the busy
// floor (FloorStage's busy level), in the order of the table. The script acts through the
// form's input where a player would (keys, pointer, clicks) and through the floor's own
// hand-overs where the day would. Adding a scene to the game is adding a row to the table.
#include <functional>
#include <string>
#include <vector>

#include "shell/GameScene.h"

namespace karvo::bench {

class FloorStage;

struct BenchScene {
  const char* Name = "";  // the figures are scene_<Name>_...
  TGameSceneValue Scene = gsMainGame;
  bool FrontEnd = false;  // on the menu's stage; otherwise over the busy floor
  // Ticks the scene lasts once entered (0: as long as it is kept), for a scene that moves on
  // by itself.
  int TicksLimit = 0;
  // Frames the quad dump holds: one, or every frame of a cycle the scene repeats.
  int DumpFrames = 1;
  // Brings the stage into the scene's busy state: "" once there, else why not.
  std::function<std::string(FloorStage&)> Enter;
  // Before every tick of the scene.
  std::function<void(FloorStage&)> Keep;
  // Back to where the next scene of the stage starts: "" once there, else why not.
  std::function<std::string(FloorStage&)> Leave;
};

const std::vector<BenchScene>& BenchScenes();

// Visits every scene in turn, on stages drawn by the real renderer (gl) or on the null surface.
// `visit` gets the stage in the scene's busy state, or nullptr and the reason it could not be
// entered. A stage that cannot start throws (std::runtime_error), as FloorStage does.
using SceneVisitor = std::function<void(const BenchScene&, FloorStage*, const std::string& reason)>;
void TourScenes(bool gl, const SceneVisitor& visit);

// One frame of the scene: its Keep, then a tick.
void SceneFrame(const BenchScene& scene, FloorStage& stage);

}  // namespace karvo::bench
