/*
 * Runs the logo sequence from one counter, CurLogo_: each Draw raises the alpha of that logo,
 * lowers the others and moves the counter on when the hold ends.
 */
#include "story/CompanyLogos.h"

#include <algorithm>
#include <string>

#include "common/GameTime.h"

namespace karvo {

namespace {
constexpr const char* kLogoNames[TCompanyLogos::kMaxLogos] = {"CompanyLogo1", "CompanyLogo2", "CompanyLogo3"};
}  // namespace

void TCompanyLogos::Draw() {
  const int count = Count();
  if (!Finished()) DrawPicture("WhiteRect", 2, 255);
  for (int n = 1; n <= count; ++n) {
    int& alpha = LogoAlpha_[n - 1];
    if (n == CurLogo_) {
      alpha += AlphaInc;
      if (alpha > 254) {
        alpha = 255;
        if (AdvanceTimer(HoldTimer_, HoldTime[n - 1])) {
          HoldTimer_ = 0;
          // The next logo starts in this same pass, at alpha 6 by default, while this one is still
          // drawn at 255.
          if (!Finished()) ++CurLogo_;
        }
      }
    } else {
      alpha = std::max(alpha - AlphaDec, 0);
    }
    // The logo ending and the one after it show together while they cross.
    if (n == CurLogo_ || n == CurLogo_ - 1) DrawPicture(kLogoNames[n - 1], 1, alpha);
  }
}

// A full-screen picture at (0, 0), white.
void TCompanyLogos::DrawPicture(const char* name, float scale, int alpha) {
  if (OmgImgList == nullptr) return;
  if (TImageListItem* item = OmgImgList->FindToDraw(name))
    OmgImgList->DrawColor(item, 0, 0, 0, 0, 0, scale, scale, 255, 255, 255,
                          static_cast<uint8_t>(std::clamp(alpha, 0, 255)), 0, 0);
}

void TCompanyLogos::SkipHold() {
  if (Finished()) return;
  // Fills only the timer, so the fade-in still completes; the return above keeps the index inside
  // HoldTime.
  HoldTimer_ = HoldTime[CurLogo_ - 1];
}

}  // namespace karvo
