/*
 * Carries a mini-game window through drop, wait and lift, with helpers for alphas, sparkles and
 * voices. Open starts the drop and Decide the close timer; Draw advances the motion each frame,
 * StepCloseDelay turns it into a lift when the timer has run out, and JustGone reports the end.
 * All of them need the same maxDistance, because the end is recognised by the offset being equal
 * to it.
 */
#include "minigames/MiniGameFrame.h"

#include <algorithm>
#include <string_view>

#include "audio/CustomerVoices.h"
#include "audio/Sound.h"
#include "common/GameTime.h"
#include "render/OmegaImageList.h"

namespace karvo {

void TMiniGameWindowMotion::Step(int moveStep, double ratioStep) {
  StepTowards(Offset, TargetOffset, moveStep);
  StepTowardsReal(Ratio, TargetRatio, ratioStep);
}

// Clamped before narrowing, since 300 cast straight to a byte would wrap to 44.
uint8_t MiniGameAlpha(double value) { return static_cast<uint8_t>(std::clamp(RoundHalfEven(value), 0, 255)); }

void StartWindowSparkles(TSparklingEffect& sparkles, int left, int top, int width, int height, int gridX,
                         int gridY, int count) {
  sparkles.SetArea(left, top, width, height, gridX, gridY);
  sparkles.Jitter = 8;
  sparkles.SizeRatio = 0.75;
  sparkles.AlphaInc = 45;
  sparkles.AlphaDec = 30;
  sparkles.AngleStep = 7;
  sparkles.OffsetX = sparkles.OffsetY = -18;
  sparkles.Start(count);
}

void TMiniGameWindow::Open(int maxDistance) {
  Motion_.StartDrop(maxDistance);
  Decided_ = Closed_ = false;
  CloseTimer_ = 0;
  CloseTimerRunning_ = false;
}

void TMiniGameWindow::Decide() {
  Decided_ = true;
  CloseTimer_ = 0;
  CloseTimerRunning_ = true;
}

void TMiniGameWindow::Draw(TOmegaImageList* images, std::string_view picture, int left, int top, int moveStep,
                           double ratioStep) {
  // Stepped before the image check, so the window still drops and lifts without pictures.
  Motion_.Step(moveStep, ratioStep);
  if (images == nullptr) return;
  images->DrawColor(images->Find(picture), left, top - Motion_.Offset, 0, 0, 0, 1, 1, 255, 255, 255,
                    MiniGameAlpha(255 * Motion_.Ratio), 0, 0);
}

bool TMiniGameWindow::StepCloseDelay(int closeDelayMs, int maxDistance) {
  if (!CloseTimerRunning_ || !AdvanceTimer(CloseTimer_, closeDelayMs)) return false;
  // Stopping the timer keeps the sound and the lift from starting again next frame.
  CloseTimerRunning_ = false;
  PlaySound("popupdisappear");
  Motion_.StartLift(maxDistance);
  return true;
}

bool TMiniGameWindow::JustGone(int maxDistance) {
  if (!Decided_ || Closed_ || !Motion_.Gone(maxDistance)) return false;
  Closed_ = true;
  return true;
}

void PlayHappyCustomerVoice(bool male) { PlayCustomerVoice(male, "hihi"); }

}  // namespace karvo
