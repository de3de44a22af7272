#pragma once
// The single-instance guard: an exclusive, non-blocking flock on a lock file of the save folder.
// The kernel drops the lock when the process ends, however it ends, so a crash never leaves a
// stale lock behind.
//
// The lock file is opened without following a link and must be a plain file, so a planted link
// or folder named karvo.lock never leads the guard out of the save folder. When the save folder
// cannot hold the file (read-only, or the name is taken by something else), the guard goes to the
// user's runtime folder ($XDG_RUNTIME_DIR), else to a file of this user in the temporary folder,
// named after the save folder's identity: every copy on one save folder meets the same lock.
#include <filesystem>

namespace karvo {

inline constexpr const char* kMsgAlreadyRunning = "Application is already running.";
inline constexpr const char* kLockFileName = "karvo.lock";

// Where the guard goes when the save folder cannot hold it.
struct TLockPlaces {
  std::filesystem::path RuntimeFolder;  // $XDG_RUNTIME_DIR when set and absolute, else empty
  std::filesystem::path TempFolder;     // the temporary folder ($TMPDIR, else /tmp)
  static TLockPlaces FromProcess();
};

class TInstanceLock {
 public:
  TInstanceLock() = default;
  ~TInstanceLock();
  TInstanceLock(const TInstanceLock&) = delete;
  TInstanceLock& operator=(const TInstanceLock&) = delete;

  // True when this process now holds the guard of the save folder `folder`. False when another
  // process holds it, or when no place at all could hold a lock file (see OpenFailed).
  bool Acquire(const std::filesystem::path& folder, const TLockPlaces& places = TLockPlaces::FromProcess());
  bool Held() const { return Fd_ >= 0; }
  bool OpenFailed() const { return OpenFailed_; }
  // The lock file the last Acquire used (empty when none could be opened).
  const std::filesystem::path& Where() const { return Where_; }
  void Release();

 private:
  int Fd_ = -1;
  bool OpenFailed_ = false;
  std::filesystem::path Where_;
};

}  // namespace karvo
