// The name entry's typing and drawing: what each typed character does to the text and which
// notices it raises, the thirteenth character's refusal, and what is drawn of a long name.
#include <gtest/gtest.h>

#include "SoundRecorder.h"
#include "render/GlobalGameText.h"
#include "ui/NameInput.h"

namespace karvo {
namespace {

struct TTyping {
  const char* Name;
  std::string Start;
  std::string Keys;
  std::string Text;
  int Changes, Confirms;
};

TEST(NameInput, TypedCharactersBecomeCapitalsAndOnlyNameCharactersCount) {
  const TTyping cases[] = {
      {"small letters as capitals", "", "anna", "ANNA", 4, 0},
      {"digits and spaces", "", "a 12", "A 12", 4, 0},
      {"other characters without a notice", "", "@-.\t\x1b\xe9", "", 0, 0},
      {"backspace removes the last", "ANNA", "\b", "ANN", 1, 0},
      {"backspace on nothing", "", "\b", "", 1, 0},
      {"return confirms a name", "ANNA", "\r", "ANNA", 0, 1},
      {"return on spaces only", "   ", "\r", "   ", 0, 0},
      {"return on nothing", "", "\r", "", 0, 0},
      {"the thirteenth is refused", "ABCDEFGHIJKL", "m", "ABCDEFGHIJKL", 1, 0},
  };
  for (const TTyping& c : cases) {
    TNameInput input;
    int changes = 0, confirms = 0;
    input.OnEntryChange = [&] { ++changes; };
    input.OnEntryConfirmed = [&] { ++confirms; };
    input.SetText(c.Start);
    for (char k : c.Keys) input.KeyPress(k);
    EXPECT_EQ(input.Text(), c.Text) << c.Name;
    EXPECT_EQ(changes, c.Changes) << c.Name;
    EXPECT_EQ(confirms, c.Confirms) << c.Name;
  }
}

TEST(NameInput, AThirteenthCharacterSoundsTheRefusal) {
  test::TEffectRecorder sounds("nameinput", {"spotclicked"});
  TNameInput input;
  for (char k : std::string("ABCDEFGHIJKL")) input.KeyPress(k);
  EXPECT_EQ(sounds.CountOf("spotclicked"), 0);
  input.KeyPress('Z');
  EXPECT_EQ(sounds.CountOf("spotclicked"), 1);
  EXPECT_EQ(input.Text().size(), 12u);
}

TEST(NameInput, ALongNameIsDrawnByItsEndAndTheCaretBlinksEvery350Ms) {
  TGlobalGameText font;
  TNameInput input;
  input.GlobGameText = &font;
  input.SetText("WWWWWWWWWWWW");  // W is the widest letter: 12 of them never fit 285 pixels
  input.UpdateDisplay();
  std::string shown = input.DisplayText();
  ASSERT_EQ(shown.back(), '|');
  shown.pop_back();
  EXPECT_LT(shown.size(), 12u);
  EXPECT_LE(input.MeasureWidth(shown), input.MaxPrintEntryPixelLength);
  EXPECT_GT(input.MeasureWidth(shown + "W"), input.MaxPrintEntryPixelLength) << "no more is cut than needed";
  EXPECT_EQ(input.Text(), "WWWWWWWWWWWW") << "the stored name keeps all twelve";

  // A short name is drawn whole. The caret was shown for the first frame; it stays 350 ms
  // (12 frames of 30 ms reach it) and is then hidden as long.
  input.SetText("ANNA");
  std::string caret;
  for (int frame = 2; frame <= 36; ++frame) {
    input.UpdateDisplay();
    caret += input.CaretVisible() ? '1' : '0';
  }
  EXPECT_EQ(caret, std::string(10, '1') + std::string(12, '0') + std::string(12, '1') + "0");
  input.UpdateDisplay();
  EXPECT_EQ(input.DisplayText(), input.CaretVisible() ? "ANNA|" : "ANNA");
}

}  // namespace
}  // namespace karvo
