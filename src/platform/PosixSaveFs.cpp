/*
 * Carries out the save folder's reads, writes, renames and removals as POSIX calls, and hands a
 * failed call back as a result with the system's error text. Each operation that takes a name
 * checks it before touching the disk, and no descriptor stays open between calls. Replacing a file
 * durably takes three steps in order: WriteNew under another name, Rename onto the final name,
 * then SyncFolder.
 */
#include "platform/PosixSaveFs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace karvo {

namespace {
constexpr const char* kBadName = "not a file name of the save folder";

// The system's words for an error, starting in lower case so they read on after a colon.
std::string ErrorText(int error) {
  std::string text = std::strerror(error);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

// Must come straight after the failed call, since another library call may overwrite errno.
TFsResult Errno() { return TFsResult::Failure(ErrorText(errno)); }

class TFd {
 public:
  explicit TFd(int fd) : Fd_(fd) {}
  ~TFd() {
    if (Fd_ >= 0) ::close(Fd_);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Get() const { return Fd_; }
  // Closes now and tells whether the close went well (a delayed write error shows here).
  bool Close() {
    const int fd = Fd_;
    // Cleared before closing, so the destructor does not close the same number a second time.
    Fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int Fd_;
};
}  // namespace

TFsRead TPosixSaveFs::Read(const std::string& name, std::size_t maxBytes) {
  TFsRead out;
  if (!IsPlainFileName(name)) {
    out.Status = TFsReadStatus::Failed;
    out.Reason = kBadName;
    return out;
  }
  // Non-blocking, so a planted pipe never hangs the game; the plain-file check refuses it.
  TFd fd(::open((Folder_ / name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    // Only an absent file counts as Missing; a link at that name makes the open fail with ELOOP
    // and gives Failed.
    out.Status = errno == ENOENT ? TFsReadStatus::Missing : TFsReadStatus::Failed;
    out.Reason = ErrorText(errno);
    return out;
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    out.Status = TFsReadStatus::Failed;
    out.Reason = "not a plain file";
    return out;
  }
  out.Bytes.resize(maxBytes);
  std::size_t got = 0;
  // One read may return less than asked, so it repeats until end of file or the limit. With
  // maxBytes 100, a 250-byte file yields its first 100 bytes and still the status Read.
  while (got < maxBytes) {
    const ssize_t n = ::read(fd.Get(), out.Bytes.data() + got, maxBytes - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.Status = TFsReadStatus::Failed;
      out.Reason = ErrorText(errno);
      out.Bytes.clear();
      return out;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.Bytes.resize(got);
  out.Status = TFsReadStatus::Read;
  return out;
}

bool TPosixSaveFs::IsFile(const std::string& name) {
  struct stat st {};
  // lstat looks at the link itself, so a link to a plain file gives false, matching Read, which
  // will not open it.
  return IsPlainFileName(name) && ::lstat((Folder_ / name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TFsResult TPosixSaveFs::WriteNew(const std::string& name, std::span<const uint8_t> bytes) {
  if (!IsPlainFileName(name)) return TFsResult::Failure(kBadName);
  const std::filesystem::path path = Folder_ / name;
  // Whatever holds the name goes first (a link is removed, never followed), so the file is
  // always created here, by us, with our mode.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Errno();
  TFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.Get() < 0) return Errno();
  // The error arrives by value, so the unlink that removes the partial file cannot change the
  // reason reported.
  auto fail = [&path](int error) {
    ::unlink(path.c_str());
    return TFsResult::Failure(ErrorText(error));
  };
  // The umask can take bits away from the mode given to open; this sets exactly 0600.
  if (::fchmod(fd.Get(), 0600) != 0) return fail(errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.Get()) != 0) return fail(errno);
  if (!fd.Close()) return fail(errno);
  return {};
}

TFsResult TPosixSaveFs::Rename(const std::string& from, const std::string& to) {
  if (!IsPlainFileName(from) || !IsPlainFileName(to)) return TFsResult::Failure(kBadName);
  // An existing file at the target name is replaced in one step, so a reader finds either the old
  // content or the new.
  if (::rename((Folder_ / from).c_str(), (Folder_ / to).c_str()) != 0) return Errno();
  return {};
}

TFsResult TPosixSaveFs::Remove(const std::string& name) {
  if (!IsPlainFileName(name)) return TFsResult::Failure(kBadName);
  // A name already absent counts as removed.
  if (::unlink((Folder_ / name).c_str()) != 0 && errno != ENOENT) return Errno();
  return {};
}

TFsResult TPosixSaveFs::SyncFolder() {
  TFd fd(::open(Folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) return Errno();
  // Syncing a file does not cover its directory entry; this flushes the folder's creations,
  // renames and removals.
  if (::fsync(fd.Get()) != 0) return Errno();
  return {};
}

}  // namespace karvo
