#pragma once
// The flower field beside the floor, which refills the flower stations. One button does the
// three jobs in turn: seed, water, harvest. Each job sends its tool over the field's three
// rows while the field fades from bare soil to seeded soil to flowers in bloom; the harvest
// sends a stream of flowers from the end of each row to that row's flower station, which is
// refilled when the first of them lands (and the tool waits for it). A row whose station is not
// on the floor refills nothing and the tool goes straight on.
//
// A hired gardener (TGardener, drawn beside the field) seeds and waters by himself, a while
// after each harvest; the harvest stays the player's click. Trained, he makes the field grow
// faster. TFlowerFieldDust is the cloud over the field while it is worked, TFlowingHarvest the
// flowers in the air (20 per station, in a fixed pool).
#include <array>
#include <cstdint>
#include <functional>

#include "common/FloorTypes.h"
#include "common/ValueUpDown.h"
#include "floor/AnimData.h"
#include "ui/GameButton.h"
#include "ui/MouseButton.h"
#include "ui/Point.h"

namespace karvo {

class TOmegaImageList;
class THandPointer;

enum TFlowerFieldState : uint8_t { ffIdle, ffSeeding, ffSeeded, ffWatering, ffGrown, ffHarvesting };

// "idle", "seeding", "seeded", "watering", "grown", "harvesting".
const char* FlowerFieldStateName(TFlowerFieldState state);

// Where a city puts its field and everything around it.
struct TFlowerFieldPlace {
  bool GardenerFlipped = false;
  TPoint Field, Button, ToolStart;
  int ToolHorzDistance = 145, ToolLineGap = 45;
  TPoint Clock, Dust, Gardener;
};
const TFlowerFieldPlace& FlowerFieldPlace(int city);

class TGardener {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  bool Visible = true, Flipped = false, Paused = false;
  int X = 0, Y = 0;
  int ToolAlphaStep = 51;
  double IdleHeadDestAngleUp = -18, IdleHeadDestAngleUp_Flipped = 18;
  double IdleHeadAngleStep = 1.8, IdleHandAngleStep = 2;
  double IdleHandDestAngleUp = 5, IdleHandDestAngleUp_Flipped = -5;
  double IdleHandDestAngleDown = 15, IdleHandDestAngleDown_Flipped = -15;
  double ActionHandDestAngleUp = -50, ActionHandDestAngleUp_Flipped = 50;
  double ActionHandAngleStepUp = 2, ActionHandAngleStepDown = 1.7;

  void Reset();
  void StartSeeding() { StandUp(4); }
  void StartWatering() { StandUp(5); }
  void Draw();

  // 0 idle, 1 standing up, 2 crouching down, 4 seeding, 5 watering.
  int State() const { return State_; }

 private:
  struct TSwing {
    double Angle = 0, Target = 0;
    bool Up = false;
    int Timer = 0, Pause = 0;
  };
  void StandUp(int action);
  void Idle(TSwing& s, double up, double down, double step, bool head);

  int State_ = 0, Next_ = 0;
  TSwing Head_, Hand_;
  double Arm_ = 0, ArmTarget_ = 0;
  bool Rising_ = false;
  int Swings_ = 0, ToolAlpha_ = 0, ToolAlphaTarget_ = 0;
  TAnimData Blink_{
      "--------------------------------2223333222---------------------------------------------------"
      "------------------------2223333222",
      true};
  TAnimData Stand_{"11223344556677", false}, Crouch_{"77665544332211", false};
  TAnimData Tool_{"1111222233332222", true};
};

class TFlowerFieldDust {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  int X = 0, Y = 0;
  void Reset();
  void Start();
  void Stop() { FadeTarget_ = 0; }
  void Draw(bool paused);
  double Fade() const { return Fade_; }

 private:
  struct TPuff {
    double X = 0, Y = 0, Scale = 1, Angle = 0, Spin = 0;
    int Alpha = 0;
  };
  std::array<TPuff, 30> Puffs_{};
  double Fade_ = 0, FadeTarget_ = 0;
};

class TFlowerField {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;
  bool Enabled = true;
  bool TutorialScripted = false;  // the jobs go seven times as fast
  int ToolMoveStep = 2, ToolMoveStep_Harvest = 4, ToolAlphaStep = 20;
  // The button was clicked (also the gardener's own clicks).
  std::function<void()> OnFieldButtonClick;
  // The harvesting tool has finished row `row` (1..3) at `toolPos`; setting `paused` makes it wait
  // for that row's flowers.
  std::function<void(TPoint toolPos, int row, bool& paused)> OnOneHarvest;

  TGardener Gardener;
  TFlowerFieldDust Dust;

  void BindPictures();
  // The city's places (and the gardener's side).
  void Place(int city);
  void Reset();
  void SetAssisted(bool assisted);
  void SetPaused(bool paused);
  // 1 or 2: how fast the field grows.
  void SetUpgradeLevel(int level);
  void Click();
  void ResumeHarvest() { HarvestPaused_ = false; }
  // The layers and the dust; then the gardener, the tool, the clock and the button.
  void DrawField();
  void DrawWorks();
  void MouseDownAt(int x, int y, TMouseButton button);
  void MouseMoveAt(int x, int y);
  void MouseUpAt(int x, int y, TMouseButton button);

  TFlowerFieldState State() const { return State_; }
  bool Assisted() const { return Assisted_; }
  bool Paused() const { return Paused_; }
  int UpgradeLevel() const { return UpgradeLevel_; }
  // A job is under way (seeding, watering or harvesting).
  bool Processing() const { return State_ == ffSeeding || State_ == ffWatering || State_ == ffHarvesting; }
  bool HarvestPaused() const { return HarvestPaused_; }
  double SeedLayer() const { return Seed_; }
  double WaterLayer() const { return Water_; }
  int ToolRow() const { return Row_; }
  TPoint ToolPos() const { return {ToolX_, ToolY_}; }
  // The button shown now, nullptr while none is.
  const TGameButton* ShownButton() const;
  TPoint GardenerShopPosition() const;

 private:
  void ShowButton(TFlowerFieldState forState);
  void StartTool();

  TFlowerFieldState State_ = ffIdle;
  bool Assisted_ = false, Paused_ = false;
  int UpgradeLevel_ = 1, CityIdx_ = 1;
  TFlowerFieldPlace Place_;
  double Seed_ = 0, SeedTarget_ = 0, Water_ = 0, WaterTarget_ = 0;
  double SeedRate_ = 0, WaterRate_ = 0, HarvestRate_ = 0;
  bool HarvestPaused_ = false;
  bool AutoSeed_ = false;
  int AutoTimer_ = 0, AutoDelay_ = 8500;
  // Tool.
  int ToolX_ = 0, ToolY_ = 0, ToolTargetX_ = 0, ToolTargetY_ = 0, Row_ = 1;
  bool ToolMoving_ = false;
  int ToolAlpha_ = 0, ToolAlphaTarget_ = 0;
  TAnimData ToolAnim_{"111222333222", true};
  TValueUpDown ToolSwing_, Breath_;
  std::array<TGameButton, 3> Buttons_;  // seed, water, harvest
  char FieldName_[16] = "FlowerField1";
};

class TFlowingHarvest {
 public:
  static constexpr int kFlowersPerStation = 20;

  TOmegaImageList* OmgImgList = nullptr;
  bool Paused = false;
  int CityIdx = 1;
  std::function<void(int x, int y)> OnDustEffectRequest;
  std::function<void(int station)> OnOneFlowerArrives;
  std::function<void()> OnReseedRandom;

  void Reset();
  void StartFlow(TPoint from, TPoint to, int station);
  void Draw();
  int LiveFlowers() const;

 private:
  struct TFlower {
    uint8_t State = 0;  // 0 idle, 1 waiting, 2 flying, 3 fading
    int Delay = 0, Timer = 0, Frame = 0, Station = 1;
    double X = 0, Y = 0, TargetX = 0, TargetY = 0, StepX = 0, StepY = 0, GrowX = 0, GrowY = 0;
    double Scale = 1, Shrink = 0, Angle = 0, Spin = 0;
    int Alpha = 0, AlphaStep = 5, AlphaTarget = 255;
    double A = 5, B = 5, C = 1, D = 1;
    int Phase = 1;
    double Wobble = 1.5, WobbleV = 5.5;
  };
  std::array<TFlower, 3 * kFlowersPerStation> Flowers_{};
  std::array<bool, 3> Pending_{};
};

}  // namespace karvo
