#pragma once
// TCleanupScores: the reward shown when the player clears a used cup from a chair (the
// kCleanupReward of the money rules). Five amounts in rotation, so quick cleanups each get
// their own.
#include <array>

#include "hud/FloatingScore.h"

namespace karvo {

class TCleanupScores {
 public:
  static constexpr int kScoreCount = 5;

  TCleanupScores();

  TOmegaImageList* OmgImgList = nullptr;
  TGraphicalNumber* GraphNumberComp = nullptr;

  // Shows `value` at (x, y) on the next score in rotation, taking it over if it still shows.
  void Show(int x, int y, int value);
  void Draw();
  void Reset();

  const TFloatingScore& Score(int i) const { return Scores_[static_cast<size_t>(i)]; }
  int LastUsed() const { return Last_; }

 private:
  std::array<TFloatingScore, kScoreCount> Scores_{};
  int Last_ = kScoreCount - 1;  // so the first Show takes score 0
};

}  // namespace karvo
