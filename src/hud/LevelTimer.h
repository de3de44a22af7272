#pragma once
// The day clock in the top right corner: the day's clock (TDayClock) drawn as a hand that
// goes once round the dial in the length of the working day, with the "closed" sign once
// the shop has closed.
#include "render/OmegaImageList.h"
#include "rules/DayClock.h"

namespace karvo {

class TLevelTimer : public TDayClock {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  int Left = 0, Top = 0;  // the form places the clock at (947, 6)

  // One frame: advances the clock (unless paused, frozen or up) and draws it.
  void Draw();
};

}  // namespace karvo
