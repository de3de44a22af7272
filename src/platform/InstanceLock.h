#pragma once
// The single-instance guard: an exclusive, non-blocking flock on a file in the save folder.
// The kernel drops the lock when the process ends, however it ends, so a crash never
// leaves a stale lock behind.
#include <filesystem>

namespace karvo {

inline constexpr const char* kMsgAlreadyRunning = "Application is already running.";
inline constexpr const char* kLockFileName = "karvo.lock";

class TInstanceLock {
 public:
  TInstanceLock() = default;
  ~TInstanceLock();
  TInstanceLock(const TInstanceLock&) = delete;
  TInstanceLock& operator=(const TInstanceLock&) = delete;

  // True when this process now holds the lock. False when another process holds it (or the
  // lock file cannot be opened at all, in which case the guard is skipped: see OpenFailed).
  bool Acquire(const std::filesystem::path& folder);
  bool Held() const { return Fd_ >= 0; }
  bool OpenFailed() const { return OpenFailed_; }
  void Release();

 private:
  int Fd_ = -1;
  bool OpenFailed_ = false;
};

}  // namespace karvo
