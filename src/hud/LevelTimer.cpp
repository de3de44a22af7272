/*
 * Advances the day clock, even without an image list, then paints the hand, the glass over it and
 * finally the closed sign.
 */
#include "hud/LevelTimer.h"

namespace karvo {

void TLevelTimer::Draw() {
  Update();
  if (!OmgImgList) return;
  OmgImgList->DrawImageSmooth("TimerArrow", Left + 22, Top + 1, static_cast<float>(ArrowAngle()), 0.7173913f,
                              0.53846157f, 1, 1, 255, 255, 255, 255, 0);
  OmgImgList->DrawByName("TimerGlass", Left, Top, 0);
  if (TimeUp()) OmgImgList->DrawByName("TimerClosed", Left - 3, Top + 15, 0);
}

}  // namespace karvo
