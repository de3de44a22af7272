#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "SoundRecorder.h"
#include "campaign/BusinessRunningText.h"
#include "campaign/ConstructionBuild.h"
#include "campaign/JackpotScore.h"

namespace karvo {
namespace {

using test::TEffectRecorder;
using test::TRecordingSurface;

// A boutique's sales counter as the city map sets it up.
struct TCounterRig {
  TCounterRig() {
    surface.Images.AddBySize("BoutiqueSalesScoreJ", 180, 26, 10, 1);
    surface.Images.AddBySize("BoutiqueSalesScore_BlurJ", 54, 26, 3, 1);
    score.OmgImgList = &surface.Images;
    score.Sounds = &sounds.Player;
    score.Increment = 3;
    score.ShowLeadingZeros = false;
    score.DigitMaskCount = 1;
    score.DigitWidth_Adj = -3;
    score.BindPictures();
    score.OnProgressingValueSynced = [this](TJackpotScore&) { ++synced; };
  }
  TRecordingSurface surface;
  TEffectRecorder sounds{"campaign-counter", {"scorecount", "click"}};
  TJackpotScore score;
  int synced = 0;
};

TEST(JackpotScore, CountsUpToItsTargetWithoutPassingItAndSaysSoOnce) {
  for (int amount : {1, 3, 8, 13, 25, 100, 1001}) {
    TCounterRig rig;
    rig.score.AddValue(amount, jsScoreCount);
    int frames = 0, last = 0;
    while (rig.score.Shown() != amount && frames < 5000) {
      rig.score.Draw(100, 100, 0, 0, 0, 1);
      ++frames;
      ASSERT_LE(rig.score.Shown(), amount);
      ASSERT_GE(rig.score.Shown(), last);  // never back
      last = rig.score.Shown();
    }
    EXPECT_EQ(rig.score.Shown(), amount);
    EXPECT_EQ(rig.synced, 1) << amount;
    // Steps of 3, each waiting out the roll of the digits it changed.
    EXPECT_GE(frames, (amount + 2) / 3) << amount;
    const int sounds = rig.sounds.CountOf("scorecount");
    EXPECT_EQ(sounds, (frames + 1) / 2) << amount;  // every second frame of counting
    for (int i = 0; i < 10; ++i) rig.score.Draw(100, 100, 0, 0, 0, 1);
    EXPECT_EQ(rig.sounds.CountOf("scorecount"), sounds);  // still once caught up
    EXPECT_EQ(rig.synced, 1);
  }
}

TEST(JackpotScore, TheTargetNeverGoesBelowNothingAndSnapOrResetJump) {
  TCounterRig rig;
  rig.score.AddValue(40, jsClick);
  rig.score.AddValue(-100, jsClick);
  EXPECT_EQ(rig.score.Target(), 0);
  rig.score.AddValue(57, jsClick);
  rig.score.Draw(0, 0, 0, 0, 0, 1);
  EXPECT_EQ(rig.sounds.CountOf("click"), 1);
  rig.score.Snap();
  EXPECT_EQ(rig.score.Shown(), 57);
  EXPECT_FALSE(rig.score.Rolling());
  rig.score.Reset();
  EXPECT_EQ(rig.score.Shown(), 0);
  EXPECT_EQ(rig.score.Target(), 0);
}

// A still counter of 507 without leading zeros: three digits from x, 15 pixels apart (18 - 3);
// 7 shows as "7" alone.
TEST(JackpotScore, DrawsItsDigitsSideBySideWithoutLeadingZeros) {
  struct Case {
    int Value;
    std::vector<int> Frames;
  };
  for (const Case& c : std::vector<Case>{{507, {5, 0, 7}}, {7, {7}}, {0, {0}}}) {
    TCounterRig rig;
    rig.score.AddValue(c.Value, jsScoreCount);
    rig.score.Snap();
    rig.surface.Quads.clear();
    rig.score.Draw(200, 50, 0, 0, 0, 1);
    const auto quads = rig.surface.Of("BoutiqueSalesScoreJ");
    ASSERT_EQ(quads.size(), c.Frames.size()) << c.Value;
    for (size_t i = 0; i < quads.size(); ++i) {
      EXPECT_EQ(quads[i].Frame, c.Frames[i]) << c.Value;
      EXPECT_EQ(quads[i].Pos().X, 200 + 15 * static_cast<int>(i)) << c.Value;
    }
  }
}

TEST(BusinessRunningText, OpensAndClosesWithItsSoundsOnlyOnce) {
  TEffectRecorder sounds("campaign-banner", {"businessopen", "businessclose"});
  TBusinessRunningText banner;
  banner.Sounds = &sounds.Player;
  int starts = 0, stops = 0;
  banner.OnStart = [&] { ++starts; };
  banner.OnStop = [&] { ++stops; };

  banner.Stop();  // never opened: nothing to close
  EXPECT_FALSE(banner.Visible());
  EXPECT_TRUE(sounds.Take().empty());
  EXPECT_EQ(stops, 0);

  banner.Start();
  EXPECT_EQ(sounds.Take(), std::vector<std::string>{"businessopen"});
  EXPECT_EQ(starts, 1);
  for (int i = 0; i < 20; ++i) banner.Draw();
  EXPECT_DOUBLE_EQ(banner.OpenFade(), 1.0);  // 0.065 a frame: whole after 16 frames

  banner.Stop();
  banner.Stop();
  EXPECT_EQ(sounds.Take(), std::vector<std::string>{"businessclose"});
  EXPECT_EQ(stops, 1);
  for (int i = 0; i < 20; ++i) banner.Draw();
  EXPECT_DOUBLE_EQ(banner.OpenFade(), 0.0);
  EXPECT_DOUBLE_EQ(banner.ClosedFade(), 1.0);

  banner.Reset();
  EXPECT_FALSE(banner.Visible());
  banner.Stop();
  EXPECT_TRUE(sounds.Take().empty());
}

TEST(ConstructionBuild, RisesInFourStagesThenFadesAndIsDoneOnce) {
  TRecordingSurface surface;
  surface.Images.AddBySize("ConstructionBuild", 510, 110, 3, 1);
  TConstructionBuild site;
  site.OmgImgList = &surface.Images;
  site.SetSite(593, 532);
  int done = 0, doneAtFrame = 0, frame = 0;
  site.OnDone = [&](TConstructionBuild&) {
    ++done;
    doneAtFrame = frame;
  };
  site.Start();
  while (site.Active() && frame < 2000) {
    ++frame;
    site.Draw();
  }
  EXPECT_EQ(done, 1);
  // Three stages of 3750 ms at 30 ms a frame: the last one is reached on frame 375.
  EXPECT_EQ(doneAtFrame, 375);
  EXPECT_EQ(frame, 375 + 20);  // then 1.0 fades out at 0.05 a frame
  const auto* last = surface.Last("ConstructionBuild");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Pos(), (TPoint{596, 489}));  // the site + (3, -43)
  EXPECT_EQ(last->Frame, 2);                   // stage 4 of a three-frame picture: its last

  // Stopped, it goes at once and says nothing.
  site.Start();
  for (int i = 0; i < 100; ++i) site.Draw();
  site.Stop();
  for (int i = 0; i < 400; ++i) site.Draw();
  EXPECT_FALSE(site.Active());
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace karvo
