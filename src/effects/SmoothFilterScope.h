#pragma once
// Linear filtering for the quads submitted while it lives, point filtering again afterwards
// (what the image list's DrawImageSmooth helpers do around a single draw).
#include "render/OmegaImageList.h"

namespace karvo {

class TSmoothFilterScope {
 public:
  explicit TSmoothFilterScope(TOmegaImageList* images)
      : screen_(images != nullptr ? images->OmegaScreen : nullptr) {
    if (screen_ != nullptr) screen_->SetSmoothFilter(true);
  }
  ~TSmoothFilterScope() {
    if (screen_ != nullptr) screen_->SetSmoothFilter(false);
  }
  TSmoothFilterScope(const TSmoothFilterScope&) = delete;
  TSmoothFilterScope& operator=(const TSmoothFilterScope&) = delete;

 private:
  TOmegaScreen* screen_;
};

}  // namespace karvo
