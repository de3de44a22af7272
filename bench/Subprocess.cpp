/*
 * Runs a child program and gathers its output, exit code, time and peak memory, with helpers for
 * locating programs and keeping temporary files. RunProcess forks, drains a pipe to its end and
 * only then reaps the child. Waiting first could hang, since a child blocks once the pipe is full.
 */
#include "Subprocess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace karvo::bench {

// Empty argv or a failed pipe or fork returns the default result, ExitCode -1. A program that
// cannot be executed shows up as 127 instead.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& stderrFile) {
  ProcessResult result;
  if (argv.empty()) return result;
  int out[2];
  if (::pipe(out) != 0) return result;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return result;
  }
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    const int err =
        ::open(stderrFile.empty() ? "/dev/null" : stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) ::dup2(err, 2);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // execvp needs a null-terminated array; the pointers borrow from argv, which outlives the
    // call.
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(out[1]);
  char buffer[4096];
  for (;;) {
    // Reports end of file only once every write end is closed, which is why the parent closed its
    // own copy above.
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n > 0) {
      result.Output.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(out[0]);
  int status = 0;
  rusage usage{};
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  result.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Linux reports ru_maxrss in kilobytes, so 51200 becomes 50.
  result.PeakRssMb = usage.ru_maxrss / 1024.0;
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::optional<std::string> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t begin = 0;
  while (begin <= dirs.size()) {
    // Without a further colon, find returns npos and min cuts it to the string's end, so the last
    // entry is still tried. Empty entries are skipped.
    const size_t end = std::min(dirs.find(':', begin), dirs.size());
    const std::string candidate = dirs.substr(begin, end - begin) + "/" + name;
    if (end > begin && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    begin = end + 1;
  }
  return std::nullopt;
}

std::string SelfPath() {
  std::error_code ec;
  // On failure the error code keeps this from throwing and the result is an empty string.
  return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "karvo-bench-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
  // this call.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace karvo::bench
