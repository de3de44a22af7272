/*
 * Builds the two JSON objects that describe a run: a snapshot of the form at one tick, and a
 * closing summary. Both only read the form, which they take as const, while the tick count and
 * seed come from the caller. ordered_json keeps keys in the order they are assigned, so moving a
 * line here changes the output's layout.
 */
#include "shell/HarnessState.h"

#include "shell/FormMain.h"

namespace karvo {

using nlohmann::ordered_json;

ordered_json GameStateJson(const TFormMain& form, int64_t tick, uint64_t seed) {
  ordered_json j;
  j["tick"] = tick;
  j["scene"] = std::string(GameSceneName(form.GameScene.Value()));
  j["seed"] = seed;
  j["transition"] = {{"running", form.SceneTransition.Running()},
                     {"blocking", form.SceneTransition.IsBlockingInput()}};
  j["loadingBar"] = {{"loaded", form.LoadingBar.LoadedCount()},
                     {"toLoad", form.LoadingBar.ImageCountToLoad},
                     {"finished", form.LoadingBar.LoadingFinished()}};
  j["fullScreen"] = form.IsFullScreen();
  // DimScreen fills from -OffsetX across Width, so the surface's left edge lies at x = -offsetX in
  // drawing coordinates.
  j["surface"] = {{"width", form.OmegaScreen1.Width},
                  {"height", form.OmegaScreen1.Height},
                  {"offsetX", form.OmegaScreen1.OffsetX}};
  // Filled in as the floor, the rules and the mini-games arrive.
  j["result"] = "none";
  j["miniGame"] = "none";
  return j;
}

ordered_json RunSummaryJson(const TFormMain& form, int64_t ticks) {
  ordered_json j;
  j["ticks"] = ticks;
  j["scene"] = std::string(GameSceneName(form.GameScene.Value()));
  j["city"] = 0;
  j["level"] = 0;
  j["money"] = 0;
  j["normalReached"] = false;
  j["expertReached"] = false;
  j["served"] = 0;
  j["lost"] = 0;
  j["result"] = "none";
  j["miniGames"] = {{"flower", 0}, {"vase", 0}, {"accessories", 0}};
  return j;
}

}  // namespace karvo
