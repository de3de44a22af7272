// The single-instance guard, with two lock objects standing for two copies of the game (a flock
// taken through one open file shuts out every other open of the same file, in one process too).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/InstanceLock.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder tree of its own: "save" is what the lock guards, "run" and "tmp" are the
// fallback places handed over in Places, and "elsewhere" holds targets that a planted link points
// to.
class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart. The tree is removed before it is
    // made, because a crashed run may have left one under the same name.
    Root = fs::path(::testing::TempDir()) / ("karvo-lock-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Root);
    fs::create_directories(Root / "save");
    fs::create_directories(Root / "run");
    fs::create_directories(Root / "tmp");
    fs::create_directories(Root / "elsewhere");
    Places.RuntimeFolder = Root / "run";
    Places.TempFolder = Root / "tmp";
  }
  void TearDown() override {
    // A failed assertion can leave the save folder read-only, and then its entries could not be
    // deleted. The call throws if the folder is gone, so a test must leave it in place.
    fs::permissions(Root / "save", fs::perms::owner_all);
    fs::remove_all(Root);
  }
  // Whether some process holds a flock on the file.
  static bool Locked(const fs::path& file) {
    // O_NOFOLLOW makes the open fail on a link, so a link, like a missing file, counts as not
    // locked.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    // This open is separate from the holder's, so the attempt fails even against a lock of this
    // same process. If it succeeds, the close below drops the lock again.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
  }
  static bool Inside(const fs::path& file, const fs::path& folder) { return file.parent_path() == folder; }

  fs::path Root;
  TLockPlaces Places;
};

TEST_F(InstanceLockTest, OnlyOneHolderAtATimeAndReleasedOnClose) {
  TInstanceLock first, second;
  ASSERT_TRUE(first.Acquire(Root / "save", Places));
  EXPECT_EQ(first.Where(), Root / "save" / kLockFileName);
  EXPECT_FALSE(second.Acquire(Root / "save", Places));
  // Being refused by a holder is not an open failure; the two must stay distinguishable for the
  // caller.
  EXPECT_FALSE(second.OpenFailed());
  first.Release();
  EXPECT_TRUE(second.Acquire(Root / "save", Places));
  EXPECT_TRUE(fs::is_empty(Root / "run")) << "a usable save folder holds its own lock";
}

TEST_F(InstanceLockTest, ASaveFolderThatCannotHoldTheLockStillGuardsItAndNoLinkIsFollowed) {
  const fs::path save = Root / "save", lock = save / kLockFileName, outside = Root / "elsewhere" / "target";
  struct TCase {
    const char* What;
    std::function<bool()> Plant;  // false: the case cannot be made here
    fs::path Folder;
  };
  // In each row the lock file cannot be made inside the save folder itself, so the lock has to go
  // to one of the fallback places.
  const TCase cases[] = {
      {"the lock's name is a folder", [&] { return fs::create_directory(lock); }, save},
      {"the lock's name is a link out of the folder",
       [&] {
         fs::create_symlink(outside, lock);
         return true;
       },
       save},
      {"the lock's name links to a file outside",
       [&] {
         // Six bytes, compared with the file size below to show that nothing was written through
         // the link.
         std::ofstream(outside) << "theirs";
         fs::create_symlink(outside, lock);
         return true;
       },
       save},
      {"the save folder is read-only",
       [&] {
         fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec);
         // Permissions do not stop the superuser.
         return ::access(save.c_str(), W_OK) != 0;
       },
       save},
      {"the save folder is missing", [] { return true; }, Root / "save" / "missing"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // The permissions come back first, since the previous case may have left the folder read-only.
    // Removing the folder deletes a planted link but not its target, so the target is removed
    // separately.
    fs::permissions(save, fs::perms::owner_all);
    fs::remove_all(save);
    fs::remove_all(outside);
    fs::create_directories(save);
    if (!c.Plant()) continue;
    const bool existed = fs::exists(outside);
    for (bool runtimeFolder : {true, false}) {
      SCOPED_TRACE(runtimeFolder ? "in the runtime folder" : "in the temporary folder");
      TLockPlaces places = Places;
      // With no runtime folder the lock is expected in the temporary folder instead.
      if (!runtimeFolder) places.RuntimeFolder.clear();
      TInstanceLock first, second;
      ASSERT_TRUE(first.Acquire(c.Folder, places));
      EXPECT_TRUE(Inside(first.Where(), runtimeFolder ? places.RuntimeFolder : places.TempFolder))
          << first.Where();
      EXPECT_TRUE(Locked(first.Where()));
      EXPECT_FALSE(second.Acquire(c.Folder, places)) << "two copies on one save folder";
      EXPECT_FALSE(second.OpenFailed());
      // The link's target is neither made, nor locked, nor written.
      EXPECT_EQ(fs::exists(outside), existed);
      EXPECT_FALSE(Locked(outside));
      if (existed) {
        EXPECT_EQ(fs::file_size(outside), 6u);
      }
      first.Release();
      // The same request now succeeds, so the earlier refusal came from the first holder and not
      // from the planted obstacle.
      EXPECT_TRUE(second.Acquire(c.Folder, places));
    }
  }
}

TEST_F(InstanceLockTest, TwoSaveFoldersThatCannotHoldTheirLocksDoNotShareOne) {
  for (const char* name : {"a", "b"}) {
    // The folder standing under the lock's name sends both locks to the shared runtime folder,
    // where they need different names.
    fs::create_directories(Root / name / kLockFileName);  // taken by a folder in both
  }
  TInstanceLock a, b;
  ASSERT_TRUE(a.Acquire(Root / "a", Places));
  EXPECT_TRUE(b.Acquire(Root / "b", Places));
  EXPECT_NE(a.Where(), b.Where());
  // Another path to the same folder meets the same lock.
  TInstanceLock again;
  // "a/../a" leads to the folder that the first lock still guards, so the fallback lock must
  // depend on the folder and not on how its path is spelled.
  EXPECT_FALSE(again.Acquire(Root / "a" / ".." / "a", Places));
}

TEST_F(InstanceLockTest, WhenNoPlaceCanHoldALockItSaysSo) {
  fs::create_directories(Root / "save" / kLockFileName);
  TLockPlaces nowhere;
  TInstanceLock lock;
  EXPECT_FALSE(lock.Acquire(Root / "save", nowhere));
  // Nobody holds this lock, so only OpenFailed tells the caller that guarding was impossible
  // rather than refused.
  EXPECT_TRUE(lock.OpenFailed());
  EXPECT_TRUE(lock.Where().empty());
}

}  // namespace
}  // namespace karvo
