// A process saving its progress in a loop is killed with SIGKILL at random moments. After
// every kill the file on the disk must be a whole record, the old one or a newer one, never a
// torn mix or an older one, and loading must give exactly it. KARVO_KILL_ROUNDS sets the number
// of kills (a longer soak); the default keeps the test to a few seconds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "SaveFolderFixture.h"
#include "platform/PosixSaveFs.h"
#include "profiles/ProgressFile.h"

namespace karvo {
namespace {

// A record whose every block follows from one counter, so a mix of two records shows.
TProgressRec Counted(int32_t n) {
  TProgressRec rec;
  rec.Tokens = n;
  for (int c = 0; c < kProgressCityCount; ++c) {
    for (int l = 0; l < kProgressLevelsPerCity; ++l) rec.BestEarnings[c][l] = n * 7 + c * 10 + l;
    rec.JasmineSales[c] = n + c;
    rec.RivalSales[c] = -n - c;
    rec.CityWon[c] = ((n >> c) & 1) != 0;
  }
  for (int i = 0; i < kShopItemCount; ++i) rec.ShopItems[i] = static_cast<uint8_t>(n + i);
  for (int i = 0; i < kTutorialSlotCount; ++i) rec.TutorialShown[i] = ((n + i) & 1) != 0;
  rec.SoundVolume = n % 101;
  rec.HappyCustomerCount = n * 3;
  rec.StagedCustomerCount = n * 5;
  return rec;
}

// The counter of a whole, untorn record; -1 for anything else.
int32_t CounterOf(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != TProgressRec::kSize) return -1;
  const int32_t n = DecodeProgress(bytes).Tokens;
  return EncodeProgress(Counted(n)) == bytes ? n : -1;
}

[[noreturn]] void SaveForever(const std::filesystem::path& folder) {
  TPosixSaveFs disk(folder);
  int32_t n = LoadProgressFile(disk, "ANNA", Counted(0)).Rec.Tokens;
  for (;;) SaveProgressFile(disk, "ANNA", Counted(++n));
}

TEST(SaveKill, AKilledSaveLeavesTheOldOrTheNewRecord) {
  TSaveFolderFixture f("kill");
  TPosixSaveFs disk(f.Folder);
  ASSERT_TRUE(SaveProgressFile(disk, "ANNA", Counted(0)).Ok);
  const char* env = std::getenv("KARVO_KILL_ROUNDS");
  const int rounds = env ? std::atoi(env) : 150;
  std::mt19937 gen(static_cast<unsigned>(::getpid()));
  int32_t last = 0;
  for (int round = 0; round < rounds; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(f.Folder);
    // A loaded machine may take longer to start the child than the kill's random delay, so the
    // delay starts once its first save of this round is on the disk (or after two seconds).
    for (int waited = 0; waited < 2000 && CounterOf(f.ReadFile(f.Folder / "ANNA.sav")) <= last; ++waited)
      ::usleep(1000);
    ::usleep(static_cast<useconds_t>(gen() % 12000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    const int32_t now = CounterOf(f.ReadFile(f.Folder / "ANNA.sav"));
    ASSERT_GE(now, last) << "round " << round << ": the file is torn or older than before";
    const TProgressLoad load = LoadProgressFile(disk, "ANNA", DefaultProgressRec());
    ASSERT_EQ(load.Source, TRecordSource::Main) << "round " << round;
    ASSERT_EQ(load.Rec, Counted(now)) << "round " << round;
    if (std::filesystem::exists(f.Folder / "ANNA.sav.bak")) {
      const int32_t backup = CounterOf(f.ReadFile(f.Folder / "ANNA.sav.bak"));
      ASSERT_GE(backup, 0) << "round " << round << ": the backup is torn";
      ASSERT_LE(backup, now) << "round " << round;
    }
    last = now;
  }
  RecordProperty("saves", last);
  // The kills really fell among saves, not only before the first one.
  EXPECT_GE(last, rounds / 10) << "too few saves happened between the kills";
  EXPECT_TRUE(f.OutsideUntouched());
}

}  // namespace
}  // namespace karvo
