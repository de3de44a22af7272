/*
 * Drives a TGameComment frame by frame on a recording surface and follows it through its course:
 * the text becomes glyph frames, the letters fly in from the edge, wave in place, report their
 * finish and fade. CommentRun holds the surface and the comment together and numbers the frames,
 * so a test can tell when something happened. Draw both paints and moves the animation on by one
 * frame, so time passes through it alone. The last test runs the stars without a comment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "common/Random.h"
#include "hud/GameComment.h"

namespace karvo {
namespace {

// A comment on the null surface with the comment font's cells 48 x 56, recording every finish.
struct CommentRun {
  // The fixed seed keeps random choices the same on each run. The finish handler captures this, so
  // a CommentRun has to stay where it was built and must not be copied or moved.
  CommentRun() {
    RandomSeed(11);
    surface.Images.AddBySize("CommentFont", 14 * 48, 3 * 56, 14, 3);
    surface.Images.AddBySize("CommentRibbon", 1024, 90);
    surface.Images.AddBySize("StarEffect", 32, 32);
    c.OmgImgList = &surface.Images;
    c.Stars.OmgImgList = &surface.Images;
    c.OnWavingFinished = [this](TGameComment&, TGameCommentType type, TCustomTextTag tag) {
      finished.push_back({type, tag, frame});
    };
  }
  // Counts up before drawing, so a finish reported inside Draw is stamped with the frame being
  // drawn. Clearing the quads first leaves just the last frame's on the surface.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      surface.Quads.clear();
      c.Draw();
    }
  }
  // Draws before it looks, so the result counts from 1; -1 means the phase did not come within the
  // limit.
  int FramesUntil(TGameComment::TPhase phase, int limit = 500) {
    for (int f = 1; f <= limit; ++f) {
      Frames(1);
      if (c.Phase() == phase) return f;
    }
    return -1;
  }
  struct Finish {
    TGameCommentType Type;
    TCustomTextTag Tag;
    int Frame;
  };
  test::TRecordingSurface surface;
  TGameComment c;
  std::vector<Finish> finished;
  int frame = 0;
};

TEST(CommentTest, TextsBecomeCommentFontGlyphsOfAtMostThirtyLetters) {
  const struct {
    TGameCommentType Type;
    const char* Text;
  } fixed[] = {{coGo, "GO!"},
               {coShoppingTime, "TIME TO SHOP!"},
               {coNormalGoal, "NORMAL GOAL REACHED!"},
               {coExpertGoal, "EXPERT GOAL REACHED!"},
               {coLevelClear, "LEVEL COMPLETE!"},
               {coLevelLost, "YOU LOST"}};
  CommentRun run;
  for (const auto& f : fixed) {
    run.c.ShowType(f.Type);
    // The length alone is compared, spaces included: "TIME TO SHOP!" gives 13.
    EXPECT_EQ(run.c.LetterCount(), static_cast<int>(std::string(f.Text).size())) << f.Text;
  }
  run.c.ShowType(coGo);
  EXPECT_EQ(run.c.LetterFrame(0), 6);   // G
  EXPECT_EQ(run.c.LetterFrame(1), 14);  // O
  EXPECT_EQ(run.c.LetterFrame(2), 38);  // !

  // The day title: small letters drawn as capitals, characters the font lacks dropped, and no
  // more than thirty letters.
  run.c.ShowText("Monday, a sunny day? Flowers for everyone!", ctDayTrend);
  EXPECT_EQ(run.c.Type(), coCustomText);
  EXPECT_EQ(run.c.Tag(), ctDayTrend);
  // The text has 42 characters; without the comma and the question mark 40 are left, and the last
  // ten are cut.
  ASSERT_EQ(run.c.LetterCount(), 30);
  EXPECT_EQ(run.c.LetterFrame(0), 12);   // M
  EXPECT_EQ(run.c.LetterFrame(6), 41);   // the space after "MONDAY": the comma is gone
  EXPECT_EQ(run.c.LetterFrame(18), 41);  // "? " became " "
}

TEST(CommentTest, LettersLandSideBySideOnOneLine) {
  // "GO!" is 32 + 33 + 21 = 86 font pixels wide.
  const struct {
    const char* Name;
    TGameCommentAlignment Alignment;
    int AdjustX, AdjustY, Space;
    double Size;
    int X[3];
    int Y;
  } cases[] = {
      {"centred", alCenter, 0, 0, 0, 1.0, {469, 501, 534}, 356},
      {"adjusted", alCenter, 10, -40, 0, 1.0, {479, 511, 544}, 316},
      {"spaced", alCenter, 0, 0, 4, 1.0, {463, 499, 536}, 356},
      {"half size, halves to even", alCenter, 0, 0, 0, 0.5, {491, 507, 523}, 370},
      {"defined", alDefined, 5, 99, 0, 1.0, {105, 137, 170}, 200},
  };
  // Centred about 512, 384, the 86 pixels start at 512 - 43 = 469 and the 56-pixel cell at 384 -
  // 28 = 356. The extra space counts after the last letter too: 86 + 3 * 4 = 98 pixels start at
  // 463. At half size the widths round to 16, 16 and 10, so 42 pixels start at 491. With alDefined
  // the X adjustment still applies, 100 + 5, but the Y adjustment of 99 leaves 200 as it is.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Name);
    CommentRun run;
    run.c.Alignment = k.Alignment;
    run.c.DefinedLeft = 100;
    run.c.DefinedTop = 200;
    run.c.CenterAdjustX = k.AdjustX;
    run.c.CenterAdjustY = k.AdjustY;
    run.c.AdditionalHorzSpace = k.Space;
    run.c.LetterSizeRatio = k.Size;
    run.c.ShowType(coGo);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(run.c.LetterTargetX(i), k.X[i]);
      EXPECT_EQ(run.c.LetterTargetY(i), k.Y);
    }
  }
}

TEST(CommentTest, FliesInWavesThenFadesAndReportsOnce) {
  CommentRun run;
  run.c.ShowType(coLevelClear);
  ASSERT_EQ(run.c.Phase(), TGameComment::cpSpreading);
  // Every letter comes from one of the points round the screen edge.
  for (int i = 0; i < run.c.LetterCount(); ++i) {
    bool fromEdge = false;
    for (int p = 0; p < TGameComment::kStartPointCount; ++p)
      fromEdge |= TGameComment::StartPoint(p).X == run.c.LetterX(i) &&
                  TGameComment::StartPoint(p).Y == run.c.LetterY(i);
    EXPECT_TRUE(fromEdge) << i;
  }
  EXPECT_FALSE(run.c.IsSkippable());

  // 45 px a frame on the longer axis: no letter needs more than about 1400 / 45 frames.
  const int spread = run.FramesUntil(TGameComment::cpWaving);
  EXPECT_GT(spread, 0);
  EXPECT_LE(spread, 32);
  for (int i = 0; i < run.c.LetterCount(); ++i) {
    EXPECT_EQ(run.c.LetterX(i), run.c.LetterTargetX(i));
    EXPECT_EQ(run.c.LetterY(i), run.c.LetterTargetY(i));
  }
  EXPECT_TRUE(run.c.Stars.Emitting());
  EXPECT_EQ(run.c.RibbonAlpha(), 255);
  EXPECT_FALSE(run.c.IsSkippable()) << "only \"GO!\" can be clicked away";
  EXPECT_TRUE(run.finished.empty());

  // 1500 ms of waving.
  const int waveStart = run.frame;
  EXPECT_EQ(run.FramesUntil(TGameComment::cpVanishing), 50);
  ASSERT_EQ(run.finished.size(), 1u);
  EXPECT_EQ(run.finished[0].Type, coLevelClear);
  // The finish is reported on the frame the waving ends, ahead of the fade, not once the comment
  // is gone.
  EXPECT_EQ(run.finished[0].Frame, waveStart + 50);
  EXPECT_FALSE(run.c.Stars.Emitting());

  // Fading by 20 a frame where they stand.
  EXPECT_EQ(run.FramesUntil(TGameComment::cpHidden), 13);
  // The fade took thirteen frames because 255 / 20 is 12.75. Reaching cpHidden must not send a
  // second report.
  EXPECT_EQ(run.finished.size(), 1u);
  run.Frames(100);
  EXPECT_EQ(run.c.RibbonAlpha(), 0);
  EXPECT_EQ(run.c.Stars.GlobalAlpha(), 0);
  EXPECT_TRUE(run.surface.Of("CommentFont").empty());
}

TEST(CommentTest, EachLetterBobsOnItsOwnPhase) {
  const struct {
    TShiftAdjListKind Kind;
    int Table[8];
  } tables[] = {{slNormal, {1, 3, 4, 5, 6, 5, 4, 3}}, {slShorter, {1, 1, 3, 3, 1, 1, 3, 3}}};
  for (const auto& t : tables) {
    CommentRun run;
    run.c.ShiftAdjListKind = t.Kind;
    // WaveOnly leaves out the flight, so the text is waving before the first Draw.
    run.c.WaveOnly = true;
    run.c.ShowText("ABCDEFGHIJ", ctNone);
    ASSERT_EQ(run.c.Phase(), TGameComment::cpWaving);
    // i counts from 0 and the first frame shows the starting phase unstepped, hence the index i +
    // f: letter 0 reads entry 1 on frame 1, and letter 9 reads (9 + 12) % 8 = 5 on frame 12.
    for (int f = 1; f <= 12; ++f) {
      run.Frames(1);
      for (int i = 0; i < 10; ++i) {
        // Letters 1, 2, 3, ... start at phases 1, 2, 3, ... and step once a frame.
        EXPECT_EQ(run.c.LetterWave(i), t.Table[(i + f) % 8]) << "letter " << i << " frame " << f;
      }
    }
    const auto drawn = run.surface.Of("CommentFont");
    ASSERT_EQ(drawn.size(), 10u);
    // The wave is added to the target, so a larger entry draws the letter lower. The recorded Y is
    // a floating-point value and is rounded before the comparison.
    EXPECT_EQ(std::lround(drawn[3].Y), run.c.LetterTargetY(3) + run.c.LetterWave(3));
  }
}

TEST(CommentTest, GoCanBeClickedAwayAndAWaveOnlyTextWavesUntilSkipped) {
  CommentRun run;
  run.c.ShowType(coGo);
  run.c.SkipWaving();
  EXPECT_EQ(run.c.Phase(), TGameComment::cpSpreading) << "nothing to skip before it waves";
  run.FramesUntil(TGameComment::cpWaving);
  EXPECT_TRUE(run.c.IsSkippable());
  run.Frames(5);
  run.c.SkipWaving();
  EXPECT_EQ(run.c.Phase(), TGameComment::cpVanishing);
  ASSERT_EQ(run.finished.size(), 1u);
  EXPECT_EQ(run.finished[0].Type, coGo);
  EXPECT_FALSE(run.c.IsSkippable());

  // The report from "GO!" is dropped here so that the empty check below concerns the new text
  // alone.
  run.finished.clear();
  run.c.WaveOnly = true;
  run.c.ShowText("HELLO", ctNone);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(run.c.LetterX(i), run.c.LetterTargetX(i));
  // A thousand frames of 30 ms are 30 seconds, twenty times the 1500 ms wave, and the text must
  // not end by itself.
  run.Frames(1000);
  EXPECT_EQ(run.c.Phase(), TGameComment::cpWaving);
  EXPECT_EQ(run.c.LetterAlpha(0), 255);
  EXPECT_TRUE(run.finished.empty());
  run.c.SkipWaving();
  EXPECT_EQ(run.finished.size(), 1u);
}

TEST(CommentTest, ANewCommentReplacesTheOldOneAndAHiddenOneStandsStill) {
  CommentRun run;
  run.c.ShowText("DAY ONE", ctDayTrend);
  run.FramesUntil(TGameComment::cpWaving);
  run.Frames(20);
  run.c.ShowType(coGo);
  EXPECT_EQ(run.c.Phase(), TGameComment::cpSpreading);
  EXPECT_EQ(run.c.LetterCount(), 3);
  EXPECT_TRUE(run.finished.empty()) << "the replaced title never reports";

  // Paused: neither drawn nor moved, so "GO!" cannot finish behind the menu.
  run.c.Visible = false;
  const double x = run.c.LetterX(0);
  run.Frames(500);
  EXPECT_EQ(run.c.LetterX(0), x);
  EXPECT_TRUE(run.surface.Quads.empty());
  EXPECT_TRUE(run.finished.empty());
  run.c.Visible = true;
  // The flight goes on from where it stood. A hundred frames leave room for it and the wave:
  // "LEVEL COMPLETE!" above needs at most 32 + 50 = 82.
  run.Frames(100);
  ASSERT_EQ(run.finished.size(), 1u);
  EXPECT_EQ(run.finished[0].Type, coGo);
}

TEST(CommentTest, StarsStreamFromBehindTheRibbonAndFadeAway) {
  test::TRecordingSurface surface;
  surface.Images.AddBySize("StarEffect", 32, 32);
  RandomSeed(3);
  TGameCommentStars stars;
  stars.OmgImgList = &surface.Images;
  stars.Start();
  int most = 0;
  for (int f = 0; f < 200; ++f) {
    surface.Quads.clear();
    stars.Draw();
    most = std::max(most, stars.ActiveCount());
    for (const auto& q : surface.Quads) EXPECT_EQ(q.BlendMode, 2);
  }
  EXPECT_GT(most, 10);
  EXPECT_LE(most, TGameCommentStars::kParticleCount);
  EXPECT_DOUBLE_EQ(stars.GlobalAlpha(), 1.0);
  stars.Stop();
  // The fade takes about twenty frames. It is checked after 19 and again after 21, so a rounding
  // remainder on the twentieth does not matter.
  for (int f = 0; f < 19; ++f) stars.Draw();
  EXPECT_GT(stars.GlobalAlpha(), 0);
  for (int f = 0; f < 2; ++f) stars.Draw();
  EXPECT_EQ(stars.GlobalAlpha(), 0);
  // Particles still out get 200 more frames to run down to none.
  for (int f = 0; f < 200; ++f) stars.Draw();
  EXPECT_EQ(stars.ActiveCount(), 0);
}

}  // namespace
}  // namespace karvo
