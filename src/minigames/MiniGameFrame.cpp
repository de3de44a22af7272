#include "minigames/MiniGameFrame.h"

#include <string_view>

#include "audio/CustomerVoices.h"
#include "audio/Sound.h"
#include "common/GameTime.h"

namespace karvo {

void TMiniGameWindowMotion::Step(int moveStep, double ratioStep) {
  StepTowards(Offset, TargetOffset, moveStep);
  StepTowardsReal(Ratio, TargetRatio, ratioStep);
}

void PlayHappyCustomerVoice(bool male) { PlayCustomerVoice(male, "hihi"); }

}  // namespace karvo
