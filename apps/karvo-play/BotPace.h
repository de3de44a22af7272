#pragma once
// The bot's hand at a person's pace: how long the pointer takes to reach a target and the
// path it follows on the way. A person aims in two phases, a fast flight and a slowing homing
// in, so the travel time grows with the logarithm of distance over target size (Fitts' law,
// 100 ms + 150 ms per bit) and the pointer follows a smooth start-and-stop profile along the
// straight line. Times are whole game ticks of 30 ms; a pointer already on its target does
// not travel.
#include <algorithm>
#include <cmath>

#include "ui/Point.h"

namespace karvo {

struct TBotPace {
  enum TKind : unsigned char { Fast, Human };

  static constexpr int kTickMs = 30;
  // Fitts' law constants: the fixed part of a movement and the time per bit of difficulty.
  static constexpr int kFittsFixedMs = 100, kFittsPerBitMs = 150;
  // What a person aims at is about this wide unless told otherwise.
  static constexpr int kTargetSize = 40;

  // Ticks the pointer takes from one point to a target `targetSize` pixels across, at least 1
  // when the points differ; 0 when they are the same.
  static int TravelTicks(TPoint from, TPoint to, int targetSize = kTargetSize) {
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance < 0.5) return 0;
    const double bits = std::log2(distance / std::max(targetSize, 1) + 1.0);
    const double ms = kFittsFixedMs + kFittsPerBitMs * bits;
    return std::max(1, static_cast<int>(std::lround(ms / kTickMs)));
  }
  // Where the pointer is after `step` of `steps` ticks on its way (`to` once step >= steps).
  static TPoint TravelPoint(TPoint from, TPoint to, int step, int steps) {
    if (steps <= 0 || step >= steps) return to;
    if (step <= 0) return from;
    // Minimum-jerk profile: slow start, fast middle, slow arrival.
    const double t = static_cast<double>(step) / steps;
    const double s = t * t * t * (10.0 + t * (-15.0 + 6.0 * t));
    return {from.X + static_cast<int>(std::lround((to.X - from.X) * s)),
            from.Y + static_cast<int>(std::lround((to.Y - from.Y) * s))};
  }
};

}  // namespace karvo
