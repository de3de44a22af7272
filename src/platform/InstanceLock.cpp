#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace karvo {

namespace fs = std::filesystem;

namespace {

std::string Hex(uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(v));
  return text;
}

// The save folder's identity: its device and inode (the same whatever path leads to it), or,
// for a folder that cannot be looked at, a hash of its path.
std::string FolderKey(const fs::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return Hex(st.st_dev) + "-" + Hex(st.st_ino);
  std::error_code ec;
  fs::path p = fs::weakly_canonical(folder, ec);
  if (ec) p = folder.lexically_normal();
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (const char c : p.string()) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return "p" + Hex(h);
}

// Opens a lock file that is a plain file at that very name, creating it when missing; a file
// that can only be read serves as well (flock needs no write access). -1 when there is none.
int OpenLockFile(const fs::path& file, bool mustBeOwn) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(file.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (mustBeOwn && st.st_uid != ::geteuid())) {
    ::close(fd);
    return -1;
  }
  return fd;
}

fs::path FallbackLockFile(const fs::path& folder, const TLockPlaces& places) {
  const std::string key = FolderKey(folder);
  std::error_code ec;
  if (!places.RuntimeFolder.empty() && fs::is_directory(places.RuntimeFolder, ec))
    return places.RuntimeFolder / ("karvo-" + key + ".lock");
  if (places.TempFolder.empty()) return {};
  // The temporary folder is shared: the user's own number keeps the name apart from others'.
  return places.TempFolder / ("karvo-" + std::to_string(::geteuid()) + "-" + key + ".lock");
}

}  // namespace

TLockPlaces TLockPlaces::FromProcess() {
  TLockPlaces places;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
    places.RuntimeFolder = runtime;
  std::error_code ec;
  places.TempFolder = fs::temp_directory_path(ec);
  if (ec) places.TempFolder = "/tmp";
  return places;
}

TInstanceLock::~TInstanceLock() { Release(); }

bool TInstanceLock::Acquire(const fs::path& folder, const TLockPlaces& places) {
  Release();
  OpenFailed_ = false;
  Where_ = folder / kLockFileName;
  int fd = OpenLockFile(Where_, false);
  if (fd < 0) {
    Where_ = FallbackLockFile(folder, places);
    fd = Where_.empty() ? -1 : OpenLockFile(Where_, true);
  }
  if (fd < 0) {
    Where_.clear();
    OpenFailed_ = true;
    return false;
  }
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
