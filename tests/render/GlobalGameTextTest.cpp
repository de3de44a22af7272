/*
 * Checks how text is measured and drawn from two bitmap fonts. Characters are first kept, turned
 * into capitals or dropped; each kept one then gives a frame and an advance, and the same advances
 * drive both the measured width and the glyph positions. The drawing tests share a fixture whose
 * recorder owns the picture list and keeps the quads, so they compare positions, frames and
 * colours rather than pixels. The font picture is reached through a stored position, which has to
 * be refreshed after the font kind or the list changes.
 */
#include "render/GlobalGameText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextQuadRecorder.h"

namespace karvo {
namespace {

using test::TextQuadRecorder;

// Glyph order of the two font pictures, frame 0 first.
constexpr std::string_view kNormalOrder =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&*()-+=;:'\",./?| ";
// No lower-case letters here, because they become capitals before the lookup: 26 letters, 10
// digits and 6 signs.
constexpr std::string_view kCommentOrder = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#:!&' ";

// A character counts as kept when GameFontChar returns it unchanged. Equal sizes rule out extra
// kept characters, and the index check ties each one to its place in the order string, for example
// 'a' to frame 26, right after the 26 capitals.
TEST(GameFont, EveryKeptCharacterHasItsOwnFrameInPictureOrder) {
  struct Font {
    TGameFontKind kind;
    std::string_view order;
    // Cells in the picture. The normal font has 84 for 83 characters, so its last frame belongs to
    // none; the comment font uses all 42.
    int frames;
  };
  for (Font f : {Font{fkAirstripNormal, kNormalOrder, 84}, Font{fkAirstripComment, kCommentOrder, 42}}) {
    std::string kept;
    // Starts at 1 because 0 is also the result for a dropped character, so a zero byte would pass
    // as kept. The range takes in the bytes from 128 up, which are negative where char is signed.
    for (int c = 1; c < 256; ++c) {
      const char ch = static_cast<char>(c);
      if (GameFontChar(f.kind, ch) == ch) kept += ch;
    }
    EXPECT_EQ(kept.size(), f.order.size()) << "kind " << f.kind << ": " << kept;
    for (size_t i = 0; i < f.order.size(); ++i) {
      EXPECT_EQ(GameFontGlyphFrame(f.kind, f.order[i]), static_cast<int>(i)) << f.order[i];
      EXPECT_LT(static_cast<int>(i), f.frames);
    }
  }
  // The comment font shows capitals and drops what the normal font keeps.
  EXPECT_EQ(GameFontChar(fkAirstripComment, 'q'), 'Q');
  for (char c : std::string_view("\"$%()*+,-./;=?|@")) EXPECT_EQ(GameFontChar(fkAirstripComment, c), 0) << c;
  for (char c : std::string_view("@[]_{}~<>\\^`\t\n")) EXPECT_EQ(GameFontChar(fkAirstripNormal, c), 0) << c;
}

TEST(GameFont, GlyphWidthsFollowTheFontTables) {
  struct Group {
    TGameFontKind kind;
    int width;
    std::string_view chars;
  };
  const Group groups[] = {
      {fkAirstripNormal, 7, "!Il|"},     {fkAirstripNormal, 8, "'.i"},
      {fkAirstripNormal, 9, ":"},        {fkAirstripNormal, 10, ",1;j"},
      {fkAirstripNormal, 11, "/J"},      {fkAirstripNormal, 12, "s"},
      {fkAirstripNormal, 13, " fr"},     {fkAirstripNormal, 14, "\"()*-t"},
      {fkAirstripNormal, 15, "+c"},      {fkAirstripNormal, 16, "$5=?Sxz"},
      {fkAirstripNormal, 17, "37hv"},    {fkAirstripNormal, 18, "24689EFLZenoy"},
      {fkAirstripNormal, 19, "Tbdgkpu"}, {fkAirstripNormal, 20, "BKRYaq"},
      {fkAirstripNormal, 21, "0CPUVX"},  {fkAirstripNormal, 22, "D"},
      {fkAirstripNormal, 23, "#GHN"},    {fkAirstripNormal, 24, "&A"},
      {fkAirstripNormal, 25, "MOQw"},    {fkAirstripNormal, 26, "%"},
      {fkAirstripNormal, 28, "m"},       {fkAirstripNormal, 30, "W"},
      {fkAirstripComment, 12, " "},      {fkAirstripComment, 17, "'"},
      {fkAirstripComment, 19, ":"},      {fkAirstripComment, 20, ""},
      {fkAirstripComment, 21, "!"},      {fkAirstripComment, 22, "1I"},
      {fkAirstripComment, 24, "23J"},    {fkAirstripComment, 26, "#57FS"},
      {fkAirstripComment, 27, "68EL"},   {fkAirstripComment, 28, "049"},
      {fkAirstripComment, 30, "CNTZ"},   {fkAirstripComment, 31, "&ABPV"},
      {fkAirstripComment, 32, "GQRY"},   {fkAirstripComment, 33, "DKOU"},
      {fkAirstripComment, 34, "X"},      {fkAirstripComment, 35, "H"},
      {fkAirstripComment, 37, "M"},      {fkAirstripComment, 44, "W"},
  };
  // The totals catch a glyph left out of the table, which the width checks alone would not notice.
  // The empty group of width 20 adds nothing.
  size_t normal = 0, comment = 0;
  for (const Group& g : groups) {
    for (char c : g.chars)
      EXPECT_EQ(GameFontGlyphWidth(g.kind, c), g.width) << "kind " << g.kind << " '" << c << "'";
    (g.kind == fkAirstripNormal ? normal : comment) += g.chars.size();
  }
  // Every glyph of each font is in exactly one group above.
  EXPECT_EQ(normal, kNormalOrder.size());
  EXPECT_EQ(comment, kCommentOrder.size());
}

// An advance is the glyph width plus the spacing, multiplied by the size and then rounded, so the
// spacing is scaled too. For the 'e' of "Welcome," that is (18 - 1) x 0.8 = 13.6, rounded to 14;
// rounding 18 x 0.8 first and taking 1 off afterwards would give 13.
TEST(GlobalGameText, TextWidthSumsRoundedAdvancesOfTheKeptCharacters) {
  struct Case {
    TGameFontKind kind;
    std::string text;
    double size;
    int spacing;
    int width;
  };
  const Case cases[] = {
      {fkAirstripNormal, "Welcome,", 0.8, -1, 110},
      {fkAirstripNormal, "", 1, -1, 0},
      {fkAirstripNormal, "Hello", 1, -1, 22 + 17 + 6 + 6 + 17},
      {fkAirstripNormal, "Hello", 1, 2, 25 + 20 + 9 + 9 + 20},
      {fkAirstripNormal, "!:", 0.5, 0, 4 + 4},  // 3.5 and 4.5 both round to the even 4
      {fkAirstripNormal, "a|b", 1, 0, 20 + 7 + 19},
      // An at sign, a tab and the two bytes of an accented letter take no room.
      {fkAirstripNormal, "a@\tb\xC3\xA9", 1, 0, 20 + 19},
      {fkAirstripComment, "Hi!", 1, 0, 35 + 22 + 21},
      {fkAirstripComment, "well, done", 1, 0, 44 + 27 + 27 + 27 + 12 + 33 + 33 + 30 + 27},
      {fkAirstripComment, "go", 1.5, -1, 46 + 48},  // 31 x 1.5 = 46.5 -> 46, 32 x 1.5 = 48
      {fkAirstripNormal, "Wide", 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Measuring needs no picture list, so the object is used without one.
    TGlobalGameText text;
    text.FontKind = c.kind;
    EXPECT_EQ(text.TextWidth(c.text, c.spacing, c.size), c.width) << c.text << " size " << c.size;
  }
}

TEST(GlobalGameText, CenterOffsetHalvesTheRoomLeftTowardZero) {
  TGlobalGameText text;
  // TextWidth takes spacing before size, CenterOffset size before spacing. The offsets below rest
  // on this width: (200 - 110) / 2 = 45, and text wider than the room gets a negative offset.
  ASSERT_EQ(text.TextWidth("Welcome,", -1, 0.8), 110);
  EXPECT_EQ(text.CenterOffset(200, "Welcome,", 0.8, -1), 45);
  EXPECT_EQ(text.CenterOffset(111, "Welcome,", 0.8, -1), 0);
  EXPECT_EQ(text.CenterOffset(100, "Welcome,", 0.8, -1), -5);
  EXPECT_EQ(text.CenterOffset(7, "Welcome,", 0.8, -1), -51);  // -103 / 2 toward zero, not -52
}

class GlobalGameTextDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // Takes position 0, so the font sits at 1 and a font that was really found can be told from an
    // index of 0.
    rec.Images.AddBySize("Backdrop", 64, 64);
    // 28 x 3 cells of 19 x 24 make the 84 frames of the normal font; 14 x 3 cells of 40 x 44 make
    // the 42 of the comment font.
    rec.Images.AddBySize("GlobalFontWhite", 28 * 19, 3 * 24, 28, 3);
    rec.Images.AddBySize("CommentFont", 14 * 40, 3 * 44, 14, 3);
    text.OmgImgList = &rec.Images;
    // Has to follow the assignment of the list, since the position is looked up in it.
    text.RefreshFontIndex();
  }
  // Declared before text, which points to its picture list, so that it is destroyed after it.
  TextQuadRecorder rec;
  TGlobalGameText text;
};

TEST_F(GlobalGameTextDraw, GlyphsAreCentredOnThePointAndAdvanceByTheirRoundedWidths) {
  text.DrawText(100, 200, "Hi there", 1, 0, 0, 200, 100, 50, 255);
  // Cell 19 x 24: the first glyph's cell centre is (100, 200); half of 19 rounds to the even 10.
  EXPECT_EQ(rec.Xs(), (std::vector<int>{90, 113, 121, 134, 148, 165, 183, 196}));
  // The space is drawn like any other glyph, from frame 82.
  EXPECT_EQ(rec.Frames(), (std::vector<int>{7, 34, 82, 45, 33, 30, 43, 30}));
  for (const auto& g : rec.Drawn) {
    EXPECT_EQ(g.Picture, "GlobalFontWhite");
    EXPECT_EQ(g.Y, 188);
    EXPECT_TRUE(g.Smooth);
    // Colours are scaled by the screen's global colour in integers: 200 x 255 / 256 = 199.
    EXPECT_EQ(g.Color.R, 200 * 255 / 256);
    EXPECT_EQ(g.Color.G, 100 * 255 / 256);
    EXPECT_EQ(g.Color.B, 50 * 255 / 256);
  }
  // Smoothing is on for the glyphs only. Left on, it would also filter whatever is drawn next.
  EXPECT_FALSE(rec.Screen.SmoothFilter());

  rec.Drawn.clear();
  text.DrawText(100, 200, "Welcome,", 0.8, -1, 0, 255, 255, 255, 255);
  // Half cell 7.6 x 9.6 -> 8 x 10; advances 23 14 5 11 14 22 14.
  EXPECT_EQ(rec.Xs(), (std::vector<int>{92, 115, 129, 134, 145, 159, 181, 195}));
  EXPECT_EQ(rec.Drawn[0].Y, 190);
}

// A limit of 0 means no limit, while a negative one draws nothing. At 53 the fourth glyph ends
// exactly on the limit and stays; at 52 it is left out.
TEST_F(GlobalGameTextDraw, MaxWidthStopsBeforeTheFirstCharacterThatWouldEndPastIt) {
  struct Case {
    int maxWidth;
    size_t glyphs;
  };
  // Advances of "Welcome," at 0.8 / -1 end at 23 37 42 53 67 89 103 110.
  for (Case c :
       {Case{0, 8}, Case{110, 8}, Case{109, 7}, Case{53, 4}, Case{52, 3}, Case{22, 0}, Case{-5, 0}}) {
    rec.Drawn.clear();
    text.DrawText(0, 0, "Welcome,", 0.8, -1, c.maxWidth, 255, 255, 255, 255);
    EXPECT_EQ(rec.Drawn.size(), c.glyphs) << c.maxWidth;
  }
  // Dropped characters neither draw nor count toward the limit.
  rec.Drawn.clear();
  // W, e and l end at 23, 37 and 42, exactly the limit. Had the at sign or the two accented bytes
  // taken room, the l would be missing.
  text.DrawText(0, 0, "W@e\xC3\xA9l", 0.8, -1, 42, 255, 255, 255, 255);
  EXPECT_EQ(rec.Frames(), (std::vector<int>{22, 30, 37}));
}

TEST_F(GlobalGameTextDraw, NothingIsDrawnAtAlphaZeroOrWithoutSize) {
  text.DrawText(0, 0, "Hidden", 1, -1, 0, 255, 255, 255, 0);
  text.DrawText(0, 0, "Hidden", 0, -1, 0, 255, 255, 255, 255);
  text.DrawText(0, 0, "Hidden", -1, -1, 0, 255, 255, 255, 255);
  EXPECT_TRUE(rec.Drawn.empty());
  // A call that draws nothing must not leave the filter switched on either.
  EXPECT_FALSE(rec.Screen.SmoothFilter());
  EXPECT_EQ(text.TextWidth("Hidden", -1, 1), 22 + 7 + 18 + 18 + 17 + 17);
}

// The whole shadow word is drawn before the text, so no shadow covers a neighbouring letter. Quads
// 0 and 1 are the shadows of quads 2 and 3.
TEST_F(GlobalGameTextDraw, TheShadowGoesFirstInBlackOnePixelDownRight) {
  text.DrawTextShadowed(50, 60, "Ok", 1, 0, 0, 255, 200, 0, 128);
  ASSERT_EQ(rec.Drawn.size(), 4u);
  EXPECT_EQ(rec.Drawn[0].X, rec.Drawn[2].X + 1);
  EXPECT_EQ(rec.Drawn[0].Y, rec.Drawn[2].Y + 1);
  EXPECT_EQ(rec.Drawn[1].X, rec.Drawn[3].X + 1);
  for (int i : {0, 1}) {
    EXPECT_EQ(rec.Drawn[i].Color.R, 0);
    // The shadow has the same alpha as the text, so both fade together.
    EXPECT_EQ(rec.Drawn[i].Color.A, rec.Drawn[i + 2].Color.A);
  }
  EXPECT_EQ(rec.Drawn[2].Color.R, 254);
}

TEST_F(GlobalGameTextDraw, TheCommentFontDrawsCapitalsFromItsOwnPicture) {
  text.FontKind = fkAirstripComment;
  // Setting FontKind alone leaves the stored position on the old font. This call moves the
  // position over, and BindPictures then takes the new cell size.
  text.RefreshFontIndex();
  text.BindPictures();
  EXPECT_EQ(text.OrigLetterWidth, 40);
  EXPECT_EQ(text.OrigLetterHeight, 44);
  text.DrawText(100, 100, "ok, go!", 1, 0, 0, 255, 255, 255, 255);
  EXPECT_EQ(rec.Frames(), (std::vector<int>{14, 10, 41, 6, 14, 38}));
  for (const auto& g : rec.Drawn) EXPECT_EQ(g.Picture, "CommentFont");
  // The first glyph starts at 100 - 40 / 2 = 80. The dropped comma leaves no gap: the space
  // follows K directly at 113 + 33 = 146.
  EXPECT_EQ(rec.Xs(), (std::vector<int>{80, 113, 146, 158, 190, 223}));
}

TEST_F(GlobalGameTextDraw, TheFontIsFoundAgainWhenPicturesMoveAndBindTakesItsCell) {
  EXPECT_EQ(text.FontIndex, 1);
  // The pictures behind it move up one place: the normal font to 0 and the comment font to 1,
  // where FontIndex still points.
  rec.Images.Release("Backdrop");
  text.DrawText(0, 0, "A", 1, 0, 0, 255, 255, 255, 255);
  EXPECT_TRUE(rec.Drawn.empty());  // the stale position holds another picture
  text.RefreshFontIndex();
  EXPECT_EQ(text.FontIndex, 0);
  text.DrawText(0, 0, "A", 1, 0, 0, 255, 255, 255, 255);
  ASSERT_EQ(rec.Drawn.size(), 1u);
  EXPECT_EQ(rec.Drawn[0].Picture, "GlobalFontWhite");

  text.BindPictures();
  EXPECT_EQ(text.OrigLetterWidth, 19);
  EXPECT_EQ(text.OrigLetterHeight, 24);

  rec.Images.Release("GlobalFontWhite");
  text.RefreshFontIndex();
  // 0 is also a real position, so FontIndex alone does not tell whether the font was found; the
  // draw has to check which picture is there.
  EXPECT_EQ(text.FontIndex, 0);
  rec.Drawn.clear();
  text.DrawText(0, 0, "A", 1, 0, 0, 255, 255, 255, 255);  // position 0 is the comment font now
  EXPECT_TRUE(rec.Drawn.empty());
  text.OrigLetterWidth = 5;
  text.BindPictures();  // nothing to bind to: the cell stays
  EXPECT_EQ(text.OrigLetterWidth, 5);
}

TEST(GlobalGameTextNoPictures, DrawingWithoutAListOrFontDrawsNothingAndDoesNotFail) {
  TGlobalGameText text;
  text.DrawText(0, 0, "Nothing", 1, -1, 0, 255, 255, 255, 255);
  text.RefreshFontIndex();
  text.BindPictures();
  EXPECT_EQ(text.FontIndex, 0);

  // Second round: a list is set but holds no pictures, so even position 0 is out of range.
  TextQuadRecorder rec;
  text.OmgImgList = &rec.Images;
  text.DrawTextShadowed(0, 0, "Nothing", 1, -1, 0, 255, 255, 255, 255);
  EXPECT_TRUE(rec.Drawn.empty());
}

}  // namespace
}  // namespace karvo
