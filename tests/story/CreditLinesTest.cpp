// The credit roll: lines rise a pixel a tick, 19 pixels apart, fade in and out, titles yellow and
// larger; every slot runs through and the roll starts again by itself after the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "common/GameTime.h"
#include "render/GlobalGameText.h"
#include "story/CreditLines.h"

namespace karvo {
namespace {

struct TRoll {
  TRoll() {
    Surface.Images.AddBySize("GlobalFontWhite", 28 * 19, 3 * 24, 28, 3);
    Text.OmgImgList = &Surface.Images;
    Text.RefreshFontIndex();
    Text.BindPictures();
    Lines.OmgImgList = &Surface.Images;
    Lines.GlobGameText = &Text;
    Lines.Left = 261 + 57;  // where the credits window puts it
    Lines.Top = 144 + 89;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Lines.Draw();
  }
  test::TRecordingSurface Surface;
  TGlobalGameText Text;
  TCreditLines Lines;
};

TEST(CreditLines, LinesRiseAPixelATickNineteenApartAndFade) {
  struct TRow {
    int Tick;  // after Restart
    int Slot;
    bool Active;
    float VertPos;
    int Alpha;
  };
  const TRow rows[] = {
      {1, 1, true, 274, 55 + 15},   {1, 2, false, 275, 0},
      {14, 1, true, 261, 255},  // faded in
      {19, 2, false, 275, 0},       {20, 1, true, 255, 255},
      {20, 2, true, 274, 55 + 15},  // started and moved in the same pass
      {39, 3, true, 274, 70},       {39, 2, true, 255, 255},
      {256, 1, true, 19, 255 - 20},  // the last LineGap pixels fade out
      {268, 1, true, 7, 0},         {274, 1, true, 1, 0},
      {275, 1, false, 0, 0},  // gone at the top
      {275, 2, true, 19, 235},
  };
  TRoll r;
  r.Lines.Restart();
  int tick = 0;
  for (const TRow& row : rows) {
    r.Ticks(row.Tick - tick);
    tick = row.Tick;
    const auto& s = r.Lines.Slot(row.Slot);
    EXPECT_EQ(s.Active, row.Active) << "tick " << row.Tick << " slot " << row.Slot;
    EXPECT_EQ(s.VertPos, row.VertPos) << "tick " << row.Tick << " slot " << row.Slot;
    EXPECT_EQ(s.Alpha, row.Alpha) << "tick " << row.Tick << " slot " << row.Slot;
  }
}

// Title lines one pixel higher, size 0.7 and yellow; name lines size 0.6 and white; each centred
// in the roll's width.
TEST(CreditLines, DrawsTitlesAndNamesCentredInTheirColours) {
  TRoll r;
  r.Lines.Restart();
  r.Ticks(19);
  r.Surface.Take();
  r.Ticks(1);
  const auto glyphs = r.Surface.Of("GlobalFontWhite");
  const std::string title = "Produced & Developed by:", name = "The Karvo! developers";
  ASSERT_EQ(glyphs.size(), title.size() + name.size());
  struct TLine {
    const test::TDrawnQuad& First;
    const std::string& Text;
    double Size;
    int Y;
    int Blue;
    int Alpha;
  };
  const TLine lines[] = {
      {glyphs[0], title, 0.7, r.Lines.Top + 255 - 1, 0, 255},
      {glyphs[title.size()], name, 0.6, r.Lines.Top + 274, 255, 70},
  };
  for (const TLine& l : lines) {
    const int x = r.Lines.Left + r.Text.CenterOffset(326, l.Text, l.Size, 0);
    // The text's (x, y) is the middle of its first glyph cell.
    EXPECT_EQ(l.First.Pos().X, x - RoundHalfEven(l.Size / 2 * 19)) << l.Text;
    EXPECT_EQ(l.First.Pos().Y, l.Y - RoundHalfEven(l.Size / 2 * 24)) << l.Text;
    EXPECT_NEAR(l.First.Scale, l.Size, 1e-4) << l.Text;
    EXPECT_EQ(l.First.Corners[0].R, test::ShownAlpha(255)) << l.Text;
    EXPECT_EQ(l.First.Corners[0].G, test::ShownAlpha(255)) << l.Text;
    EXPECT_EQ(l.First.Corners[0].B, test::ShownAlpha(l.Blue)) << l.Text;
    EXPECT_EQ(l.First.Alpha, test::ShownAlpha(l.Alpha)) << l.Text;
  }
}

// Every slot runs, the empty ones after the list too: slot 35 starts 34 x 19 ticks after the
// first and needs 275 ticks to leave, so the roll starts again after 921 ticks.
TEST(CreditLines, RollStartsAgainTheTickAfterTheLastSlotHasGone) {
  TRoll r;
  r.Lines.Draw();  // a roll never started starts on its first tick
  ASSERT_TRUE(r.Lines.Slot(1).Active);
  EXPECT_EQ(r.Lines.Slot(1).VertPos, 275);
  EXPECT_EQ(r.Lines.Slot(1).Alpha, 55);

  r.Ticks(920);
  EXPECT_TRUE(r.Lines.Slot(35).Active);
  EXPECT_EQ(r.Lines.Slot(35).VertPos, 1);
  EXPECT_FALSE(r.Lines.Slot(1).Active);
  r.Ticks(1);  // slot 35 leaves, and the roll is restarted in the same tick
  EXPECT_FALSE(r.Lines.Slot(35).Active);
  EXPECT_TRUE(r.Lines.Slot(1).Active);
  EXPECT_EQ(r.Lines.Slot(1).VertPos, 275);
  r.Ticks(1);
  EXPECT_EQ(r.Lines.Slot(1).VertPos, 274);
  EXPECT_FALSE(r.Lines.AllInactive());

  // Opening the credits again starts from the first line, whatever was running.
  r.Ticks(300);
  r.Lines.Restart();
  EXPECT_EQ(r.Lines.Slot(1).VertPos, 275);
  EXPECT_EQ(r.Lines.Slot(1).Alpha, 55);
  for (int n = 2; n <= 35; ++n) EXPECT_FALSE(r.Lines.Slot(n).Active) << n;
}

// With a short gap (and so a short fade) the last tick of a line is visible: it draws on the tick
// it reaches 0, at the top, and never after.
TEST(CreditLines, ALineDrawsLastOnTheTickItReachesTheTop) {
  TRoll r;
  r.Lines.LineGap = 5;
  r.Lines.Restart();
  r.Ticks(274);
  r.Surface.Take();
  r.Ticks(1);
  const auto glyphs = r.Surface.Of("GlobalFontWhite");
  ASSERT_FALSE(glyphs.empty());
  EXPECT_EQ(glyphs[0].Pos().Y, r.Lines.Top + 0 - 1 - RoundHalfEven(0.7 / 2 * 24)) << "the title at VertPos 0";
  EXPECT_GT(glyphs[0].Alpha, 0);
  // The lines behind run only 4 pixels apart with this gap; none is as high as the first was.
  const int firstRow = glyphs[0].Pos().Y;
  r.Surface.Take();
  r.Ticks(1);
  for (const auto& q : r.Surface.Of("GlobalFontWhite"))
    EXPECT_GT(q.Pos().Y, firstRow) << "the first line is gone";
}

TEST(CreditLines, AddLineKeepsFortyCharactersAndOverwritesTheLastSlot) {
  TCreditLines lines;  // holds the game's list
  const int listed = static_cast<int>(TCreditLines::CreditList().size());
  ASSERT_EQ(lines.Count(), listed);
  ASSERT_LT(listed, 34);
  for (int n = listed + 1; n <= 33; ++n) lines.AddLine("", TCreditLines::kNameLine);
  struct TCase {
    std::string Text;
    uint8_t Kind;
    int Slot;  // where it lands
    std::string Kept;
  };
  const std::string longText = "A credit line that runs on well past forty characters";
  const TCase cases[] = {
      {longText, TCreditLines::kTitleLine, 34, longText.substr(0, 40)},
      {std::string(40, 'x'), TCreditLines::kNameLine, 35, std::string(40, 'x')},
      {"beyond", TCreditLines::kTitleLine, 35, "beyond"},  // the last slot again
      {"far beyond", TCreditLines::kNameLine, 35, "far beyond"},
  };
  for (const TCase& c : cases) {
    lines.AddLine(c.Text, c.Kind);
    EXPECT_EQ(lines.Count(), c.Slot);
    EXPECT_EQ(lines.Slot(c.Slot).Text, c.Kept);
    EXPECT_EQ(lines.Slot(c.Slot).Kind, c.Kind);
  }
  EXPECT_EQ(lines.Slot(34).Text, longText.substr(0, 40)) << "earlier slots stay";
  lines.Refill();
  EXPECT_EQ(lines.Count(), listed);
  EXPECT_TRUE(lines.Slot(35).Text.empty());
  EXPECT_TRUE(lines.Slot(0).Text.empty() && lines.Slot(36).Text.empty()) << "outside 1..35: an empty slot";
}

// The list as the roll shows it: every line fits the roll's width at its size, in characters
// the game font has, and no line is cut.
TEST(CreditLines, EveryCreditFitsTheRollInTheGameFont) {
  TGlobalGameText text;
  TCreditLines lines;
  for (const auto& c : TCreditLines::CreditList()) {
    EXPECT_LE(c.Text.size(), TCreditLines::kMaxTextLength) << c.Text;
    const double size =
        c.Kind == TCreditLines::kTitleLine ? TCreditLines::kTitleSize : TCreditLines::kNameSize;
    EXPECT_LE(text.TextWidth(c.Text, 0, size), lines.HorzAreaWidth) << c.Text;
    for (char ch : c.Text) EXPECT_NE(GameFontChar(fkAirstripNormal, ch), 0) << "'" << ch << "' in " << c.Text;
  }
}

}  // namespace
}  // namespace karvo
