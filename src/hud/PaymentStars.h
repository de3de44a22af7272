#pragma once
// TPaymentStars: the stars that pop over the register when a customer pays and fly to the
// progress bar, each bringing its kMoneyPerStar as it arrives; and where the register's
// payment display (the praise and the amount) goes. A star the butterfly cage added comes last
// in its row and carries a little butterfly, beating its wings, all the way to the bar.
#include <array>
#include <functional>

#include "rules/Payment.h"
#include "ui/Point.h"

namespace karvo {

class TOmegaImageList;

// Where the register's payment display goes, from the register's Left and Top.
inline TPoint PraisePos(int casheerLeft, int casheerTop) { return {casheerLeft - 31, casheerTop - 27}; }
inline TPoint PaymentScorePos(int casheerLeft, int casheerTop) { return {casheerLeft + 31, casheerTop - 59}; }

class TPaymentStars {
 public:
  static constexpr int kBatchCount = 6;  // payments whose stars may be on screen at once
  static constexpr int kStarCount = kBatchCount * kMaxPaymentStars;
  static constexpr int kStarSpacing = 21;

  TOmegaImageList* OmgImgList = nullptr;
  bool Visible = true;     // hidden while the game is paused
  bool Paused = false;     // the flying stars hold still
  int PopInterval = 100;   // ms between two stars popping up
  int HoldTime = 750;      // ms a popped star stays before it flies
  int FlightTime = 600;    // ms to the progress bar
  TPoint Target{512, 40};  // the progress bar's star point
  // A star reached the progress bar ("stararrive" is the scene's to play); `last` for the last
  // star of its payment (the bar resyncs).
  std::function<void(TPaymentStars&, int amount, bool last)> OnStarArrived;

  // Pops `count` stars (up to six) in a row centred on (centerX, y); the last `cageStars` of
  // them are the butterfly cage's.
  void Pop(int count, int centerX, int y, int cageStars = 0);
  // One frame.
  void Draw();
  void Reset();

  int ActiveCount() const;
  // Of them, the cage's.
  int CageCount() const;

 private:
  enum TStarPhase { spNone, spWaiting, spPopped, spFlying };
  struct TStar {
    TStarPhase Phase = spNone;
    int Timer = 0;  // ms in the current phase
    int Delay = 0;  // ms before it pops
    double X = 0, Y = 0, FromX = 0, FromY = 0;
    bool Last = false;
    bool Cage = false;   // added by the butterfly cage
    int WingsTimer = 0;  // ms since it popped, for the butterfly's wing beat
  };
  void Advance(TStar& s);
  void DrawStar(const TStar& s);

  std::array<TStar, kStarCount> Stars_{};
};

}  // namespace karvo
