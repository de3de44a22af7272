#pragma once
// A constant faint additive glow over every scene but the logos.
namespace karvo {

class TOmegaImageList;

class TGlobalScreenShine {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  void Draw();
};

}  // namespace karvo
