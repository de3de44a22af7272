#include "audio/SFXPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FakeAudioDevice.h"
#include "SoundFolder.h"
#include "audio/Sound.h"
#include "common/Log.h"

namespace karvo {
namespace {

using test::FakeAudioDevice;
using test::SoundFolder;

// Repeated ids stay in the list, so one comparison checks the order and the number of copies.
std::vector<std::string> SlotIds(const TSFXPlayer& p) {
  std::vector<std::string> ids;
  for (int i = 0; i < p.SlotCount(); ++i) ids.emplace_back(p.SlotId(i));
  return ids;
}

TEST(SFXPlayer, LoadAllKeepsOneSlotPerFileInNameOrderAndFiveForMultiStreamIds) {
  SoundFolder folder;
  // "readme.txt" has the wrong extension and "ogg" has none; the directory made below has the
  // right one but is not a file.
  folder.Add({"click.ogg", "ScoreCount.ogg", "broken.ogg", "readme.txt", "buttonclick.ogg", "ogg"});
  std::filesystem::create_directory(folder.Path / "nested.ogg");
  FakeAudioDevice device;
  device.FailingFiles = {"broken.ogg"};

  TSFXPlayer player(device);
  player.Path = folder.Path;
  player.LoadAll();

  // Upper case sorts first; the file that does not open and everything that is not an
  // Ogg file take no slot.
  const std::vector<std::string> expected = {"ScoreCount", "ScoreCount",  "ScoreCount", "ScoreCount",
                                             "ScoreCount", "buttonclick", "click"};
  EXPECT_EQ(SlotIds(player), expected);
  // No SetVolume call came before, so 70 is the volume a new player gives its streams.
  for (int i = 0; i < player.SlotCount(); ++i) EXPECT_EQ(device.Streams.at(player.SlotStream(i)).Volume, 70);
}

TEST(SFXPlayer, LoadAllAgainReleasesTheOldStreamsAndAMissingFolderLeavesNoSound) {
  SoundFolder folder;
  folder.Add({"click.ogg", "popupappear.ogg"});
  FakeAudioDevice device;
  TSFXPlayer player(device);
  player.Path = folder.Path;
  player.LoadAll();
  // Kept because the slot is gone after the second load, while the fake still remembers the freed
  // stream under this handle.
  const TAudioHandle old = player.SlotStream(0);

  player.Path = folder.Path / "missing";
  player.LoadAll();
  EXPECT_EQ(player.SlotCount(), 0);
  EXPECT_TRUE(device.Streams.at(old).Freed);
  player.Play("click");
  EXPECT_TRUE(device.PlayLog.empty());
}

// A file an open device cannot open, and a folder that cannot be read, are each logged once (a
// multi-stream id that fails stops at its first copy). Without a sound card nothing opens, and
// that is no fault of the files.
TEST(SFXPlayer, FilesAnOpenDeviceCannotOpenAreLogged) {
  SoundFolder folder;
  folder.Add({"click.ogg", "broken.ogg", "ScoreCount.ogg"});
  FakeAudioDevice open;
  open.FailingFiles = {"broken.ogg", "ScoreCount.ogg"};
  SilentAudioDevice silent;
  const struct {
    const char* What;
    IAudioDevice* Device;
    bool MissingFolder;
    int Logged;
  } cases[] = {{"open device", &open, false, 2},
               {"open device, no folder", &open, true, 1},
               {"no sound card", &silent, false, 0},
               {"no sound card, no folder", &silent, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TLog log;
    TSFXPlayer player(*c.Device);
    player.Log = &log;
    player.Path = c.MissingFolder ? folder.Path / "missing" : folder.Path;
    player.LoadAll();
    EXPECT_EQ(log.Count(lkSound), c.Logged);
    EXPECT_EQ(log.Total(), c.Logged);
  }
}

TEST(SFXPlayer, PlayRestartsTheSameStreamOfAnIdAndIgnoresUnknownIds) {
  SoundFolder folder;
  folder.Add({"click.ogg", "Click.ogg", "levelstart.ogg"});
  FakeAudioDevice device;
  TSFXPlayer player(device);
  player.Path = folder.Path;
  player.LoadAll();

  player.Play("click");
  player.Play("click");  // twice in one frame: the one stream restarts, nothing overlaps
  player.Play("CLICK");
  player.Play("nosuchsound");
  player.Play("");
  const std::vector<std::string> expected = {"click.ogg", "click.ogg"};
  EXPECT_EQ(device.PlayedFiles(), expected);
  EXPECT_EQ(device.PlayLog[0], device.PlayLog[1]);
  // Every start is counted on its slot; what found no slot is not.
  std::vector<int> plays;
  for (int i = 0; i < player.SlotCount(); ++i) plays.push_back(player.SlotPlayCount(i));
  EXPECT_EQ(plays, (std::vector<int>{0, 2, 0}));  // "Click", "click", "levelstart"
}

TEST(SFXPlayer, MultiStreamIdsTakeTheFirstQuietCopyElseTheFirst) {
  SoundFolder folder;
  folder.Add({"FruitBounce1.ogg", "FruitMatch.ogg", "LockerBounce.ogg"});
  FakeAudioDevice device;
  TSFXPlayer player(device);
  player.Path = folder.Path;
  player.LoadAll();
  // Three ids with five copies each put FruitMatch in slots 5 to 9, with a neighbour on both sides
  // to catch a search that leaves its block.
  ASSERT_EQ(player.SlotCount(), 15);
  ASSERT_EQ(player.SlotId(5), "FruitMatch");
  auto streamOf = [&](int slot) { return player.SlotStream(slot); };

  // A fake stream sounds until Finish is called, so each call finds the earlier copies busy and
  // moves on to the next.
  for (int i = 0; i < 5; ++i) player.Play("FruitMatch");
  EXPECT_EQ(device.PlayLog,
            (std::vector<TAudioHandle>{streamOf(5), streamOf(6), streamOf(7), streamOf(8), streamOf(9)}));

  // All five sound: the first restarts. A copy that has ended is the next one used.
  device.PlayLog.clear();
  player.Play("FruitMatch");
  device.Finish(streamOf(8));
  player.Play("FruitMatch");
  EXPECT_EQ(device.PlayLog, (std::vector<TAudioHandle>{streamOf(5), streamOf(8)}));

  // The neighbouring ids' copies are never borrowed.
  device.PlayLog.clear();
  // After five calls its own copies are all busy while those of LockerBounce are quiet, so a
  // search running past slot 4 would take slot 10. The last two calls must restart the first copy
  // instead.
  for (int i = 0; i < 7; ++i) player.Play("FruitBounce1");
  for (auto h : device.PlayLog) EXPECT_EQ(device.FileOf(h), "FruitBounce1.ogg");
}

TEST(SFXPlayer, SlotsStopAtOneHundredFifty) {
  SoundFolder folder;
  // 5 + 147 + 1 streams wanted: the files sorting last find no slot.
  for (int i = 0; i < 147; ++i) {
    char name[32];
    // The zero padding makes name order the same as number order, which the slot numbers below
    // depend on.
    std::snprintf(name, sizeof name, "a%03d.ogg", i);
    folder.Add(name);
  }
  folder.Add({"ScoreCount.ogg", "b_late.ogg"});
  FakeAudioDevice device;
  TSFXPlayer player(device);
  player.Path = folder.Path;
  player.LoadAll();

  ASSERT_EQ(player.SlotCount(), TSFXPlayer::kMaxSlots);
  // "ScoreCount" sorts first (upper case) and takes 5 slots, then 145 of the "a" files.
  EXPECT_EQ(player.SlotId(4), "ScoreCount");
  // Slot 5 holds "a000", so slot 149 holds "a144"; "a145", "a146" and "b_late" are left out.
  EXPECT_EQ(player.SlotId(149), "a144");
  player.Play("b_late");
  player.Play("a146");
  EXPECT_TRUE(device.PlayLog.empty());
  // The fake keeps freed streams too, so exactly 150 means the surplus files were never opened at
  // all.
  EXPECT_EQ(device.Streams.size(), 150u);
}

TEST(SFXPlayer, SetVolumeClampsAndReachesEveryStream) {
  SoundFolder folder;
  folder.Add({"click.ogg", "FruitMatch.ogg"});
  FakeAudioDevice device;
  TSFXPlayer player(device);
  player.Path = folder.Path;
  player.LoadAll();

  struct Case {
    int in, out;
  };
  for (Case c : {Case{-20, 0}, Case{0, 0}, Case{55, 55}, Case{100, 100}, Case{250, 100}}) {
    player.SetVolume(c.in);
    EXPECT_EQ(player.Volume(), c.out) << c.in;
    // Goes through the device's streams rather than the slots, so every copy of FruitMatch is
    // checked as well.
    for (const auto& [handle, stream] : device.Streams) EXPECT_EQ(stream.Volume, c.out) << c.in;
  }
}

TEST(SFXPlayer, StopAllAndDestructionStopAndReleaseEveryStream) {
  SoundFolder folder;
  folder.Add({"click.ogg", "FruitMatch.ogg"});
  FakeAudioDevice device;
  {
    // The inner block ends the player's life while the device lives on, so the effect of the
    // destructor can be read afterwards.
    TSFXPlayer player(device);
    player.Path = folder.Path;
    player.LoadAll();
    player.Play("click");
    player.Play("FruitMatch");
    player.StopAll();
    for (const auto& [handle, stream] : device.Streams) EXPECT_FALSE(stream.Playing);
  }
  // One stream for click and five for FruitMatch. The count also keeps the loop below from passing
  // on an empty map.
  ASSERT_EQ(device.Streams.size(), 6u);
  for (const auto& [handle, stream] : device.Streams) EXPECT_TRUE(stream.Freed);
}

TEST(PlaySound, GoesThroughTheRegisteredPlayerAndIsSilentWithoutOne) {
  SoundFolder folder;
  folder.Add("click.ogg");
  FakeAudioDevice device;
  TSFXPlayer player(device);
  player.Path = folder.Path;
  player.LoadAll();

  SetSoundPlayer(nullptr);
  PlaySound("click");
  EXPECT_TRUE(device.PlayLog.empty());
  SetSoundPlayer(&player);
  PlaySound("click");
  // The registration outlives this test, so it is taken back before the local player is destroyed
  // and the pointer dangles.
  SetSoundPlayer(nullptr);
  EXPECT_EQ(device.PlayLog.size(), 1u);
}

}  // namespace
}  // namespace karvo
