/*
 * Steps the window's offset and opacity independently towards their targets, and builds the name
 * of a random happy voice.
 */
#include "minigames/MiniGameFrame.h"

#include <cstdio>
#include <string_view>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "common/Random.h"

namespace karvo {

void TMiniGameWindowMotion::Step(int moveStep, double ratioStep) {
  StepTowards(Offset, TargetOffset, moveStep);
  StepTowardsReal(Ratio, TargetRatio, ratioStep);
}

void PlayHappyCustomerVoice(bool male) {
  // The longest name, "custfemale7hihi", has 15 characters and fits with its terminator.
  char id[24];
  const int n =
      std::snprintf(id, sizeof id, "%s%dhihi", male ? "custmale" : "custfemale", 1 + Random(male ? 5 : 7));
  if (n > 0) PlaySound(std::string_view(id, static_cast<size_t>(n)));
}

}  // namespace karvo
