/*
 * Runs the confirmation window without a real screen or sound device and checks its texts, its
 * buttons, its single answer and the placing of its lines. A fixture registers pictures of the
 * right sizes, opens the window by kind and steps it frame by frame. Clicks go through the
 * window's own mouse methods, and the callbacks write letters into a log that shows the order of
 * events. The drawn result is read back from the quads that the recording surface collects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "render/GlobalGameText.h"
#include "ui/GameConfirmWindow.h"

namespace karvo {
namespace {

using test::TRecordingSurface;
using test::TSoundRecorder;

// The set-up order matters: the pictures are registered before the font index is refreshed and
// before the window creates its parts. The callbacks capture this, so a fixture must stay where it
// was built and not be copied or moved.
struct ConfirmFixture {
  ConfirmFixture() {
    auto& images = surface.Images;
    // The font sheet has 28 columns and 3 rows of glyphs, each 19 x 24 pixels.
    images.AddBySize("GlobalFontWhite", 28 * 19, 3 * 24, 28, 3);
    images.AddBySize("ConfirmWindow", 460, 300);
    // Three frames stacked in 120 pixels give buttons 40 high, which a test below relies on.
    for (const char* name : {"WindowYesButton", "WindowNoButton", "WindowOKButton", "WindowCancelButton"})
      images.AddBySize(name, 110, 120, 1, 3);
    text.OmgImgList = &images;
    text.RefreshFontIndex();
    window.OmgImgList = &images;
    window.GlobGameText = &text;
    window.CreateParts();
    // A click adds + or - at once, and the end of the exit adds Y or N, so a full run reads "+Y"
    // or "-N".
    window.OnPositiveButtonClick = [this](TGameConfirmWindow&) { log += "+"; };
    window.OnNegativeButtonClick = [this](TGameConfirmWindow&) { log += "-"; };
    window.OnHidingComplete = [this](TGameConfirmWindow&, bool yes) { log += yes ? "Y" : "N"; };
  }
  void RunUntil(TMenuWindowState state) {
    // The limit of 50 frames keeps a window that never reaches the state from hanging the test;
    // the expectations after the call then fail.
    for (int i = 0; i < 50 && window.Window().State() != state; ++i) window.UpdateAndDraw();
  }
  void Click(TGameButton& b) {
    // The buttons travel with the window, so their place is read at the moment of the click. Ten
    // pixels in from the corner is well inside a button of 110 x 40.
    const int x = b.Left + 10, y = b.Top + 10;
    window.MouseMove(x, y);
    window.MouseDown(x, y, TMouseButton::mbLeft);
    window.MouseUp(x, y);
  }

  TRecordingSurface surface;
  TGlobalGameText text;
  TGameConfirmWindow window;
  std::string log;
};

TEST(GameConfirmWindow, KindsCarryTheirTextsAndNothingElse) {
  struct Case {
    int Kind;
    const char* Title;
    std::vector<std::string> Lines;
  };
  const std::vector<Case> cases{
      {1, "     Replay Level", {"       Do you want to play again?"}},
      {3, "      Quit Game?", {"    Your progress on the current level", "    will be lost."}},
      {4, "      Quit Game?", {"        Your progress will be saved."}},
      {6,
       "Screen Mode Change",
       {"     Please wait a few seconds after", "     you click \"OK\".  Do not click",
        "     while waiting."}},
      {7, "     Delete Player", {"               Are you sure?"}},
      {8,
       "Profile Already Exists",
       {"    Another profile is using the name", "    you entered.  Enter a new name?"}},
      {0, "", {}},
      {9, "", {}},
  };
  ConfirmFixture f;
  f.window.Open(5, pbOK, nbCancel);  // three lines first: fewer later must clear the rest
  for (const Case& c : cases) {
    f.window.Open(c.Kind, pbYes, nbNo);
    EXPECT_EQ(f.window.Title(), c.Title) << c.Kind;
    std::vector<std::string> lines;
    // Empty lines are skipped because the window may keep unused line slots; LineCount is checked
    // separately.
    for (const std::string& line : f.window.Lines())
      if (!line.empty()) lines.push_back(line);
    EXPECT_EQ(lines, c.Lines) << c.Kind;
    EXPECT_EQ(f.window.LineCount(), static_cast<int>(c.Lines.size()));
  }
  // Kinds 2 and 3 share a title, and kinds 5 and 6 share their second line. The std::string on one
  // side makes this a comparison of text, not of addresses.
  EXPECT_EQ(ConfirmTextsOf(2).Title, std::string(ConfirmTextsOf(3).Title));
  EXPECT_EQ(std::string(ConfirmTextsOf(5).Lines[1]), ConfirmTextsOf(6).Lines[1]);
}

TEST(GameConfirmWindow, AnswersOnceAndReportsTheAnswerWhenGone) {
  for (const bool positive : {true, false}) {
    TSoundRecorder sounds;
    ConfirmFixture f;
    f.window.Open(2, pbOK, nbCancel);
    EXPECT_EQ(f.window.PositiveButton().ImageName, "WindowOKButton");
    EXPECT_EQ(f.window.NegativeButton().ImageName, "WindowCancelButton");
    EXPECT_EQ(f.window.PositiveButton().Width, 110);
    EXPECT_EQ(f.window.PositiveButton().Height, 40);

    f.window.UpdateAndDraw();
    const TPoint pos = f.window.Window().Position();
    // The window starts at -150 and moves 50 a frame, so its first frame is at -100. The buttons
    // keep fixed offsets from its corner: 109 and 240 across, 230 down.
    EXPECT_EQ(pos, (TPoint{281, -100}));
    EXPECT_EQ(f.window.PositiveButton().Left, 281 + 109);
    EXPECT_EQ(f.window.PositiveButton().Top, -100 + 230);
    EXPECT_EQ(f.window.NegativeButton().Left, 281 + 240);

    f.RunUntil(TMenuWindowState::Shown);
    // The eighth step would reach 250, past the target, so the window is set back to 230.
    EXPECT_EQ(f.window.Window().Position(), (TPoint{281, 230}));
    EXPECT_EQ(f.window.PositiveButton().Top, 460);

    TGameButton& chosen = positive ? f.window.PositiveButton() : f.window.NegativeButton();
    f.Click(chosen);
    EXPECT_EQ(f.window.Window().State(), TMenuWindowState::Hiding);
    f.window.UpdateAndDraw();
    // Both buttons are clicked while the window leaves, the chosen one first, to catch a repeated
    // answer as well as a changed one.
    f.Click(positive ? f.window.PositiveButton() : f.window.NegativeButton());
    f.Click(positive ? f.window.NegativeButton() : f.window.PositiveButton());
    f.RunUntil(TMenuWindowState::Hidden);
    EXPECT_EQ(f.log, positive ? "+Y" : "-N") << "a click during the exit does not answer again";
    EXPECT_EQ(f.window.PositiveAnswer(), positive);
    const std::vector<std::string> played = sounds.Take();
    // Just the first and last sounds are compared, since the buttons add their own in between.
    EXPECT_EQ(played.front(), "popupappear");
    EXPECT_EQ(played.back(), "popupdisappear");
  }
}

TEST(GameConfirmWindow, LinesStraddleTheTextPoint) {
  for (auto [kind, expectedGaps] :
       {std::pair{7, std::vector<int>{}}, {2, std::vector<int>{24}}, {5, std::vector<int>{24, 24}}}) {
    ConfirmFixture f;
    f.window.Open(kind, pbYes, nbNo);
    f.RunUntil(TMenuWindowState::Shown);
    // Quads from the way in have other heights, so they are dropped and a single frame of the
    // resting window is measured.
    f.surface.Quads.clear();
    f.window.UpdateAndDraw();
    // Glyphs of the text block lie well below the title.
    std::set<float> rows;
    // The set keeps one height for each row of glyphs, in ascending order. Three lines give rows
    // r, r + 24 and r + 48, so the gaps are 24 and 24 and the middle is r + 24.
    for (const auto& q : f.surface.Of("GlobalFontWhite"))
      if (q.Y > 230 + 80) rows.insert(q.Y);
    std::vector<int> gaps;
    // The check against end() comes first because std::next must not be applied to the end of an
    // empty set.
    for (auto it = rows.begin(); it != rows.end() && std::next(it) != rows.end(); ++it)
      gaps.push_back(static_cast<int>(*std::next(it) - *it));
    EXPECT_EQ(gaps, expectedGaps) << kind;
    ASSERT_FALSE(rows.empty());
    // One line sits on the text point, two and three are centred on it.
    const float middle = (*rows.begin() + *rows.rbegin()) / 2;
    // A one-line window gives the reference height. Kind 7 has no gaps in the table above, so its
    // glyphs share one row and whichever is read last will do.
    ConfirmFixture one;
    one.window.Open(7, pbYes, nbNo);
    one.RunUntil(TMenuWindowState::Shown);
    one.surface.Quads.clear();
    one.window.UpdateAndDraw();
    float single = 0;
    for (const auto& q : one.surface.Of("GlobalFontWhite"))
      if (q.Y > 230 + 80) single = q.Y;
    EXPECT_FLOAT_EQ(middle, single) << kind;
  }
}

}  // namespace
}  // namespace karvo
