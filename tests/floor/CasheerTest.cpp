/*
 * Drives the register, its door and the payment flow through direct calls and checks state, drawn
 * quads and recorded sounds. RegisterFixture supplies a laid-out register whose highlight and
 * blink advance only when a test draws a frame, so counting frames measures time. The door has its
 * own counter, stepped by Update. The last test joins queue, door and register through a
 * TCasheerFlow, where a customer must hold a slot before Payment can send her out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorTestSupport.h"
#include "floor/Casheer.h"
#include "floor/ExitDoor.h"
#include "floor/ExitQueue.h"

namespace karvo {
namespace {

// The effect player with the register's two sounds, recording what plays.
struct RegisterSounds : test::TEffectRecorder {
  RegisterSounds() : TEffectRecorder("casheer", {"spotclicked", "casheer"}) {}
};

struct RegisterFixture {
  RegisterFixture() {
    // Two cells of 84 by 130 side by side: frame 0 is the plain register, frame 1 the highlight
    // drawn over it.
    surface.Images.AddBySize("Casheer", 2 * 84, 130, 2, 1);
    reg.OmgImgList = &surface.Images;
    reg.HandPointer = &hand;
    // The depth line comes from this: 217 from the layout plus 147 gives the 364 checked below.
    reg.FootStepYAdj = 147;
    reg.ApplyLayout(922, 217);
    reg.OnClick = [this](TCasheer&) { ++clicks; };
  }
  // Draws the line above as well as the register's own, so a register that also answers to a wrong
  // line shows up as an extra quad. Each call is one step of the highlight and the blink.
  std::vector<test::TDrawnQuad> Frame() {
    surface.Quads.clear();
    reg.DrawAtLine(reg.DepthLine() - 1);
    reg.DrawAtLine(reg.DepthLine());
    return surface.Take();
  }
  test::TFloorSurface surface;
  THandPointer hand;
  TCasheer reg;
  int clicks = 0;
};

TEST(CasheerTest, LaidOutAtItsCityPlace) {
  RegisterFixture f;
  // The clickable area starts one pixel below the picture's top and is 77 high, not the full 130.
  EXPECT_EQ(f.reg.ClickRect(), (TRect{922, 218, 922 + 84, 218 + 77}));
  EXPECT_EQ(f.reg.ManagerPoint(), (TPointReal{930, 234}));
  EXPECT_EQ(f.reg.DepthLine(), 364);
  const auto quads = f.Frame();
  ASSERT_EQ(quads.size(), 1u) << "drawn once, on its own line; no highlight yet";
  EXPECT_EQ(quads[0].Pos(), (TPoint{922, 217}));
  EXPECT_EQ(quads[0].Frame, 0);
}

TEST(CasheerTest, AClickIsAPressAndAReleaseOnTheRegister) {
  RegisterSounds sounds;
  const struct {
    const char* Name;
    TPoint Down, Up;
    int Clicks;
  } cases[] = {
      {"inside", {950, 250}, {960, 260}, 1},
      {"pressed, released outside", {950, 250}, {800, 250}, 0},
      {"pressed outside, released inside", {800, 250}, {950, 250}, 0},
      {"on the rectangle's top edge", {922, 218}, {1005, 294}, 1},
      {"just above it", {950, 217}, {950, 250}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    RegisterFixture f;
    // The recorder outlives the cases while the register is new in each, so earlier sounds must be
    // dropped here.
    sounds.Audio.Played.clear();
    f.reg.MouseDownAt(c.Down.X, c.Down.Y);
    f.reg.MouseUp(c.Up.X, c.Up.Y);
    EXPECT_EQ(f.clicks, c.Clicks);
    EXPECT_FALSE(f.reg.Pressed());
    // The press is what sounds, whether or not it becomes a click.
    const bool pressedInside = f.reg.Contains(c.Down.X, c.Down.Y);
    EXPECT_EQ(sounds.Audio.Played,
              pressedInside ? std::vector<std::string>{"spotclicked"} : std::vector<std::string>{});
  }
  // A release without a press is no click.
  RegisterFixture f;
  f.reg.MouseUp(950, 250);
  EXPECT_EQ(f.clicks, 0);
}

TEST(CasheerTest, HoverLightsTheRegisterUpStepByStep) {
  RegisterFixture f;
  // Cleared before each move, so Wanted reports that move alone.
  f.hand.Reset();
  f.reg.MouseMoveAt(950, 250);
  EXPECT_TRUE(f.hand.Wanted());
  // Seven steps of 35 reach 245; the eighth would be 280 and stops at 255, where it stays.
  for (int alpha : {35, 70, 105, 140, 175, 210, 245, 255, 255}) {
    const auto quads = f.Frame();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].Frame, 1);
    EXPECT_EQ(f.reg.HighlightAlpha(), alpha);
  }
  f.hand.Reset();
  f.reg.MouseMoveAt(100, 100);
  EXPECT_FALSE(f.hand.Wanted());
  // Falling by 35 a frame, seven frames leave 10 of 255 and the eighth must stop at 0 rather than
  // go below.
  for (int i = 0; i < 8; ++i) f.Frame();
  EXPECT_EQ(f.reg.HighlightAlpha(), 0);
  EXPECT_EQ(f.Frame().size(), 1u);
}

TEST(CasheerTest, CallsForAttentionWithABlinkUntilStopped) {
  RegisterFixture f;
  f.reg.CallAttention();
  std::vector<bool> blinks;
  for (int i = 0; i < 51; ++i) {
    const auto quads = f.Frame();
    // Read after the draw, which advances the blink. Sixteen frames make 480 ms and the
    // seventeenth 510, the first to pass 500.
    blinks.push_back(f.reg.BlinkOn());
    EXPECT_EQ(quads.size(), f.reg.BlinkOn() ? 2u : 1u) << "the highlight frame glows in the on phases";
  }
  // 500 ms phases of 30 ms frames: the state flips on the 17th, 34th and 51st frame.
  for (int i = 0; i < 51; ++i) EXPECT_EQ(blinks[static_cast<size_t>(i)], (i + 1) / 17 % 2 == 0) << i;
  f.reg.StopAttention();
  EXPECT_FALSE(f.reg.CallingAttention());
  EXPECT_EQ(f.Frame().size(), 1u);
}

TEST(CasheerTest, TheDoorTakesTwelveFramesEachWay) {
  TExitDoor door;
  EXPECT_EQ(door.State(), edClosed);
  EXPECT_EQ(door.Frame(), 3);
  door.Open();
  EXPECT_TRUE(door.IsOpen()) << "opening already counts as open";
  std::vector<int> frames;
  // Each picture lasts three updates, and the twelfth both shows picture 0 for the third time and
  // completes the opening.
  for (int i = 0; i < 12; ++i) {
    door.Update();
    frames.push_back(door.Frame());
  }
  EXPECT_EQ(frames, (std::vector<int>{3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(door.State(), edOpen);
  door.Open();
  EXPECT_EQ(door.State(), edOpen);

  door.Close();
  EXPECT_FALSE(door.IsOpen());
  for (int i = 0; i < 11; ++i) door.Update();
  EXPECT_EQ(door.State(), edClosing);
  door.Update();
  EXPECT_EQ(door.State(), edClosed);

  // Told to open again halfway through closing, it turns back from where it is.
  door.Open();
  for (int i = 0; i < 12; ++i) door.Update();
  door.Close();
  // Five updates of closing leave the door 7/12 open, so five more bring it back to 12; a restart
  // from shut would need all twelve.
  for (int i = 0; i < 5; ++i) door.Update();
  door.Open();
  for (int i = 0; i < 4; ++i) door.Update();
  EXPECT_EQ(door.State(), edOpening);
  door.Update();
  EXPECT_EQ(door.State(), edOpen);
  door.Reset();
  EXPECT_EQ(door.State(), edClosed);
}

TEST(CasheerTest, PaymentRingsTheRegister) {
  RegisterSounds sounds;
  TExitQueue queue;
  TExitDoor door;
  TCasheer reg;
  TCasheerFlow flow;
  flow.Queue = &queue;
  flow.Door = &door;
  flow.Register = &reg;
  int flows = 0;
  std::vector<int> staged;
  flow.OnFlowStarted = [&] { ++flows; };
  flow.OnStartStaging = [&](int idx) { staged.push_back(idx); };
  // The slot is booked before JoinedQueue, as Payment takes the customer to stage from the queue's
  // head.
  queue.BookFreeSlot(4);
  flow.JoinedQueue(4);
  EXPECT_TRUE(reg.CallingAttention());
  flow.Payment();
  EXPECT_EQ(sounds.Audio.Played, std::vector<std::string>{"casheer"});
  EXPECT_EQ(flows, 1) << "the praise voices count from here";
  EXPECT_EQ(staged, std::vector<int>{4});
  EXPECT_FALSE(reg.CallingAttention());
  EXPECT_FALSE(queue.AnyoneQueued());
  // Nobody queued when she is done: the register closes.
  flow.StagingFinished(4);
  // No Update has run since Payment opened the door, yet closing is still a state of its own until
  // the next Update.
  EXPECT_EQ(door.State(), edClosing);
}

}  // namespace
}  // namespace karvo
