/*
 * Checks how music is chosen, faded and switched, using a fake device that records every stream
 * instead of playing it. Request names the kind of music wanted, and the Tick calls that follow
 * move the fade and start the stream, so a test makes a request, runs some ticks and then reads
 * the level, the start log or a stream's state. The fixture works at volume 30: a full fade-in
 * takes 15 ticks in steps of 2 and a full fade-out 6 ticks in steps of 5. The tick counts in the
 * tests rest on these numbers.
 */
#include "audio/MusicBox.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FakeAudioDevice.h"
#include "common/Log.h"
#include "common/Random.h"

namespace karvo {
namespace {

using test::FakeAudioDevice;

class MusicBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Level kinds draw their track at random; a fixed seed makes each run repeat the same draws.
    RandomSeed(7);
    box.Path = "/music";
    box.LoadTracks();
    box.SetVolume(30);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) box.Tick();
  }
  // The file of the one track that sounds, "" for none.
  std::string Playing() const {
    // The loop goes on after the first hit, so a second sounding track is caught rather than
    // hidden.
    std::string name;
    for (int t = 0; t < TMusicBox::kTrackCount; ++t) {
      if (device.IsPlaying(box.TrackStream(t))) {
        EXPECT_EQ(name, "") << "two tracks at once";
        name = device.FileOf(box.TrackStream(t));
      }
    }
    return name;
  }
  int AppliedVolume(int track) const { return device.Streams.at(box.TrackStream(track)).Volume; }

  // Declared before the box, which holds on to it by reference: members are built in this order
  // and destroyed in reverse, so the device outlives the box.
  FakeAudioDevice device;
  TMusicBox box{device};
};

TEST_F(MusicBoxTest, LoadTracksOpensTheTableWithOnlyWinPlayingOnce) {
  ASSERT_EQ(device.Streams.size(), 12u);
  for (int t = 0; t < TMusicBox::kTrackCount; ++t) {
    const auto& s = device.Streams.at(box.TrackStream(t));
    EXPECT_EQ(s.File, std::filesystem::path("/music") / std::string(TMusicBox::kTracks[t].File));
    EXPECT_TRUE(s.Music);
    EXPECT_EQ(s.Loop, t != TMusicBox::kTrackWin) << t;
  }
}

TEST_F(MusicBoxTest, AMissingTrackStaysSilentWithoutShiftingTheOthers) {
  // A device and box of its own, because the failing file must be set before LoadTracks and the
  // fixture has already loaded its tracks.
  FakeAudioDevice dev;
  dev.FailingFiles = {"Menu.ogg"};
  TMusicBox b(dev);
  b.LoadTracks();
  EXPECT_EQ(b.TrackStream(TMusicBox::kTrackMenu), kNoAudio);
  b.Request(2);
  for (int i = 0; i < 3; ++i) b.Tick();
  EXPECT_EQ(dev.PlayedFiles(), std::vector<std::string>{"Shop.ogg"});
  b.Request(0);
  for (int i = 0; i < 30; ++i) b.Tick();  // menu wanted: nothing sounds, nothing breaks
  // The log lists starts only, so an unchanged log means that no other track stood in for the
  // missing one.
  EXPECT_EQ(dev.PlayedFiles(), std::vector<std::string>{"Shop.ogg"});
  EXPECT_EQ(b.CurrentTrack(), TMusicBox::kTrackMenu);
}

TEST_F(MusicBoxTest, ATrackAnOpenDeviceCannotOpenIsLoggedAndNoSoundCardLogsNothing) {
  FakeAudioDevice dev;
  dev.FailingFiles = {"Menu.ogg", "Win.ogg"};
  TLog log;
  TMusicBox b(dev);
  b.Log = &log;
  b.LoadTracks();
  EXPECT_EQ(log.Count(lkSound), 2);

  SilentAudioDevice silent;
  TLog quiet;
  TMusicBox none(silent);
  none.Log = &quiet;
  none.LoadTracks();
  EXPECT_EQ(quiet.Total(), 0);
}

TEST_F(MusicBoxTest, TheFirstRequestFadesInFromSilenceAtOnceUpToTheVolume) {
  EXPECT_EQ(box.CurrentKind(), 6);
  Ticks(50);  // the logos run before any music is asked for
  box.Request(0);
  box.Tick();
  EXPECT_EQ(Playing(), "Menu.ogg");
  std::vector<int> levels = {box.Level()};
  for (int i = 0; i < 16; ++i) {
    box.Tick();
    levels.push_back(box.Level());
  }
  // 15 ticks climb from 2 to 30; the last two show that the level stays there.
  EXPECT_EQ(levels, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 30, 30}));
  for (int t = 0; t < TMusicBox::kTrackCount; ++t) EXPECT_EQ(AppliedVolume(t), 30);
}

// Kind 6 is what the box reports before any request, so asking for it is no change and starts
// nothing, although the kind has a track of its own.
TEST_F(MusicBoxTest, TheFirstRequestForKindSixIsIgnored) {
  box.Request(6);
  Ticks(40);
  EXPECT_EQ(Playing(), "");
  box.Request(3);
  box.Tick();
  EXPECT_EQ(Playing(), "Game1.ogg");
}

TEST_F(MusicBoxTest, ASwitchFadesOutByFiveThenStartsTheNewTrackFromItsStart) {
  box.Request(2);
  Ticks(20);
  ASSERT_EQ(Playing(), "Shop.ogg");
  box.Request(1);
  std::vector<int> levels;
  for (int i = 0; i < 7; ++i) {
    box.Tick();
    levels.push_back(box.Level());
    if (i < 6) {
      EXPECT_EQ(Playing(), "Shop.ogg") << i;
    }
  }
  // The old track still counts as playing on the sixth tick, at level 0. Only the seventh swaps
  // the streams, and the new one begins at 2.
  EXPECT_EQ(levels, (std::vector<int>{25, 20, 15, 10, 5, 0, 2}));
  EXPECT_EQ(Playing(), "Story.ogg");
  EXPECT_EQ(device.Streams.at(box.TrackStream(TMusicBox::kTrackStory)).Starts, 1);

  // Back to a track heard before: it starts over rather than resuming.
  box.Request(2);
  Ticks(3);
  EXPECT_EQ(Playing(), "Shop.ogg");
  EXPECT_EQ(device.Streams.at(box.TrackStream(TMusicBox::kTrackShop)).Starts, 2);
}

TEST_F(MusicBoxTest, TheSameLevelKindKeepsItsTrackAndAnotherKindChoosesAnew) {
  box.Request(5);
  Ticks(20);
  const std::string first = Playing();
  ASSERT_NE(first, "");
  for (int level = 0; level < 10; ++level) {
    box.Request(5);
    Ticks(20);
    EXPECT_EQ(Playing(), first);
    EXPECT_EQ(box.Level(), 30);
  }
  // A single start in all: the repeated requests did not even restart the same track.
  EXPECT_EQ(device.PlayLog.size(), 1u);

  box.Request(4);
  EXPECT_FALSE(box.FadingIn());
  Ticks(10);
  // Kinds 4 and 5 share tracks, so the new draw may land on the same file. The number of starts
  // proves the fresh choice where a file name could not.
  EXPECT_EQ(device.PlayLog.size(), 2u);
  EXPECT_EQ(box.CurrentKind(), 4);
}

TEST(MusicBoxChoice, EveryKindStartsItsTrackAndLevelKindsDrawTheirShares) {
  struct Case {
    int kind;
    int track;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{6, 8}, Case{7, 9}, Case{8, 10},
                 Case{9, 11}, Case{-1, 0}, Case{10, 0}, Case{255, 0}}) {
    EXPECT_EQ(TMusicBox::ChooseTrack(c.kind), c.track) << c.kind;
  }

  RandomSeed(11);
  // With this many draws a share strays by about 0.002 at most by chance, well inside the 0.01
  // allowed below.
  const int draws = 70000;
  // Expected share in tenths of a percent per track index.
  struct Share {
    int kind;
    std::map<int, double> expected;
  };
  for (const Share& s : {Share{4, {{3, 3.0 / 7}, {5, 2.0 / 7}, {6, 2.0 / 7}}},
                         Share{5, {{3, 0.3}, {5, 0.2}, {6, 0.2}, {7, 0.2}, {4, 0.1}}}}) {
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[TMusicBox::ChooseTrack(s.kind)];
    // Catches a track outside the expected set. It has to come before the loop below, where
    // counts[track] would insert an entry for a track that was never drawn.
    EXPECT_EQ(counts.size(), s.expected.size()) << s.kind;
    for (const auto& [track, share] : s.expected) {
      EXPECT_NEAR(counts[track] / double(draws), share, 0.01) << "kind " << s.kind << " track " << track;
    }
  }
}

TEST_F(MusicBoxTest, WinPlaysOnceAndTheMusicStaysSilentUntilAnotherKind) {
  box.Request(0);
  Ticks(20);
  box.Request(7);
  Ticks(8);
  ASSERT_EQ(Playing(), "Win.ogg");
  device.Finish(box.TrackStream(TMusicBox::kTrackWin));
  // The same kind again is no change, so the finished track is not started a second time.
  box.Request(7);
  Ticks(100);
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(device.PlayedFiles(), (std::vector<std::string>{"Menu.ogg", "Win.ogg"}));

  box.Request(0);
  box.Tick();
  EXPECT_EQ(Playing(), "Menu.ogg");
  // With nothing sounding there is no fade-out to wait for: the first tick already starts the
  // track at 2.
  EXPECT_EQ(box.Level(), 2);
}

TEST_F(MusicBoxTest, LoweringTheVolumeActsOnTheNextTickRaisingGlidesAndZeroKeepsPlaying) {
  box.Request(0);
  Ticks(20);
  box.SetVolume(10);
  // SetVolume only notes the wish; the stream keeps its old volume until the next tick.
  EXPECT_EQ(AppliedVolume(0), 30);
  box.Tick();
  EXPECT_EQ(AppliedVolume(0), 10);

  box.SetVolume(0);
  box.Tick();
  EXPECT_EQ(AppliedVolume(0), 0);
  EXPECT_EQ(Playing(), "Menu.ogg");

  box.SetVolume(500);
  EXPECT_EQ(box.Volume(), 100);
  box.Tick();
  EXPECT_EQ(box.Level(), 2);
  Ticks(100);
  EXPECT_EQ(box.Level(), 100);
}

TEST_F(MusicBoxTest, VolumeZeroSilencesAtOnceEvenDuringAFadeOut) {
  box.Request(0);
  Ticks(20);
  box.Request(2);
  box.Tick();
  ASSERT_EQ(AppliedVolume(TMusicBox::kTrackMenu), 25);
  box.SetVolume(0);  // the game loses focus in the middle of the switch
  // An ordinary fade step would go from 25 to 20; volume 0 overrides it and reaches every stream
  // in one tick.
  box.Tick();
  for (int t = 0; t < TMusicBox::kTrackCount; ++t) EXPECT_EQ(AppliedVolume(t), 0);

  box.SetVolume(30);  // back again: the switch completes and the new track glides in
  box.Tick();
  EXPECT_EQ(Playing(), "Shop.ogg");
  EXPECT_EQ(box.Level(), 2);
}

TEST_F(MusicBoxTest, StopAllSilencesTheTrackAndAFadeStillRestartsLater) {
  box.Request(0);
  Ticks(5);
  box.StopAll();
  EXPECT_EQ(Playing(), "");
  box.Request(2);
  // A stopped track needs no fade-out, so one tick is enough to start the next.
  box.Tick();
  EXPECT_EQ(Playing(), "Shop.ogg");
}

}  // namespace
}  // namespace karvo
