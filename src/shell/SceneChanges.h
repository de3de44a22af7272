#pragma once
// What a scene change does to the pictures, the music and the darkener, as one table of steps.
// The form's change handler runs the steps of the scene being left, then those of the scene
// being entered, each in table order; it never names a scene itself. A step may be limited to
// some scenes on the other side of the change: the next scene when leaving, the previous one
// when entering. What a scene does beyond the table its scene object does in its OnEnter or
// OnLeave, which the table calls at the place of that scene's SceneObject step. A new scene is
// its rows here and its object; nothing else changes.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "shell/GameScene.h"

namespace karvo {

enum class TScenePass : uint8_t { Leave, Enter };

enum class TSceneStepKind : uint8_t {
  ReleaseFolder,   // the folder's picture group goes (Arg: the folder)
  ReleasePicture,  // one picture by name (Picture)
  LoadFolder,      // the folder's group, unless it is loaded already (Arg: the folder)
  SelectCity,      // the selected city's group comes in, every other city's goes
  PrepareLevel,    // the level's assistants, customer kinds and bouquets
  LoadProgress,    // the selected profile's progress, options applied
  Music,           // music kind Arg is requested
  LevelMusic,      // the running level's own music is requested
  Darken,          // the screen darkener starts fading in
  SceneObject,     // the scene object's OnLeave (with the next scene) or OnEnter (with the previous)
};

// A set of scenes, one bit per scene.
using TSceneSet = uint32_t;
inline constexpr TSceneSet kAnyScene = (TSceneSet{1} << kGameSceneCount) - 1;
constexpr TSceneSet Scenes(std::initializer_list<TGameSceneValue> scenes) {
  TSceneSet set = 0;
  for (TGameSceneValue s : scenes) set |= TSceneSet{1} << static_cast<int>(s);
  return set;
}
constexpr TSceneSet AllScenesBut(std::initializer_list<TGameSceneValue> scenes) {
  return kAnyScene & ~Scenes(scenes);
}
constexpr bool InSceneSet(TSceneSet set, TGameSceneValue scene) {
  const int i = static_cast<int>(scene);
  return i >= 0 && i < kGameSceneCount && (set >> i & 1u) != 0;
}

struct TSceneStep {
  TGameSceneValue Scene = gsCompanyLogos;
  TScenePass Pass = TScenePass::Leave;
  TSceneStepKind Kind = TSceneStepKind::SceneObject;
  int Arg = 0;
  std::string_view Picture;
  // The scenes on the other side of the change for which the step runs.
  TSceneSet Other = kAnyScene;
};

// What a scene object does on entering and leaving beyond its table steps; unset does nothing.
struct TSceneHooks {
  std::function<void(TGameSceneValue previous)> OnEnter;
  std::function<void(TGameSceneValue next)> OnLeave;
};

// The whole table, leaving steps and entering steps of every scene.
std::span<const TSceneStep> SceneSteps();

// Calls `run` with every step of the change from `oldScene` to `newScene`, in the order they run.
template <class TRun>
void ForEachSceneStep(TGameSceneValue oldScene, TGameSceneValue newScene, TRun&& run) {
  for (const TSceneStep& step : SceneSteps())
    if (step.Pass == TScenePass::Leave && step.Scene == oldScene && InSceneSet(step.Other, newScene))
      run(step);
  for (const TSceneStep& step : SceneSteps())
    if (step.Pass == TScenePass::Enter && step.Scene == newScene && InSceneSet(step.Other, oldScene))
      run(step);
}

}  // namespace karvo
