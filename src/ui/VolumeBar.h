#pragma once
// A horizontal bar showing a volume of 0..100. A new position glides in 2 pixels per frame.
// "VolumeBarFill" holds two stripes: the upper for a disabled bar, the lower for an enabled one.
#include "render/OmegaImageList.h"

namespace karvo {

class TVolumeBar {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  int Left = 0, Top = 0;
  int FillWidth = 123, FillHeight = 11;
  bool Enabled = true;
  int GlideStep = 2;  // pixels of fill per frame

  // FillWidth and FillHeight from "VolumeBarFill" (its frame height holds both stripes).
  void BindPictures();
  int Position() const { return Position_; }
  // Clamps to 0..100 and sets the width the fill glides to.
  void SetPosition(int value);
  // The same without the glide.
  void SetPositionNow(int value);
  void Draw();

  int TargetWidth() const { return TargetWidth_; }
  int ShownWidth() const { return ShownWidth_; }

 private:
  int Position_ = 0;
  int TargetWidth_ = 0;
  int ShownWidth_ = 0;
};

}  // namespace karvo
