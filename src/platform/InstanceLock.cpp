/*
 * Keeps an exclusive advisory lock on a file in the given folder, held for as long as its
 * descriptor stays open.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace karvo {

TInstanceLock::~TInstanceLock() { Release(); }

bool TInstanceLock::Acquire(const std::filesystem::path& folder) {
  Release();
  OpenFailed_ = false;
  const std::filesystem::path file = folder / kLockFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    OpenFailed_ = true;
    return false;
  }
  // LOCK_NB makes a lock held elsewhere fail at once instead of waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  Fd_ = fd;
  return true;
}

void TInstanceLock::Release() {
  if (Fd_ >= 0) {
    ::flock(Fd_, LOCK_UN);
    ::close(Fd_);
    Fd_ = -1;
  }
}

}  // namespace karvo
