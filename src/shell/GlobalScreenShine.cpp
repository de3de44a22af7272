/*
 * Draws one stretched picture through the image list, and nothing while no list is set.
 */
#include "shell/GlobalScreenShine.h"

#include "render/OmegaImageList.h"

namespace karvo {

void TGlobalScreenShine::Draw() {
  if (!OmgImgList) return;
  OmgImgList->DrawImageSmoothBlend("GlobalScreenShine", 200, 120, 0, 0.5f, 0.5f, 2.2f, 3.3f, 255, 255, 255,
                                   15, 0, 2);
}

}  // namespace karvo
