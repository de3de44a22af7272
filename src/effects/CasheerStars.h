#pragma once
// TCasheerStars: the stars that pop over the cash register when a customer pays, one per star
// she pays, one every PopInterval, in a row laid out for six places. VanishDelay after its pop
// each star hands over to a flowing star (OnStarVanish) that carries its money to the counter.
//
// Money rides on these stars, so none is ever lost: a star that finds the pool full hands over
// at once.
#include <array>
#include <functional>

#include "render/OmegaImageList.h"

namespace karvo {

class TCasheerStars {
 public:
  static constexpr int kPoolSize = 24;  // four full payments at once
  static constexpr int kPlaces = 6;

  TOmegaImageList* OmgImgList = nullptr;
  bool Visible = true;    // hidden while the floor is paused: neither drawn nor advanced
  int PopInterval = 100;  // ms between two stars of a payment
  int VanishDelay = 750;  // ms from a star's pop to its hand-over
  int Spacing = 21;

  // (x, y, frame, last): where the star was, its frame, and whether it is the payment's last.
  std::function<void(int, int, int, bool)> OnStarVanish;

  // A payment of `stars` stars, the last `bonusStars` of them drawn as bonus stars (frame 1 of
  // "CasheerStar"), in a row centred on (centreX, y). At most six stars in all.
  void Start(int stars, int bonusStars, int centreX, int y);
  void Draw();
  // Drops every star (level preparation; the money of a level being left does not matter).
  void Reset();

  struct TStar {
    bool Active = false;
    int X = 0, Y = 0;
    int Frame = 0;
    bool Last = false;
    int Timer = 0;  // ms since the payment; the star pops at PopAt
    int PopAt = 0;
  };
  int ActiveCount() const;
  const TStar& Star(int idx) const { return Stars_[idx]; }
  // The pop curve: 0 before the pop, swelling past full size and settling at 1.
  static double PopScale(int msSincePop);

 private:
  std::array<TStar, kPoolSize> Stars_{};
};

}  // namespace karvo
