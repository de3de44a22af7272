#pragma once
// An integer point in game pixels. (-999, -999) means "nowhere", the way the game marks a
// position that does not exist (a hidden panel, a window not placed yet).

namespace karvo {

inline constexpr int kNoPos = -999;

struct TPoint {
  int X = kNoPos;
  int Y = kNoPos;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

}  // namespace karvo
