// The progress file on the in-memory save folder: where a load comes from (the file, its
// backup or the defaults), that a failed write at any step keeps the old file and says why,
// and that only valid profile names ever become file names.
#include <gtest/gtest.h>

#include <string>

#include "profiles/MemorySaveFs.h"
#include "profiles/ProgressFile.h"

namespace karvo {
namespace {

TProgressRec Marked(int32_t tokens) {
  TProgressRec rec = DefaultProgressRec();
  rec.Tokens = tokens;
  rec.BestEarnings[1][2] = tokens * 2;
  return rec;
}
std::vector<uint8_t> Bytes(int32_t tokens) { return EncodeProgress(Marked(tokens)); }

TEST(ProgressFile, LoadTakesTheFileElseTheBackupElseTheDefaults) {
  const TProgressRec defaults = DefaultProgressRec();
  auto padded = Bytes(1);
  padded.resize(700, 0x55);
  const std::string unreadable = "<unreadable>";
  const struct {
    const char* what;
    std::string main, backup;  // "" missing, "short", "full", "padded", unreadable
    TRecordSource source;
    int32_t tokens;  // what was loaded (0: the defaults)
  } cases[] = {
      {"both good", "full", "full", TRecordSource::Main, 1},
      {"padded file", "padded", "", TRecordSource::Main, 1},
      {"missing, backup good", "", "full", TRecordSource::Backup, 2},
      {"439 bytes, backup good", "short", "full", TRecordSource::Backup, 2},
      {"unreadable, backup good", unreadable, "full", TRecordSource::Backup, 2},
      {"439 bytes, no backup", "short", "", TRecordSource::None, 0},
      {"both short", "short", "short", TRecordSource::None, 0},
      {"unreadable, backup unreadable", unreadable, unreadable, TRecordSource::None, 0},
      {"nothing", "", "", TRecordSource::None, 0},
  };
  for (const auto& c : cases) {
    TMemorySaveFs fs;
    auto put = [&](const std::string& file, const std::string& kind, int32_t tokens) {
      if (kind == "full") fs.Files[file] = Bytes(tokens);
      if (kind == "padded") fs.Files[file] = padded;
      if (kind == "short" || kind == unreadable) fs.Files[file] = std::vector<uint8_t>(439, 9);
    };
    put("ANNA.sav", c.main, 1);
    put("ANNA.sav.bak", c.backup, 2);
    fs.Fault = [&](TFsOp op, const std::string& name) -> std::string {
      const bool isMain = name == "ANNA.sav", isBackup = name == "ANNA.sav.bak";
      if (op == TFsOp::Read && ((isMain && c.main == unreadable) || (isBackup && c.backup == unreadable)))
        return "input/output error";
      return {};
    };
    const TProgressLoad load = LoadProgressFile(fs, "ANNA", defaults);
    EXPECT_EQ(load.Source, c.source) << c.what;
    EXPECT_EQ(load.Rec, c.tokens == 0 ? defaults : Marked(c.tokens)) << c.what;
  }
}

TEST(ProgressFile, SavingKeepsThePreviousFileAsTheBackup) {
  TMemorySaveFs fs;
  ASSERT_TRUE(SaveProgressFile(fs, "ANNA", Marked(1)).Ok);
  EXPECT_EQ(fs.Files["ANNA.sav"], Bytes(1));
  EXPECT_FALSE(fs.Files.contains("ANNA.sav.bak"));
  ASSERT_TRUE(SaveProgressFile(fs, "ANNA", Marked(2)).Ok);
  ASSERT_TRUE(SaveProgressFile(fs, "ANNA", Marked(3)).Ok);
  EXPECT_EQ(fs.Files["ANNA.sav"], Bytes(3));
  EXPECT_EQ(fs.Files["ANNA.sav.bak"], Bytes(2));
  EXPECT_FALSE(fs.Files.contains("ANNA.sav.tmp"));
  // The last steps: the new record renamed into place, then the folder flushed.
  ASSERT_GE(fs.Log.size(), 2u);
  EXPECT_EQ(fs.Log[fs.Log.size() - 2], "Rename ANNA.sav.tmp ANNA.sav");
  EXPECT_EQ(fs.Log.back(), "SyncFolder");

  // A damaged file is not worth keeping: the good backup stays.
  fs.Files["ANNA.sav"] = std::vector<uint8_t>(100, 7);
  ASSERT_TRUE(SaveProgressFile(fs, "ANNA", Marked(4)).Ok);
  EXPECT_EQ(fs.Files["ANNA.sav"], Bytes(4));
  EXPECT_EQ(fs.Files["ANNA.sav.bak"], Bytes(2));
}

TEST(ProgressFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  // Everything: every operation but reading fails; readsFail: reading fails as well.
  enum Step { BackupWrite, BackupRename, NewWrite, NewRename, FolderSync, Everything };
  const struct {
    const char* what;
    Step step;
    bool readsFail;
    std::string reason;
    bool mainIsOld;  // false: the new record is in place, but flushing the folder failed
  } cases[] = {
      {"disk full while keeping the backup", BackupWrite, false, "no space left on device", true},
      {"backup cannot be renamed", BackupRename, false, "permission denied", true},
      {"disk full while writing", NewWrite, false, "no space left on device", true},
      {"rename refused", NewRename, false, "read-only file system", true},
      {"folder flush fails", FolderSync, false, "input/output error", false},
      {"read-only folder", Everything, false, "read-only file system", true},
      {"folder removed", Everything, true, "no such file or directory", true},
  };
  for (const auto& c : cases) {
    TMemorySaveFs fs;
    fs.Files["ANNA.sav"] = Bytes(1);
    fs.Files["ANNA.sav.bak"] = Bytes(0);
    int writes = 0, renames = 0;
    fs.Fault = [&](TFsOp op, const std::string&) -> std::string {
      bool fail = false;
      if (op == TFsOp::Read)
        fail = c.readsFail;
      else if (c.step == Everything)
        fail = true;
      else if (op == TFsOp::WriteNew)
        fail = ++writes == (c.step == BackupWrite ? 1 : c.step == NewWrite ? 2 : 0);
      else if (op == TFsOp::Rename)
        fail = ++renames == (c.step == BackupRename ? 1 : c.step == NewRename ? 2 : 0);
      else if (op == TFsOp::SyncFolder)
        fail = c.step == FolderSync;
      return fail ? c.reason : std::string();
    };
    const TFsResult r = SaveProgressFile(fs, "ANNA", Marked(2));
    EXPECT_FALSE(r.Ok) << c.what;
    EXPECT_EQ(r.Reason, c.reason) << c.what;
    EXPECT_EQ(fs.Files["ANNA.sav"], c.mainIsOld ? Bytes(1) : Bytes(2)) << c.what;
    EXPECT_FALSE(fs.Files.contains("ANNA.sav.tmp")) << c.what;
    EXPECT_EQ(SaveFailureMessage("ANNA", r.Reason), "Could not save the progress of ANNA: " + c.reason);
    // Whatever failed, a load still finds a whole record.
    fs.Fault = nullptr;
    EXPECT_NE(LoadProgressFile(fs, "ANNA", DefaultProgressRec()).Source, TRecordSource::None) << c.what;
  }
}

TEST(ProgressFile, OnlyValidNamesReachTheFolder) {
  for (const char* bad : {"../../x", "A/B", "", "anna", "ANNA ", "ABCDEFGHIJKLM", ".", ".."}) {
    TMemorySaveFs fs;
    EXPECT_FALSE(SaveProgressFile(fs, bad, Marked(1)).Ok) << bad;
    EXPECT_FALSE(DeleteProgressFile(fs, bad).Ok) << bad;
    EXPECT_FALSE(ProgressFileExists(fs, bad)) << bad;
    EXPECT_EQ(LoadProgressFile(fs, bad, Marked(5)).Rec, Marked(5)) << bad;
    EXPECT_TRUE(fs.Log.empty()) << bad;
  }
}

TEST(ProgressFile, DeletingRemovesTheBackupToo) {
  TMemorySaveFs fs;
  fs.Files["ANNA.sav.bak"] = Bytes(1);
  EXPECT_TRUE(ProgressFileExists(fs, "ANNA"));
  fs.Files["ANNA.sav"] = Bytes(2);
  fs.Files["BOB.sav"] = Bytes(3);
  ASSERT_TRUE(DeleteProgressFile(fs, "ANNA").Ok);
  EXPECT_FALSE(ProgressFileExists(fs, "ANNA"));
  EXPECT_EQ(fs.Files.size(), 1u);
  // A new profile of the same name starts from the defaults, not from the old backup.
  EXPECT_EQ(LoadProgressFile(fs, "ANNA", DefaultProgressRec()).Source, TRecordSource::None);
}

}  // namespace
}  // namespace karvo
