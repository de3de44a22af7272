/*
 * Puts a TNewModelInfo window over a recording surface and follows it from nmDropping through
 * nmShown and nmLifting to nmHidden. Show starts the run and Draw moves it on a frame at a time,
 * so the tests step the window by drawing it. Callbacks write short strings into one event list,
 * while a recorder keeps the sounds and the surface keeps the quads. The tests drain these with
 * Take so that the next check sees only what came after.
 */
#include "hud/NewModelInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "SoundRecorder.h"

namespace karvo {
namespace {

class NewModelInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    s_.Images.AddBySize("NewUnlockWindow", 418, 480);
    s_.Images.AddBySize("NewUnlockShine", 160, 160);
    s_.Images.AddBySize("CustomerNames", 190 * 6, 40 * 3, 6, 3);
    s_.Images.AddBySize("NewCustomerPlate", 200, 64);
    s_.Images.AddBySize("WindowOKButton", 452, 50, 4, 1);
    for (int k : {4, 5, 12}) s_.Images.AddBySize("NewCustomer" + std::to_string(k), 170, 400);
    window_.OmgImgList = &s_.Images;
    window_.Left = 303;
    window_.Top = 144;
    window_.BindPictures();
    window_.OnNewModelImageLoad = [this](uint8_t kind) { events_.push_back("load " + std::to_string(kind)); };
    window_.OnStartHiding = [this] { events_.push_back("hiding"); };
    window_.OnClose = [this] { events_.push_back("closed"); };
  }
  // The sheet of 452 px holds four frames, so the button is 113 by 50 and (50, 25) falls inside
  // it. Its position is read on each call because the window moves between frames.
  void ClickOk() {
    const int x = window_.OkButton().Left + 50, y = window_.OkButton().Top + 25;
    window_.MouseMoveAt(x, y);
    window_.MouseDownAt(x, y);
    window_.MouseUpAt(x, y);
  }
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

  test::TEffectRecorder sounds_{"newmodel", {"popupappear", "popupdisappear", "newfeature", "buttonclick"}};
  // Declared before window_, which keeps a pointer to its Images, so it outlives the window.
  test::TRecordingSurface s_;
  TNewModelInfo window_;
  std::vector<std::string> events_;
};

TEST_F(NewModelInfo, KindZeroShowsNothingAndEveryOtherKindIsShownEachTimeItIsAskedFor) {
  EXPECT_FALSE(window_.Show(0));
  window_.Draw();
  EXPECT_TRUE(s_.Names().empty());
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(sounds_.CountOf("popupappear"), 0);

  // The level replayed: the kind already introduced is introduced again.
  for (int play = 0; play < 2; ++play) {
    // No frame is drawn between the two calls, so the second Show restarts a window that is still
    // dropping.
    ASSERT_TRUE(window_.Show(12)) << play;
    EXPECT_EQ(window_.State(), nmDropping);
    EXPECT_STREQ(window_.PictureName(), "NewCustomer12");
    EXPECT_EQ(Take(), std::vector<std::string>{"load 12"});
  }
  EXPECT_EQ(sounds_.CountOf("popupappear"), 2);
  // Kinds count from 1 and the flags from 0, so kind 12 sets index 11.
  for (int k = 1; k <= TNewModelInfo::kKindCount; ++k)
    EXPECT_EQ(window_.ModelKindIntroduced[static_cast<size_t>(k - 1)], k == 12) << k;
}

TEST_F(NewModelInfo, OkWorksOnlyWhileTheWindowRestsAndItsLiftEndsInClose) {
  ASSERT_TRUE(window_.Show(5));
  Take();
  sounds_.Take();
  // From -200 down to 144 by 40: nine frames, the last one short.
  for (int frame = 1; frame <= 8; ++frame) {
    window_.Draw();
    ASSERT_EQ(window_.Y(), -200 + 40 * frame);
    ClickOk();
    ASSERT_EQ(window_.State(), nmDropping) << frame;
    EXPECT_FALSE(window_.OkEnabled());
  }
  // Eight steps end at 120 and a ninth full one would reach 160, so it is cut to 24 px.
  window_.Draw();
  EXPECT_EQ(window_.Y(), 144);
  EXPECT_EQ(window_.State(), nmShown);
  // The list is exact: the eight early clicks left no buttonclick behind.
  EXPECT_EQ(sounds_.Take(), std::vector<std::string>{"newfeature"});
  EXPECT_TRUE(Take().empty());

  // Waiting, the shine turns and she sways.
  const double angle = window_.ShineAngle(), sway = window_.Sway();
  for (int i = 0; i < 10; ++i) window_.Draw();
  EXPECT_NEAR(window_.ShineAngle(), angle + 2.0, 1e-9);
  EXPECT_NE(window_.Sway(), sway);

  ClickOk();
  EXPECT_EQ(window_.State(), nmLifting);
  EXPECT_EQ(Take(), std::vector<std::string>{"hiding"});
  EXPECT_EQ(sounds_.CountOf("popupdisappear"), 1);
  window_.Draw();
  ClickOk();  // lifting: the button is out of reach again
  EXPECT_TRUE(Take().empty());
  // The bound of 20 keeps a window that never hides from hanging the test.
  for (int i = 0; i < 20 && window_.State() != nmHidden; ++i) window_.Draw();
  EXPECT_EQ(window_.State(), nmHidden);
  // The load callback fires a second time during the lift, ahead of the close.
  EXPECT_EQ(Take(), (std::vector<std::string>{"load 5", "closed"}));
  s_.Take();
  window_.Draw();
  EXPECT_TRUE(s_.Names().empty());
}

// Her picture on one side, her name and the leaning plate on the other.
TEST_F(NewModelInfo, EachLayoutPlacesThePictureNameAndPlate) {
  struct Case {
    uint8_t kind;
    TPoint picture, name, plate;
    bool plateLeansDown;  // its top edge goes down to the right
  };
  for (const Case c :
       {Case{4, {218, -53}, {57, 167}, {5, 83}, false}, Case{12, {-29, -56}, {172, 167}, {202, 82}, true}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    ASSERT_TRUE(window_.Show(c.kind));
    while (window_.State() != nmShown) window_.Draw();
    // Drops the quads of the fall, so Last finds those of one frame at rest.
    s_.Take();
    window_.Draw();
    const int left = 303, top = 144;
    const test::TDrawnQuad* body = s_.Last("NewCustomer" + std::to_string(c.kind));
    ASSERT_NE(body, nullptr);
    // Turned by less than half a degree about her feet: the corner stays within a few pixels.
    EXPECT_NEAR(body->X, left + c.picture.X, 4);
    EXPECT_NEAR(body->Y, top + c.picture.Y, 4);
    const test::TDrawnQuad* name = s_.Last("CustomerNames");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Pos(), (TPoint{left + c.name.X, top + c.name.Y}));
    EXPECT_EQ(name->Frame, c.kind - 1);
    const test::TDrawnQuad* plate = s_.Last("NewCustomerPlate");
    ASSERT_NE(plate, nullptr);
    // Leaning moves the corners but not the middle, so the plate of 200 by 64 is checked at its
    // centre, +100 and +32.
    EXPECT_NEAR(plate->CenterX(), left + c.plate.X + 100, 1);
    EXPECT_NEAR(plate->CenterY(), top + c.plate.Y + 32, 1);
    EXPECT_EQ(plate->Corners[1].Y > plate->Corners[0].Y, c.plateLeansDown);
    const test::TDrawnQuad* ok = s_.Last("WindowOKButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Pos(), (TPoint{left + 155, top + 405}));
  }
}

}  // namespace
}  // namespace karvo
