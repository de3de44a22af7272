/*
 * Runs the field beside the floor as a state machine that moves on while it is drawn. Click starts
 * a job and sends the tool out; DrawField then fades the two soil layers and ends seeding and
 * watering when their layer is full, while DrawWorks walks the tool over three rows and ends the
 * harvest after the third. The gardener, the dust and the flying flowers likewise advance inside
 * their own Draw, so a skipped draw is skipped time. Place has to come before Reset, StartTool and
 * the dust's Start, which copy the city's coordinates.
 */
#include "floor/FlowerField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "render/OmegaImageList.h"

namespace karvo {

const char* FlowerFieldStateName(TFlowerFieldState state) {
  static constexpr const char* kNames[] = {"idle", "seeding", "seeded", "watering", "grown", "harvesting"};
  // The names stand in enum order, so a state added to the enum needs its name at the same index.
  // A value past ffHarvesting reads as "idle" instead of running off the array.
  return state <= ffHarvesting ? kNames[state] : "idle";
}

namespace {

// Filled by position, so the columns follow the field order of TFlowerFieldPlace: flipped, field,
// button, tool start, row length, row gap, clock, dust, gardener. City 1's tool thus runs from x
// 818 to 818 + 141 = 959, on rows at y 598, 648 and 698.
constexpr TFlowerFieldPlace kPlaces[kCityCount] = {
    {false, {764, 553}, {949, 718}, {818, 598}, 141, 50, {973, 575}, {805, 605}, {732, 692}},
    {false, {785, 578}, {949, 718}, {847, 613}, 112, 45, {973, 592}, {817, 615}, {773, 692}},
    {false, {748, 526}, {949, 718}, {811, 585}, 148, 55, {973, 529}, {798, 577}, {741, 692}},
    {true, {-4, 546}, {14, 718}, {20, 594}, 129, 50, {20, 557}, {11, 587}, {134, 688}},
    {true, {-4, 558}, {14, 718}, {10, 605}, 100, 50, {20, 574}, {-54, 610}, {159, 692}},
    {true, {-4, 543}, {14, 718}, {15, 597}, 132, 50, {20, 559}, {-8, 589}, {203, 692}},
};

constexpr const char* kButtonNames[3] = {"FieldButtonSeed", "FieldButtonWater", "FieldButtonHarvest"};

// r: a layer set to N covers 0..255 in 33 x N frames.
constexpr double kRate = 255.0 / 33.0;

// Clamps before narrowing; a plain cast would wrap 260 round to 4 and make a nearly opaque picture
// almost vanish.
uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// The harvest's wobble: per city, station and variant, the lowest and highest wobble velocity
// and how fast it falls and rises. Cities 2 and 3 sway alike, and so do 4 and 6; the three
// stations of a city nearly alike.
struct TRoute {
  // A is stored as a positive number and used as -A, so the velocity swings between -A and B. C is
  // taken off per frame while falling, D added while rising.
  double A, B, C, D;
};
constexpr TRoute kRoutes[kCityCount][5] = {
    {{5, 5, 0.8, 0.9}, {8, 7, 1.2, 1.3}, {12, 12, 1.0, 1.6}, {6, 6, 0.9, 1.1}, {9, 8, 1.4, 1.2}},
    {{4, 4, 1.1, 1.4}, {7, 6, 0.8, 2.2}, {8, 7, 0.7, 3.1}, {5, 5, 1.0, 1.5}, {6, 6, 1.3, 1.9}},
    {{4, 4, 1.1, 1.5}, {7, 6, 0.8, 2.3}, {8, 7, 0.7, 3.1}, {5, 5, 1.0, 1.6}, {6, 6, 1.3, 2.0}},
    {{10, 10, 2.5, 1.8}, {12, 10, 1.8, 1.4}, {15, 12, 1.5, 1.4}, {9, 8, 2.0, 1.6}, {11, 9, 2.2, 1.2}},
    {{6, 6, 0.6, 1.2}, {8, 7, 0.9, 1.5}, {9, 8, 1.1, 1.9}, {7, 7, 0.5, 1.0}, {5, 5, 0.7, 0.8}},
    {{10, 10, 2.4, 1.8}, {12, 10, 1.8, 1.5}, {15, 12, 1.5, 1.4}, {9, 8, 2.0, 1.7}, {11, 9, 2.1, 1.3}},
};

}  // namespace

// A city outside 1..kCityCount takes the nearest valid entry, so 0 gives city 1. The reference
// points into a constant table and stays valid.
const TFlowerFieldPlace& FlowerFieldPlace(int city) { return kPlaces[std::clamp(city, 1, kCityCount) - 1]; }

// ---- TGardener ----------------------------------------------------------------------------

void TGardener::Reset() {
  State_ = Next_ = 0;
  Head_ = {};
  Hand_ = {};
  Head_.Pause = 4000 + 1000 * Random(5);
  Hand_.Pause = 1000 + 500 * Random(3);
  // Angle and target start equal, so the hand rests at once and its first pause begins to run
  // without a swing before it.
  Hand_.Angle = Hand_.Target = Flipped ? IdleHandDestAngleDown_Flipped : IdleHandDestAngleDown;
  Arm_ = ArmTarget_ = 0;
  Rising_ = false;
  Swings_ = ToolAlpha_ = ToolAlphaTarget_ = 0;
  Blink_.Reset();
  // Starts the blink loop at a random point, so the first blink does not come at the same moment
  // after each reset.
  for (int n = Random(Blink_.Length()); n > 0; --n) Blink_.Advance();
}

// The action (4 or 5) is parked in Next_ until Draw sees the standing-up animation finish. State_
// is overwritten at once, so a call in mid-swing cuts that swing short and he stands up again.
void TGardener::StandUp(int action) {
  State_ = 1;
  Next_ = action;
  Stand_.Reset();
}

// The pause counts from the moment the angle has reached its target, so the travel time comes on
// top: the head's 18 degrees at 1.8 a frame take 10 frames, and then its wait begins. When the
// wait is over the direction flips and a new random pause is drawn.
void TGardener::Idle(TSwing& s, double up, double down, double step, bool head) {
  if (!StepTowardsReal(s.Angle, s.Target, step)) return;
  if (!AdvanceTimer(s.Timer, s.Pause)) return;
  s.Timer = 0;
  s.Up = !s.Up;
  s.Target = s.Up ? up : down;
  // At rest the head waits 4 to 8 s, up 1 to 3 s; the hand 1 to 2 s at rest, a blink up.
  if (head)
    s.Pause = s.Up ? 1000 + 500 * Random(5) : 4000 + 1000 * Random(5);
  else
    s.Pause = s.Up ? 50 * Random(3) : 1000 + 500 * Random(3);
}

void TGardener::Draw() {
  // His states advance further down in this method, so while he is hidden or has no image list he
  // also stands still in time.
  if (!Visible || OmgImgList == nullptr) return;
  TOmegaImageList* images = OmgImgList;
  const bool f = Flipped;
  // Facing left, every part is mirrored about the idle body's box, so the pieces meet as they do
  // facing right whatever the pictures' sizes.
  constexpr int kBodyWidth = 90;
  // When flipped, the left edge becomes 90 - ox - width and the pivot 1 - px. A part 50 wide at ox
  // 33 lands at 90 - 33 - 50 = 7, and a pivot at 0.2 moves to 0.8, so it still turns about the
  // same joint. A picture that is not found counts as width 0.
  auto part = [&](const char* name, int ox, int oy, float px, float py, double angle, int frame, int alpha) {
    TImageListItem* item = images->Find(name);
    const int w = item != nullptr ? item->TileWidth : 0;
    images->DrawEx(item, X + (f ? kBodyWidth - ox - w : ox), Y + oy, static_cast<float>(angle),
                   f ? 1 - px : px, py, 1, 1, (static_cast<uint32_t>(Byte(alpha)) << 24) | 0xFFFFFF, false, f,
                   frame, 0);
  };
  if (State_ == 0) {
    if (!Paused) {
      Idle(Head_, f ? IdleHeadDestAngleUp_Flipped : IdleHeadDestAngleUp, 0, IdleHeadAngleStep, true);
      Idle(Hand_, f ? IdleHandDestAngleUp_Flipped : IdleHandDestAngleUp,
           f ? IdleHandDestAngleDown_Flipped : IdleHandDestAngleDown, IdleHandAngleStep, false);
      Blink_.Advance();
    }
    // Drawing order is depth: the hand goes behind the body, the head in front of it.
    part("GardenerHand", 33, 2, 9 / 53.f, 5 / 22.f, Hand_.Angle, 0, 255);
    part("GardenerBody", 0, 0, 0, 0, 0, 0, 255);
    part("GardenerHead", 37, -43, 5 / 19.f, 47 / 65.f, Head_.Angle, 0, 255);
    const int blink = Blink_.Frame();
    // A frame below zero is the gap between blinks. Otherwise the blink frame is laid over the
    // head just drawn, with the same pivot and angle, so the eyes follow the nod.
    if (blink >= 0) part("GardenerHead", 37, -43, 5 / 19.f, 47 / 65.f, Head_.Angle, blink, 255);
    return;
  }
  if (State_ == 1 || State_ == 2) {
    // Standing up and crouching share one picture and one branch; they differ in the animation
    // played and in what follows when it ends.
    TAnimData& anim = State_ == 1 ? Stand_ : Crouch_;
    if (!Paused) anim.Advance();
    part("GardenerStandUp", 2, -91, 0, 0, 0, std::max(anim.Frame(), 0), 255);
    if (anim.Finished()) {
      if (State_ == 1) {
        // Hands over to the parked action: the tool fades in, the arm starts upwards and the swing
        // count is cleared, since the count decides when he crouches again.
        State_ = Next_;
        ToolAlphaTarget_ = 255;
        Rising_ = true;
        ArmTarget_ = f ? ActionHandDestAngleUp_Flipped : ActionHandDestAngleUp;
        Swings_ = 0;
        Tool_.Reset();
      } else {
        // Back at rest both swings start afresh, with fixed first pauses instead of the random
        // ones Reset draws.
        State_ = 0;
        Head_ = {};
        Hand_ = {};
        Head_.Pause = 4000;
        Hand_.Pause = 1000;
        Hand_.Angle = Hand_.Target = f ? IdleHandDestAngleDown_Flipped : IdleHandDestAngleDown;
      }
    }
    return;
  }
  // Seeding (4) or watering (5): four swings of the arm with the tool.
  if (!Paused) {
    const double up = f ? ActionHandDestAngleUp_Flipped : ActionHandDestAngleUp;
    // With the default steps a swing takes 25 frames up (50 / 2) and 30 down (50 / 1.7, rounded
    // up). Swings are counted at the top, so after the fourth the arm still comes down fully
    // before he crouches.
    if (StepTowardsReal(Arm_, ArmTarget_, Rising_ ? ActionHandAngleStepUp : ActionHandAngleStepDown)) {
      if (Rising_) {
        // The job's sound belongs to the first raised arm. TFlowerField::Click leaves it out when
        // the field is assisted, otherwise it would be heard twice.
        if (Swings_ == 0) PlaySound(State_ == 4 ? "proc-vase" : "juicerrefill");
        ++Swings_;
        Rising_ = false;
        ArmTarget_ = 0;
      } else if (Swings_ < 4) {
        Rising_ = true;
        ArmTarget_ = up;
      } else {
        State_ = 2;
        Crouch_.Reset();
      }
    }
    // In the last fifth of the final downswing, within 10 degrees of rest, the tool starts to
    // fade. At 51 a frame it is gone in 5 frames, while the arm needs about 6 more to come down,
    // so he crouches with empty hands.
    if (!Rising_ && Swings_ >= 4 && std::fabs(Arm_) <= std::fabs(up) / 5) ToolAlphaTarget_ = 0;
    Tool_.Advance();
    StepTowards(ToolAlpha_, ToolAlphaTarget_, ToolAlphaStep);
  }
  part("GardenerStandUp", 2, -91, 0, 0, 0, 7, 255);
  const int toolFrame = std::max(Tool_.Frame(), 0);
  // The tools' places are from the gardener's position, like the standing figure's: held in
  // his hand, they turn with the arm about his shoulder.
  if (State_ == 4)
    part("GardenerToolSeed", 36, -3, -0.1f, -0.5f, Arm_, toolFrame, ToolAlpha_);
  else
    part("GardenerToolWater", 45, -2, -0.1f, -0.4f, Arm_, toolFrame, ToolAlpha_);
  // The arm is a frame of its own, drawn after the tool so that the hand covers the handle.
  part("GardenerStandUp", 2, -91, 29 / 83.f, 65 / 158.f, Arm_, 8, 255);
}

// ---- TFlowerFieldDust ---------------------------------------------------------------------

void TFlowerFieldDust::Reset() { Fade_ = FadeTarget_ = 0; }

// Lays 30 puffs on a grid of 5 rows by 6 columns, 36 pixels apart, each moved by -4, 0 or 4 on
// both axes. Positions are fixed here from X and Y, so moving the dust later does not move a cloud
// already started. Fade_ is kept, so a cloud still fading out swells again from where it is.
void TFlowerFieldDust::Start() {
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 6; ++j) {
      TPuff& p = Puffs_[static_cast<size_t>(i * 6 + j)];
      p.X = X + 36 * j + 4 * (Random(2) - Random(2));
      p.Y = Y + 36 * i + 4 * (Random(2) - Random(2));
      p.Scale = 1.7 + 0.1 * Random(4);
      p.Angle = 15 * Random(11);
      p.Spin = (1.2 + 0.4 * Random(4)) * (Random(2) == 0 ? 1 : -1);
      p.Alpha = 20 + 3 * Random(4);
    }
  FadeTarget_ = 1;
}

void TFlowerFieldDust::Draw(bool paused) {
  // The whole cloud takes 20 frames to come or go. The fade multiplies each puff's own alpha, so a
  // puff of 20 is drawn at 10 halfway through.
  if (!paused) StepTowardsReal(Fade_, FadeTarget_, 0.05);
  if (Fade_ <= 0 || OmgImgList == nullptr) return;
  TImageListItem* picture = OmgImgList->Find("ProcessingDust");
  if (picture == nullptr) return;
  for (TPuff& p : Puffs_) {
    if (!paused) p.Angle += p.Spin;
    const float s = static_cast<float>(p.Scale);
    OmgImgList->DrawColor(picture, RoundHalfEven(p.X), RoundHalfEven(p.Y), static_cast<float>(p.Angle), 0.55f,
                          0.45f, s, s, 255, 255, 255, Byte(RoundHalfEven(p.Alpha * Fade_)), 0, 0);
  }
}

// ---- TFlowerField -------------------------------------------------------------------------

void TFlowerField::BindPictures() {
  // The image list and hand pointer are copied into the buttons, so both must be set on the field
  // beforehand. The click handler holds this object's address, so the field must not be copied or
  // moved afterwards.
  for (size_t i = 0; i < Buttons_.size(); ++i) {
    TGameButton& b = Buttons_[i];
    b.OmgImgList = OmgImgList;
    b.HandPointer = HandPointer;
    b.ImageName = kButtonNames[i];
    b.BindPictures();
    b.OnClick = [this](TGameButton&) { Click(); };
  }
  Gardener.OmgImgList = Dust.OmgImgList = OmgImgList;
  ToolSwing_.Setup(-12, 12, 2, 2);
  Breath_.Setup(0.993, 1.007, 0.0007, 0.0005);
  Breath_.SetRangeMin(1.0);
  // The growth rates start at zero and are computed in this call; without it a seeded field would
  // stay at its first shade.
  SetUpgradeLevel(UpgradeLevel_);
}

void TFlowerField::Place(int city) {
  CityIdx_ = std::clamp(city, 1, kCityCount);
  Place_ = FlowerFieldPlace(CityIdx_);
  // The clamp above keeps the city to one digit, so the name takes 12 characters and its end mark
  // and fits the buffer of 16.
  std::snprintf(FieldName_, sizeof FieldName_, "FlowerField%d", CityIdx_);
  // The three buttons share one spot; ShowButton sees to it that no more than one of them is
  // visible.
  for (TGameButton& b : Buttons_) {
    b.Left = Place_.Button.X;
    b.Top = Place_.Button.Y;
  }
  Dust.X = Place_.Dust.X;
  Dust.Y = Place_.Dust.Y;
  Gardener.X = Place_.Gardener.X;
  Gardener.Y = Place_.Gardener.Y;
  Gardener.Flipped = Place_.GardenerFlipped;
}

// A state in which work is going on maps to -1, which matches no index and so hides all three.
void TFlowerField::ShowButton(TFlowerFieldState forState) {
  const int shown = forState == ffIdle ? 0 : forState == ffSeeded ? 1 : forState == ffGrown ? 2 : -1;
  for (int i = 0; i < 3; ++i) Buttons_[static_cast<size_t>(i)].Visible = i == shown;
}

const TGameButton* TFlowerField::ShownButton() const {
  for (const TGameButton& b : Buttons_)
    if (b.Visible) return &b;
  return nullptr;
}

void TFlowerField::Reset() {
  State_ = ffIdle;
  Enabled = true;
  Seed_ = SeedTarget_ = Water_ = WaterTarget_ = 0;
  HarvestPaused_ = false;
  ShowButton(ffIdle);
  // The gardener does the seeding, so the player gets no seed button; AutoSeed_ below starts the
  // countdown to his click instead.
  if (Assisted_) Buttons_[0].Visible = false;
  ToolMoving_ = false;
  ToolAlpha_ = ToolAlphaTarget_ = 0;
  Row_ = 1;
  ToolX_ = Place_.ToolStart.X;
  ToolY_ = Place_.ToolStart.Y;
  Dust.Reset();
  AutoSeed_ = Assisted_;
  AutoTimer_ = 0;
  Gardener.Reset();
}

void TFlowerField::SetAssisted(bool assisted) {
  // Has to be set before Reset, which reads it to choose between the seed button and the
  // gardener's countdown. Any job under way is dropped, even if the value does not change.
  Assisted_ = assisted;
  Reset();
  Gardener.Visible = assisted;
}

// The gardener needs his own copy because he animates himself; the dust is told through the
// argument of its Draw.
void TFlowerField::SetPaused(bool paused) {
  Paused_ = paused;
  Gardener.Paused = paused;
}

void TFlowerField::SetUpgradeLevel(int level) {
  UpgradeLevel_ = level >= 2 ? 2 : 1;
  // Full strength at level 1 takes 33 x 15 = 495 frames for seeding and 990 for watering, at level
  // 2 330 and 660. The harvest clears the flowers in 198 frames at both levels.
  SeedRate_ = kRate / (UpgradeLevel_ == 2 ? 10 : 15);
  WaterRate_ = kRate / (UpgradeLevel_ == 2 ? 20 : 30);
  HarvestRate_ = kRate / 6;
  AutoDelay_ = UpgradeLevel_ == 2 ? 6500 : 8500;
}

void TFlowerField::StartTool() {
  Row_ = 1;
  ToolX_ = Place_.ToolStart.X;
  ToolY_ = Place_.ToolStart.Y;
  ToolTargetX_ = ToolX_ + Place_.ToolHorzDistance;
  ToolTargetY_ = ToolY_;
  // The animation is picked by State_, so Click has to change the state before it calls this.
  ToolAnim_.SetSeq(State_ == ffSeeding    ? "11111222223333322222"
                   : State_ == ffWatering ? "1111222233332222"
                                          : "111222333222");
  ToolMoving_ = true;
  ToolAlphaTarget_ = 255;
  Dust.Start();
}

void TFlowerField::Click() {
  // The listener hears of the click before anything has changed, so State() still gives the old
  // state there.
  if (OnFieldButtonClick) OnFieldButtonClick();
  for (TGameButton& b : Buttons_) b.Visible = false;
  switch (State_) {
    case ffIdle:
      State_ = ffSeeding;
      SeedTarget_ = 255;
      if (Assisted_)
        Gardener.StartSeeding();
      else
        PlaySound("proc-vase");
      break;
    case ffSeeded:
      State_ = ffWatering;
      // The seeded layer fades out while the blooming one fades in over it, each at its own rate.
      SeedTarget_ = 0;
      WaterTarget_ = 255;
      if (Assisted_)
        Gardener.StartWatering();
      else
        PlaySound("juicerrefill");
      break;
    case ffGrown:
      State_ = ffHarvesting;
      WaterTarget_ = 0;
      break;
    // A call while a job is running ends here, so neither the state nor the tool starts over.
    default:
      return;
  }
  StartTool();
}

void TFlowerField::DrawField() {
  if (!Paused_) {
    const int steps = TutorialScripted ? 7 : 1;
    // The scripted tutorial repeats the fading step, not the rate, so a layer still stops at its
    // target. The tool and the gardener keep their normal pace.
    for (int k = 0; k < steps; ++k) {
      StepTowardsReal(Seed_, SeedTarget_, SeedRate_);
      StepTowardsReal(Water_, WaterTarget_, State_ == ffHarvesting ? HarvestRate_ : WaterRate_);
    }
    Breath_.Step();
  }
  // Seeding ends when its layer is full, wherever the tool happens to be. The exact comparison
  // works because the layer is stepped onto the target itself, not past it.
  if (State_ == ffSeeding && Seed_ == SeedTarget_) {
    Dust.Stop();
    if (!Assisted_) PlaySound("newfeature");
    State_ = ffSeeded;
    ShowButton(ffSeeded);
    // With a gardener the seeded state lasts no longer than this call: the click hides the button
    // just shown, starts the watering and brings the dust back.
    if (Assisted_) Click();
  } else if (State_ == ffWatering && Water_ == WaterTarget_) {
    Dust.Stop();
    PlaySound("shopfinished");
    State_ = ffGrown;
    ShowButton(ffGrown);
  }
  if (OmgImgList != nullptr) {
    // Both layers are one picture, frame 0 seeded and frame 1 in bloom, drawn at the same scale so
    // that they breathe together.
    TImageListItem* field = OmgImgList->Find(FieldName_);
    const float s = static_cast<float>(Breath_.Value);
    OmgImgList->DrawColor(field, Place_.Field.X, Place_.Field.Y, 0, 0.5f, 0.5f, s, s, 255, 255, 255,
                          Byte(RoundHalfEven(Seed_)), 0, 0);
    OmgImgList->DrawColor(field, Place_.Field.X, Place_.Field.Y, 0, 0.5f, 0.5f, s, s, 255, 255, 255,
                          Byte(RoundHalfEven(Water_)), 1, 0);
  }
  Dust.Draw(Paused_);
}

void TFlowerField::DrawWorks() {
  // The countdown runs only while unpaused and armed, by Reset or by the end of a harvest. It is
  // disarmed before the click so that it fires once.
  if (!Paused_ && AutoSeed_ && AdvanceTimer(AutoTimer_, AutoDelay_)) {
    AutoSeed_ = false;
    AutoTimer_ = 0;
    Click();
  }
  Gardener.Draw();
  const int step = State_ == ffHarvesting ? ToolMoveStep_Harvest : ToolMoveStep;
  // While a harvest waits for its flowers the tool is held in x only. Its y still moves further
  // down, so it slides to the next row during the wait.
  if (!Paused_ && !(State_ == ffHarvesting && HarvestPaused_)) StepTowards(ToolX_, ToolTargetX_, step);
  if (ToolMoving_ && ToolX_ == ToolTargetX_) {
    // Called once per row: straight afterwards the target moves to the other end of the field, so
    // the test above fails until the next row is walked. The callback writes HarvestPaused_
    // through the reference, which holds the tool from the next frame on.
    if (State_ == ffHarvesting && OnOneHarvest) OnOneHarvest({ToolX_, ToolY_}, Row_, HarvestPaused_);
    if (Row_ < 3) {
      ++Row_;
      // The tool goes back and forth: in city 1 row 1 runs from 818 to 959, row 2 back to 818 at y
      // 648, and row 3 to 959 again at y 698.
      ToolTargetX_ = Row_ == 2 ? Place_.ToolStart.X : Place_.ToolStart.X + Place_.ToolHorzDistance;
      ToolTargetY_ = Place_.ToolStart.Y + (Row_ - 1) * Place_.ToolLineGap;
    } else {
      ToolMoving_ = false;
      ToolAlphaTarget_ = 0;
      // Seeding and watering outlast the tool and end in DrawField; the harvest alone ends here,
      // with its third row.
      if (State_ == ffHarvesting) {
        Dust.Stop();
        State_ = ffIdle;
        if (Assisted_) {
          AutoSeed_ = true;
          AutoTimer_ = 0;
        } else {
          ShowButton(ffIdle);
        }
      }
    }
  }
  if (!Paused_) {
    StepTowards(ToolY_, ToolTargetY_, step);
    ToolAnim_.Advance();
    ToolSwing_.Step();
    StepTowards(ToolAlpha_, ToolAlphaTarget_, ToolAlphaStep);
  }
  // In these states the tool is seen in the gardener's hand, so the field's own tool walks its
  // rows undrawn. The range test relies on the order of the enum.
  const bool gardenerTool = Assisted_ && State_ >= ffSeeding && State_ <= ffGrown;
  if (OmgImgList != nullptr && ToolAlpha_ > 0 && !gardenerTool) {
    const char* name = "FieldToolHarvest";
    int ox = 8, oy = -3;
    float px = 28 / 57.f, py = 14 / 29.f;
    // The state after a job keeps that job's picture, because the tool may still be walking or
    // fading out by then. The harvest tool is the default for the same reason: the state is
    // already idle while it fades.
    if (State_ == ffSeeding || State_ == ffSeeded) {
      name = "FieldToolSeed";
      ox = oy = 0;
      px = 36 / 61.f;
      py = 25 / 68.f;
    } else if (State_ == ffWatering || State_ == ffGrown) {
      name = "FieldToolWater";
      ox = -48;
      oy = -2;
      px = 84 / 107.f;
      py = 26 / 59.f;
    }
    TImageListItem* tool = OmgImgList->Find(name);
    // The tool's pivot sits on its place.
    const int w = tool != nullptr ? tool->TileWidth : 0, h = tool != nullptr ? tool->TileHeight : 0;
    OmgImgList->DrawColor(tool, ToolX_ + ox - RoundHalfEven(w * px), ToolY_ + oy - RoundHalfEven(h * py),
                          static_cast<float>(ToolSwing_.Value), px, py, 1, 1, 255, 255, 255, Byte(ToolAlpha_),
                          std::max(ToolAnim_.Frame(), 0), 0);
  }
  if (OmgImgList != nullptr && (State_ == ffSeeding || State_ == ffWatering)) {
    // The clock has frames 0 to 8, one for each 30 steps of the layer: 100 shows frame 3 and 255
    // shows frame 8.
    const int v = RoundHalfEven(State_ == ffSeeding ? Seed_ : Water_);
    OmgImgList->Draw(OmgImgList->Find("ProcessingClock"), Place_.Clock.X, Place_.Clock.Y,
                     std::min(8, v / 30));
  }
  for (TGameButton& b : Buttons_)
    if (b.Visible) b.DrawOpaque();
}

void TFlowerField::MouseDownAt(int x, int y, TMouseButton button) {
  if (!Enabled) return;
  for (TGameButton& b : Buttons_)
    if (b.Visible) b.MouseDown(x, y, button);
}

void TFlowerField::MouseMoveAt(int x, int y) {
  if (!Enabled) return;
  for (TGameButton& b : Buttons_)
    if (b.Visible) b.MouseMove(x, y);
}

void TFlowerField::MouseUpAt(int x, int y, TMouseButton button) {
  if (!Enabled) return;
  // A click hides the button it came from: only the one shown when the release began answers.
  for (TGameButton& b : Buttons_)
    if (b.Visible) {
      b.MouseUp(x, y, button);
      break;
    }
}

// The offset depends on the side he faces: city 1 gives (732 - 2, 692 - 42) = (730, 650), flipped
// city 4 gives (134 - 27, 688 - 42) = (107, 646).
TPoint TFlowerField::GardenerShopPosition() const {
  return {Gardener.X + (Gardener.Flipped ? -27 : -2), Gardener.Y - 42};
}

// ---- TFlowingHarvest ----------------------------------------------------------------------

void TFlowingHarvest::Reset() {
  // Clearing State is enough to free a flower, since StartFlow rewrites the other fields before it
  // is used again.
  for (TFlower& f : Flowers_) f.State = 0;
  Pending_.fill(false);
}

// Flowers still waiting for their delay count as live too.
int TFlowingHarvest::LiveFlowers() const {
  return static_cast<int>(
      std::count_if(Flowers_.begin(), Flowers_.end(), [](const TFlower& f) { return f.State != 0; }));
}

void TFlowingHarvest::StartFlow(TPoint from, TPoint to, int station) {
  // Flowers still in the air and an arrival not yet reported are dropped, so one station is served
  // at a time. A station outside 1..3 therefore clears the pool and starts nothing.
  Reset();
  if (station < 1 || station > 3) return;
  Pending_[static_cast<size_t>(station - 1)] = true;
  if (OnReseedRandom) OnReseedRandom();
  const int city = std::clamp(CityIdx, 1, kCityCount);
  for (int i = 0; i < kFlowersPerStation; ++i) {
    // Each station owns a block of 20 slots; station 3 uses 40 to 59.
    TFlower& f = Flowers_[static_cast<size_t>((station - 1) * kFlowersPerStation + i)];
    f.State = 1;
    f.Station = station;
    f.Timer = 0;
    f.Delay = 50 * Random(11);
    f.Frame = Random(10);
    f.X = from.X + 3 + 3 * (Random(6) - Random(6));
    f.Y = from.Y + 3 + 3 * (Random(6) - Random(6));
    f.TargetX = to.X + 54 + 4 * (Random(6) - Random(6));
    f.TargetY = to.Y + 63 + 4 * (Random(6) - Random(6));
    const double dx = std::fabs(f.TargetX - f.X), dy = std::fabs(f.TargetY - f.Y);
    // The longer axis starts at 0.5 a frame and the other in proportion, so both arrive together:
    // for 300 by 120 the steps are 0.5 and 0.2, growing by 0.35 and 0.14 a frame, and the flight
    // takes 40 frames. The 1.0 prevents a division by zero when start and target coincide.
    const double longer = std::max({dx, dy, 1.0});
    f.StepX = 0.5 * dx / longer;
    f.StepY = 0.5 * dy / longer;
    f.GrowX = 0.7 * f.StepX;
    f.GrowY = 0.7 * f.StepY;
    f.Scale = 0.8 + 0.1 * Random(3);
    f.Shrink = 0.005 + 0.00075 * Random(5);
    f.Angle = 90 + 30 * Random(7);
    f.Spin = (14 + 4 * Random(5)) * (Random(2) == 0 ? 1 : -1);
    f.Alpha = 0;
    f.AlphaTarget = 255;
    f.AlphaStep = 5 + 2 * Random(6);
    const int variant = Random(5);
    const TRoute& r = kRoutes[city - 1][variant];
    // The three stations of a city sway nearly alike.
    const double tweak = 0.05 * (station - 2);
    f.A = r.A;
    f.B = r.B;
    f.C = r.C + tweak;
    f.D = r.D + tweak;
    f.Phase = variant < 3 ? 1 : 0;
    f.Wobble = 1.5;
    f.WobbleV = 5.5;
  }
}

void TFlowingHarvest::Draw() {
  const int city = std::clamp(CityIdx, 1, kCityCount);
  // The sway is added across the main direction of travel or along it by city: sideways in 1, 4
  // and 6, up and down in the others.
  const bool horizontal = city == 1 || city == 4 || city == 6;
  TImageListItem* picture = OmgImgList != nullptr ? OmgImgList->Find("FlowingHarvest") : nullptr;
  for (TFlower& f : Flowers_) {
    if (f.State == 0) continue;
    if (!Paused) {
      if (f.State == 1) {
        if (AdvanceTimer(f.Timer, f.Delay)) f.State = 2;
        // A flower whose delay has just run out starts to move in the next frame.
        continue;
      }
      if (f.State == 2) {
        // The velocity runs up and down between its limits and is summed into Wobble, which gives
        // a smooth sway. Wobble is added when drawing and stays out of X and Y, so it cannot keep
        // a flower from reaching its target.
        if (f.Phase == 0) {
          f.WobbleV -= f.C;
          if (f.WobbleV <= -f.A) {
            f.WobbleV = -f.A;
            f.Phase = 1;
          }
        } else {
          f.WobbleV += f.D;
          if (f.WobbleV >= f.B) {
            f.WobbleV = f.B;
            f.Phase = 0;
          }
        }
        f.Wobble += f.WobbleV;
        f.StepX += f.GrowX;
        f.StepY += f.GrowY;
        StepTowardsReal(f.X, f.TargetX, f.StepX);
        StepTowardsReal(f.Y, f.TargetY, f.StepY);
        if (f.Alpha == 255 && OnDustEffectRequest)
          OnDustEffectRequest(RoundHalfEven(f.X + (horizontal ? f.Wobble : 0)),
                              RoundHalfEven(f.Y + (horizontal ? 0 : f.Wobble)));
        if (f.X == f.TargetX && f.Y == f.TargetY) {
          f.State = 3;
          f.AlphaTarget = 0;
          bool& pending = Pending_[static_cast<size_t>(f.Station - 1)];
          if (pending) {
            // The first flower to land reports for its station, and the rest just fade. The flag
            // is cleared before the callback, so a flow started from inside it keeps its own flag.
            pending = false;
            if (OnOneFlowerArrives) OnOneFlowerArrives(f.Station);
          }
        }
      }
      f.Scale = std::max(0.05, f.Scale - f.Shrink);
      f.Angle += f.Spin;
      StepTowards(f.Alpha, f.AlphaTarget, f.AlphaStep);
      if (f.State == 3 && f.Alpha == 0) {
        f.State = 0;
        continue;
      }
    }
    // A missing picture stops the drawing alone; the flowers above still fly and land, so the
    // stations are refilled and the tool is released.
    if (f.State == 1 || picture == nullptr) continue;
    const float s = static_cast<float>(f.Scale);
    const int x = RoundHalfEven(f.X + (horizontal ? f.Wobble : 0)) - picture->TileWidth / 2;
    const int y = RoundHalfEven(f.Y + (horizontal ? 0 : f.Wobble)) - picture->TileHeight / 2;
    OmgImgList->DrawColor(picture, x, y, static_cast<float>(f.Angle), 0.5f, 0.5f, s, s, 255, 255, 255,
                          Byte(f.Alpha), f.Frame, 0);
  }
}

}  // namespace karvo
