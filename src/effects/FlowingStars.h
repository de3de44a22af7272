#pragma once
// TFlowingStars: the stars that fly from the cash register up to the money counter. Every star
// takes the same FlightTime along a gentle arc, so stars arrive in the order they were launched;
// on arrival the star plays ArriveSound and reports OnStarArrives(last), where the floor adds its
// money (with a resync for the payment's last star).
//
// Money rides on these stars, so none is ever lost: a launch that finds the pool full lands the
// star longest in flight at once and takes its place.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "render/OmegaImageList.h"

namespace karvo {

class TFlowingStars {
 public:
  static constexpr int kPoolSize = 36;

  TOmegaImageList* OmgImgList = nullptr;
  bool Paused = false;             // drawn where they are, not moving
  int TargetX = 34, TargetY = 26;  // the money counter's icon
  int FlightTime = 900;            // ms
  double ArcHeight = 90;           // how far the path bows up above the straight line
  std::string ArriveSound = "stararrive";

  std::function<void(bool last)> OnStarArrives;

  // A star from (x, y), drawn with `frame` of "CasheerStar".
  void Launch(int x, int y, int frame, bool last);
  void Draw();
  // Drops every star in flight (level preparation).
  void Reset();

  struct TStar {
    bool Active = false;
    double StartX = 0, StartY = 0;
    int Frame = 0;
    bool Last = false;
    int Timer = 0;          // ms of flight
    uint64_t Launched = 0;  // launch order
  };
  int ActiveCount() const;
  const TStar& Star(int idx) const { return Stars_[idx]; }
  // Where a star launched from (startX, startY) is after `ms` of its flight.
  void PositionAt(double startX, double startY, int ms, double& x, double& y) const;

 private:
  void Arrive(bool last);

  std::array<TStar, kPoolSize> Stars_{};
  uint64_t NextLaunch_ = 0;
};

}  // namespace karvo
