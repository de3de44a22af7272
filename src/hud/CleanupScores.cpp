/*
 * Shows cleanup rewards on a ring of five scores, giving each its image list and number drawer
 * again on Show and Draw so that a later change reaches them.
 */
#include "hud/CleanupScores.h"

namespace karvo {

TCleanupScores::TCleanupScores() {
  for (TFloatingScore& s : Scores_) SetupCleanupScore(s);
}

void TCleanupScores::Show(int x, int y, int value) {
  // Starting from 4, (4 + 1) % 5 picks score 0.
  Last_ = (Last_ + 1) % kScoreCount;
  TFloatingScore& s = Scores_[static_cast<size_t>(Last_)];
  s.OmgImgList = OmgImgList;
  s.GraphNumberComp = GraphNumberComp;
  s.Show(x, y, value);
}

void TCleanupScores::Draw() {
  for (TFloatingScore& s : Scores_) {
    s.OmgImgList = OmgImgList;
    s.GraphNumberComp = GraphNumberComp;
    s.Draw();
  }
}

void TCleanupScores::Reset() {
  for (TFloatingScore& s : Scores_) s.Reset();
  Last_ = kScoreCount - 1;
}

}  // namespace karvo
