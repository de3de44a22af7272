#pragma once
// Runs the built programs as child processes for the end-to-end tests.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace karvo::e2e {

inline std::filesystem::path GameProgram(const char* name) {
  return std::filesystem::path(KARVO_GAME_DIR) / name;
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class TChild {
 public:
  // Starts the program with its output going to files in `folder`.
  TChild(const std::filesystem::path& program, const std::vector<std::string>& args,
         const std::filesystem::path& folder, const std::string& tag)
      : Stdout(folder / (tag + ".out")), Stderr(folder / (tag + ".err")) {
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, Stdout.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, Stderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&Pid, all[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~TChild() {
    if (Pid > 0 && !Done_) {
      ::kill(Pid, SIGKILL);
      Wait();
    }
  }
  bool Running() {
    if (Done_) return false;
    int status = 0;
    if (::waitpid(Pid, &status, WNOHANG) == Pid) {
      Finish(status);
      return false;
    }
    return true;
  }
  // The exit code; -1 when it died of a signal or did not end within the time. The default is
  // generous: a rendered run under the sanitizers on a two-core machine takes a minute or more.
  int Wait(std::chrono::seconds limit = std::chrono::seconds(300)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Running() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!Done_) {
      ::kill(Pid, SIGKILL);
      int status = 0;
      ::waitpid(Pid, &status, 0);
      Done_ = true;
      Code_ = -1;
    }
    return Code_;
  }
  std::string Out() const { return ReadAll(Stdout); }
  std::string Err() const { return ReadAll(Stderr); }

  pid_t Pid = -1;
  std::filesystem::path Stdout, Stderr;

 private:
  void Finish(int status) {
    Done_ = true;
    Code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool Done_ = false;
  int Code_ = -1;
};

}  // namespace karvo::e2e
