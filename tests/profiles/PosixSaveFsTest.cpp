// The progress and player files on a real folder: modes, the backup, planted links and
// folders, a removed or read-only folder. Nothing outside the save folder may change.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SaveFolderFixture.h"
#include "platform/PosixSaveFs.h"
#include "profiles/NameList.h"
#include "profiles/ProgressFile.h"

namespace karvo {
namespace fs = std::filesystem;
namespace {

TProgressRec Marked(int32_t tokens) {
  TProgressRec rec = DefaultProgressRec();
  rec.Tokens = tokens;
  return rec;
}

mode_t ModeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

TEST(PosixSaveFs, SavesAreOwnerOnlyWithTheirBackupAndNoLeftovers) {
  TSaveFolderFixture f("modes");
  TPosixSaveFs disk(f.Folder);
  const mode_t oldMask = ::umask(0);  // a lax umask must not widen the files
  ASSERT_TRUE(SaveProgressFile(disk, "ANNA", Marked(1)).Ok);
  ASSERT_TRUE(SaveProgressFile(disk, "ANNA", Marked(2)).Ok);
  TNameList list;
  list.Fs = &disk;
  list.LoadFromFile();
  ASSERT_TRUE(list.AddName("ANNA").Ok);
  ::umask(oldMask);
  for (const char* name : {"ANNA.sav", "ANNA.sav.bak", "Players.dat"})
    EXPECT_EQ(ModeOf(f.Folder / name), 0600u) << name;
  EXPECT_EQ(f.ReadFile(f.Folder / "ANNA.sav"), EncodeProgress(Marked(2)));
  EXPECT_EQ(f.ReadFile(f.Folder / "ANNA.sav.bak"), EncodeProgress(Marked(1)));
  EXPECT_EQ(fs::file_size(f.Folder / "Players.dat"), TPlayersFileRec::kSize);
  EXPECT_FALSE(fs::exists(f.Folder / "ANNA.sav.tmp"));
  EXPECT_FALSE(fs::exists(f.Folder / "Players.dat.tmp"));
  EXPECT_EQ(LoadProgressFile(disk, "ANNA", DefaultProgressRec()).Rec, Marked(2));
}

TEST(PosixSaveFs, PlantedLinksAndFoldersNeverLeadOutside) {
  TSaveFolderFixture f("links");
  TPosixSaveFs disk(f.Folder);
  // A link in place of the progress file is not read; saving replaces the link, not its target.
  fs::create_symlink(f.Outside, f.Folder / "ANNA.sav");
  fs::create_symlink(f.Outside, f.Folder / "ANNA.sav.tmp");
  fs::create_symlink(f.Outside, f.Folder / "ANNA.sav.bak");
  EXPECT_EQ(LoadProgressFile(disk, "ANNA", Marked(9)).Source, TRecordSource::None);
  EXPECT_FALSE(ProgressFileExists(disk, "ANNA"));
  ASSERT_TRUE(SaveProgressFile(disk, "ANNA", Marked(1)).Ok);
  EXPECT_FALSE(fs::is_symlink(f.Folder / "ANNA.sav"));
  EXPECT_EQ(LoadProgressFile(disk, "ANNA", DefaultProgressRec()).Rec, Marked(1));
  ASSERT_TRUE(DeleteProgressFile(disk, "ANNA").Ok);
  EXPECT_TRUE(f.OutsideUntouched());

  // A folder in place of the file: read as missing, and a write fails without harm.
  fs::create_directory(f.Folder / "BOB.sav");
  EXPECT_EQ(LoadProgressFile(disk, "BOB", Marked(9)).Rec, Marked(9));
  EXPECT_FALSE(SaveProgressFile(disk, "BOB", Marked(1)).Ok);
  EXPECT_TRUE(fs::is_directory(f.Folder / "BOB.sav"));

  // A pipe in place of the list is refused at once instead of hanging the game.
  ASSERT_EQ(::mkfifo((f.Folder / "Players.dat").c_str(), 0600), 0);
  EXPECT_EQ(disk.Read("Players.dat", 334).Status, TFsReadStatus::Failed);

  // Names that would leave the folder are refused by the folder itself.
  for (const char* bad : {"../outside.txt", "a/b", "..", "."}) {
    EXPECT_NE(disk.Read(bad, 10).Status, TFsReadStatus::Read) << bad;
    EXPECT_FALSE(disk.WriteNew(bad, std::vector<uint8_t>{1}).Ok) << bad;
    EXPECT_FALSE(disk.Remove(bad).Ok) << bad;
    EXPECT_FALSE(disk.Rename(bad, "x").Ok) << bad;
  }
  EXPECT_TRUE(f.OutsideUntouched());
}

TEST(PosixSaveFs, ARemovedFolderFailsWithItsReason) {
  TSaveFolderFixture f("removed");
  TPosixSaveFs disk(f.Folder);
  fs::remove_all(f.Folder);
  const TFsResult r = SaveProgressFile(disk, "ANNA", Marked(1));
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(SaveFailureMessage("ANNA", r.Reason),
            "Could not save the progress of ANNA: no such file or directory");
  TNameList list;
  list.Fs = &disk;
  EXPECT_FALSE(list.AddName("ANNA").Ok);
  EXPECT_FALSE(fs::exists(f.Folder)) << "a save never makes the folder again";
  EXPECT_TRUE(f.OutsideUntouched());
}

// The in-memory twin fails every step on demand; this is the real thing where it can be had.
TEST(PosixSaveFs, AReadOnlyFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  TSaveFolderFixture f("readonly");
  TPosixSaveFs disk(f.Folder);
  ASSERT_TRUE(SaveProgressFile(disk, "ANNA", Marked(1)).Ok);
  fs::permissions(f.Folder, fs::perms::owner_read | fs::perms::owner_exec);
  const TFsResult r = SaveProgressFile(disk, "ANNA", Marked(2));
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Reason.empty());
  EXPECT_EQ(LoadProgressFile(disk, "ANNA", DefaultProgressRec()).Rec, Marked(1));
}

}  // namespace
}  // namespace karvo
