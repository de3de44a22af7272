#pragma once
// What the three mini-game windows share: the window's drop and lift, the happy voice of the
// served customer, the service result handed back to the floor, and the effects that play over
// every window (the star ring, the circling hearts, the "+1" heart). The main form owns one
// TMiniGameFrame and hands it to each mini-game.
#include <cstdint>
#include <string_view>

#include "effects/SparklingEffect.h"
#include "minigames/MiniGameBigHeart.h"
#include "minigames/MiniGameCirclingHearts.h"
#include "minigames/MiniGameEffects.h"

namespace karvo {

class TOmegaImageList;

// The result of a served order, as the customer takes it: bad loses a heart, neutral changes
// nothing, good gains one (at most five).
enum TMiniGameServiceResult : uint8_t { srBad = 0, srNeutral = 1, srGood = 2 };

// The window of a mini-game drops in from above while it fades in, and lifts away again while
// it fades out. Offset is how far above its place the window is drawn.
struct TMiniGameWindowMotion {
  int Offset = 0, TargetOffset = 0;
  double Ratio = 1.0, TargetRatio = 1.0;  // opacity 0..1

  void StartDrop(int maxDistance) {
    Offset = maxDistance;
    TargetOffset = 0;
    Ratio = 0;
    TargetRatio = 1;
  }
  void StartLift(int maxDistance) {
    TargetOffset = maxDistance;
    TargetRatio = 0;
  }
  void Step(int moveStep, double ratioStep);
  // Lifted all the way and fully faded out.
  bool Gone(int maxDistance) const { return Offset == maxDistance && Ratio == 0 && TargetRatio == 0; }
};

// An alpha 0..255 from a real one, to the nearest.
uint8_t MiniGameAlpha(double value);

// The twinkles over an order window's picture, tuned alike for all three windows, started with
// `count` sparkles over the given area and grid.
void StartWindowSparkles(TSparklingEffect& sparkles, int left, int top, int width, int height, int gridX,
                         int gridY, int count);

// A mini-game window from its order to the hand-back: it drops in as the order opens; once the
// order is decided it stays for the close delay, then "popupdisappear" sounds and it lifts away;
// on the frame it has gone the order is handed back, once.
class TMiniGameWindow {
 public:
  // Dropped in from maxDistance above its place, nothing decided yet.
  void Open(int maxDistance);
  // The order is decided: the close delay begins.
  void Decide();
  // One frame of the drop or lift; the window's picture at (left, top) less the offset, at its
  // opacity.
  void Draw(TOmegaImageList* images, std::string_view picture, int left, int top, int moveStep,
            double ratioStep);
  // One frame of the close delay: true on the frame the lift begins.
  bool StepCloseDelay(int closeDelayMs, int maxDistance);
  // True on the one frame the decided window is found gone.
  bool JustGone(int maxDistance);

  const TMiniGameWindowMotion& Motion() const { return Motion_; }
  int Offset() const { return Motion_.Offset; }
  double Ratio() const { return Motion_.Ratio; }
  // In its place and fully shown.
  bool Resting() const { return Motion_.Offset == 0 && Motion_.Ratio == 1.0; }
  bool Closed() const { return Closed_; }
  bool CloseTimerRunning() const { return CloseTimerRunning_; }

 private:
  TMiniGameWindowMotion Motion_;
  bool Decided_ = false, Closed_ = false;
  int CloseTimer_ = 0;
  bool CloseTimerRunning_ = false;
};

// Plays "custmale<n>hihi" (n 1..5) or "custfemale<n>hihi" (n 1..7), without touching the heap.
void PlayHappyCustomerVoice(bool male);

class TMiniGameFrame {
 public:
  TMiniGameEffects Effects;
  TCirclingHearts Hearts;
  TMiniGameBigHeart BigHeart;
  int BigHeartDelay = 450;  // ms from a won game to the "+1" stamp

  void SetImages(TOmegaImageList* images) {
    Effects.OmgImgList = images;
    Hearts.OmgImgList = images;
    BigHeart.OmgImgList = images;
  }
  // A window is about to open: everything reset, the star ring around the window's emitter.
  void Prepare(int emitterX, int emitterY) {
    Effects.Reset();
    Effects.SetEmitter(emitterX, emitterY);
    Hearts.Reset();
    BigHeart.Reset();
  }
  // The customer got what she wanted: brighter stars, the burst, happy hearts, the "+1" heart.
  void CelebrateWin() {
    Effects.SetMood(true, true);
    Hearts.Start(true);
    BigHeart.StartDelayed(BigHeartDelay);
  }
  // Drawn over the window, in place (they do not move with it).
  void DrawOverlay() {
    Effects.DrawBlast();
    Hearts.Draw();
    BigHeart.Draw(1.0);
  }
};

}  // namespace karvo
