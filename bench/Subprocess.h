#pragma once
// Running the helper programs of a benchmark (the peer engine, valgrind, artgen, a child of
// karvo-bench itself) and reading what they print.
#include <optional>
#include <string>
#include <vector>

namespace karvo::bench {

struct ProcessResult {
  int ExitCode = -1;   // -1: could not be started or was killed
  std::string Output;  // standard output (standard error goes to a log file, or is dropped)
  double WallSeconds = 0;
  double PeakRssMb = 0;  // of the child, from the kernel's accounting
};

// Runs argv[0] (looked up on PATH) with the arguments; `stderrFile` empty drops standard error.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& stderrFile = {});

// The full path of a program on PATH, or nullopt.
std::optional<std::string> FindProgram(const std::string& name);

// This executable's own path (for child runs).
std::string SelfPath();

// A fresh temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace karvo::bench
