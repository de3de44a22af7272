#pragma once
// What the three mini-game windows share: the window's drop and lift, the happy voice of the
// served customer, the service result handed back to the floor, and the effects that play over
// every window (the star ring, the circling hearts, the "+1" heart). The main form owns one
// TMiniGameFrame and hands it to each mini-game.
#include <cstdint>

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
