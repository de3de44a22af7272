/*
 * Paints a city's street backdrop and runs at most one car at a time across it. DrawSky steps as
 * well as draws: it advances the lamp sequence and the wait timer, has StartCar roll a new car
 * when the wait ends, then moves and draws that car. The stepping goes on without an image list or
 * with an invalid city, while DrawGlass only draws. Reset removes the car and rolls a new wait.
 */
#include "effects/MainBGTop.h"

#include <algorithm>

#include "common/GameTime.h"
#include "common/Random.h"

namespace karvo {

namespace {

constexpr const char* kSkyNames[7] = {"",
                                      "MainBGTopTiming1",
                                      "MainBGTopTiming2",
                                      "MainBGTopTiming3",
                                      "MainBGTopTiming4",
                                      "MainBGTopTiming5",
                                      "MainBGTopTiming6"};
constexpr const char* kGlassNames[7] = {"",
                                        "MainBGTopGlass1",
                                        "MainBGTopGlass2",
                                        "MainBGTopGlass3",
                                        "MainBGTopGlass4",
                                        "MainBGTopGlass5",
                                        "MainBGTopGlass6"};
constexpr const char* kCarNames[4] = {"", "MainBGCar1", "MainBGCar2", "MainBGCar3"};
// The road's line in each city's street picture; the tall car (kind 3) stands 13 pixels higher.
constexpr int kCarY[7] = {130, 130, 134, 137, 146, 153, 138};
constexpr int kTallCarLift = 13;
constexpr char kCarSeq[] = "111222";
constexpr int kCarSeqLength = sizeof(kCarSeq) - 1;
constexpr int kCarLightFrame = 3;

bool ValidCity(int city) { return city >= 1 && city <= 6; }

}  // namespace

// Gives 3000 to 5000 ms in steps of 500.
int TMainBGTop::NewCarTimerLimit() { return 3000 + 500 * Random(5); }

void TMainBGTop::Reset() {
  CarActive_ = false;
  CarTimer_ = 0;
  CarTimerLimit_ = NewCarTimerLimit();
  TimeIdx = 1;
}

void TMainBGTop::StartCar() {
  if (OnReseedRandom) OnReseedRandom();
  const int r = Random(5);
  // Rolls 0 and 1 give kind 1, 2 and 3 give kind 2, and only 4 gives kind 3, so the tall car comes
  // about one time in five.
  CarKind_ = r <= 1 ? 1 : (r <= 3 ? 2 : 3);
  CarColour_ = Random(3) + 1;
  CarX_ = kCarOffRight;
  CarTargetX_ = kCarOffLeft;
  if (Random(2) == 0) {
    CarX_ = kCarOffLeft;
    CarTargetX_ = kCarOffRight;
  }
  // An invalid city takes city 1's line, which keeps the index inside the table. A tall car in
  // city 5 ends up at 153 - 13 = 140.
  CarY_ = kCarY[ValidCity(CityIdx) ? CityIdx : 1];
  if (CarKind_ == 3) CarY_ -= kTallCarLift;
  CarSpeed_ = 5 + 2 * Random(3);
  CarActive_ = true;
}

void TMainBGTop::DrawSky() {
  ++CarSeqPos_;
  if (CarSeqPos_ >= kCarSeqLength) CarSeqPos_ = 1;
  const int seqFrame = kCarSeq[std::max(CarSeqPos_, 1) - 1] - '1';

  if (OmgImgList != nullptr && ValidCity(CityIdx))
    OmgImgList->Draw(OmgImgList->Find(kSkyNames[CityIdx]), 0, 0, std::clamp<int>(TimeIdx, 1, 3) - 1);

  // The wait also runs while a car is driving; if it ends then, no second car starts and a new
  // wait begins.
  if (AdvanceTimer(CarTimer_, CarTimerLimit_)) {
    CarTimer_ = 0;
    CarTimerLimit_ = NewCarTimerLimit();
    if (!CarActive_) StartCar();
  }

  if (!CarActive_) return;
  if (StepTowards(CarX_, CarTargetX_, CarSpeed_)) CarActive_ = false;  // still drawn this frame
  if (OmgImgList == nullptr || !ValidCity(CityIdx)) return;
  TImageListItem* car = OmgImgList->Find(kCarNames[CarKind_]);
  // The pictures face left; a car driving right is mirrored. The direction is kept from the
  // start, so the arrival frame does not flip the car.
  const bool mirrored = CarDrivesRight();
  // Seen through the windows only, never inside the stage door.
  const TKeepOutScope door(OmgImgList->OmegaScreen, kStageOpening);
  OmgImgList->DrawEx(car, CarX_, CarY_, 0, 0.5f, 0.5f, 1, 1, 0xFFFFFFFF, false, mirrored, CarColour_ - 1, 0);
  // The lamps are frame 3 of the same picture, laid over the body with the same place and
  // mirroring; colours 1 to 3 use frames 0 to 2.
  if (CarKind_ != 3 && seqFrame == 0)
    OmgImgList->DrawEx(car, CarX_, CarY_, 0, 0.5f, 0.5f, 1, 1, 0xFFFFFFFF, false, mirrored, kCarLightFrame,
                       0);
}

void TMainBGTop::DrawGlass() {
  if (OmgImgList == nullptr || !ValidCity(CityIdx)) return;
  OmgImgList->Draw(OmgImgList->Find(kGlassNames[CityIdx]), 0, 0, 0);
}

}  // namespace karvo
