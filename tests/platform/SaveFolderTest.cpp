/*
 * Checks how the save folder is chosen, created and replaced. The base comes from the desktop
 * environment's values, the game's folder is made below it, and when that folder is not usable,
 * numbered subfolders are tried in turn. The tests use real directories. The usability check can
 * be swapped through the rules, which lets a test lock folders without changing permissions.
 */
#include "platform/SaveFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>

namespace karvo {
namespace {

namespace fs = std::filesystem;

// Each test gets its own root, named after the process and the test, so tests running side by side
// do not meet. Messages are recorded here instead of being shown.
struct SaveFolderFixture : ::testing::Test {
  fs::path root;
  TRecordingMessageBox messages;
  void SetUp() override {
    root = fs::path(::testing::TempDir()) / ("karvo-save-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    // Access is restored before the delete, and errors go into a code, so a failed cleanup does
    // not throw out of TearDown.
    std::error_code ec;
    fs::permissions(root, fs::perms::owner_all, ec);
    fs::remove_all(root, ec);
  }
  static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
};

TEST(SaveFolderBase, FollowsTheDesktopFolders) {
  // The values are added from the lowest priority to the highest, so each new one has to override
  // those before it: documents folder, then .local/share under the home folder, then the data
  // folder. With none set there is no base at all.
  TSaveFolderEnv env;
  EXPECT_FALSE(BaseSaveFolder(env).has_value());
  env.XdgDocuments = "/home/a/Documents";
  EXPECT_EQ(BaseSaveFolder(env), fs::path("/home/a/Documents"));
  env.Home = "/home/a";
  EXPECT_EQ(BaseSaveFolder(env), fs::path("/home/a/.local/share"));
  env.XdgDataHome = "/data";
  EXPECT_EQ(BaseSaveFolder(env), fs::path("/data"));
}

TEST_F(SaveFolderFixture, CreatesMissingFoldersOwnerOnly) {
  const fs::path base = root / "share";
  TSaveFolderRules rules;
  rules.Messages = &messages;
  const fs::path save = PrepareSaveFolder(base, rules);
  EXPECT_EQ(save, base / "Karvo!");
  ASSERT_TRUE(fs::is_directory(save));
  struct stat st {};
  ASSERT_EQ(::stat(save.c_str(), &st), 0);
  // The mask drops the file type bits. 0700 leaves group and others without access.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(messages.Messages.empty());
  // A second start finds everything in place.
  EXPECT_EQ(PrepareSaveFolder(base, rules), save);
}

TEST_F(SaveFolderFixture, ReportsFoldersThatCannotBeMade) {
  // A file where the base folder should be: neither folder can be created.
  const fs::path base = root / "blocked";
  Touch(base);
  TSaveFolderRules rules;
  rules.Messages = &messages;
  // The numbered folders fail here as well, but they add no messages of their own: two are
  // expected, the base folder's first.
  rules.MaxNumbered = 3;
  PrepareSaveFolder(base, rules);
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].Text, kMsgCannotCreateBaseFolder);
  EXPECT_EQ(messages.Messages[1].Text, kMsgCannotCreateSaveFolder);
}

TEST_F(SaveFolderFixture, MovesToTheFirstUsableNumberedFolder) {
  const fs::path save = root / "Karvo!";
  fs::create_directories(save / "1");
  fs::create_directories(save / "2");
  std::set<fs::path> locked = {save, save / "1"};
  TSaveFolderRules rules;
  // The set is captured by reference, so changing it between the calls changes what the next call
  // finds usable.
  rules.Usable = [&](const fs::path& p) { return !locked.count(p); };
  EXPECT_EQ(PrepareSaveFolderAt(save, rules), save / "2") << "an existing usable folder is taken";
  locked.insert(save / "2");
  EXPECT_EQ(PrepareSaveFolderAt(save, rules), save / "3") << "the first missing one is created";
  EXPECT_TRUE(fs::is_directory(save / "3"));
  // The save folder itself is tried before the numbered ones, so once it is usable again it wins
  // although 1, 2 and 3 exist.
  locked.clear();
  EXPECT_EQ(PrepareSaveFolderAt(save, rules), save);
}

TEST_F(SaveFolderFixture, NoUsableFolderKeepsTheSaveFolder) {
  const fs::path save = root / "Karvo!";
  fs::create_directories(save);
  // All three allowed candidates exist and are refused, so the search runs to its limit and
  // returns the folder it started from.
  for (int n = 1; n <= 3; ++n) fs::create_directories(save / std::to_string(n));
  TSaveFolderRules rules;
  rules.MaxNumbered = 3;
  rules.Usable = [](const fs::path&) { return false; };
  EXPECT_EQ(PrepareSaveFolderAt(save, rules), save);
}

TEST_F(SaveFolderFixture, AProfileListThatCannotBeOpenedMakesTheFolderUnusable) {
  EXPECT_TRUE(SaveFolderUsable(root)) << "no Players.dat yet";
  const fs::path players = root / "Players.dat";
  Touch(players);
  // An existing list that can be opened leaves the folder usable, just as a missing list does.
  EXPECT_TRUE(SaveFolderUsable(root));
  fs::create_directories(root / "sub" / "Players.dat");  // a folder in its place never opens read-write
  EXPECT_FALSE(SaveFolderUsable(root / "sub"));
  // The superuser can open files whatever their permission bits say, so this part would fail when
  // run as root.
  if (::geteuid() != 0) {
    fs::permissions(players, fs::perms::none);
    EXPECT_FALSE(SaveFolderUsable(root));
    // The locked list is in the root itself; the new folder 1 has no list yet and is therefore
    // usable.
    EXPECT_EQ(PrepareSaveFolderAt(root, {}), root / "1");
  }
}

}  // namespace
}  // namespace karvo
