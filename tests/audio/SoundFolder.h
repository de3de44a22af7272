#pragma once
// A throw-away folder of empty sound files: the fake device never reads them, the
// effect player only needs their names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <unistd.h>

namespace karvo::test {

class SoundFolder {
 public:
  SoundFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Path = std::filesystem::temp_directory_path() / ("karvo-audio-" + std::string(info->test_suite_name()) +
                                                     "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(Path);
    std::filesystem::create_directories(Path);
  }
  ~SoundFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;

  void Add(std::initializer_list<std::string> names) {
    for (const auto& n : names) Add(n);
  }
  void Add(const std::string& name) { std::ofstream(Path / name) << ""; }

  std::filesystem::path Path;
};

}  // namespace karvo::test
