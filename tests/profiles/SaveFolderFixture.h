#pragma once
// A fresh save folder on the disk for one test, inside a scratch folder that also holds a file
// "outside" it, so a test can check that nothing beyond the save folder was touched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace karvo {

struct TSaveFolderFixture {
  std::filesystem::path Root, Folder, Outside;
  explicit TSaveFolderFixture(const std::string& tag) {
    Root = std::filesystem::path(::testing::TempDir()) /
           ("karvo-profiles-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(Root);
    Folder = Root / "save";
    Outside = Root / "outside.txt";
    std::filesystem::create_directories(Folder);
    WriteFile(Outside, {'k', 'e', 'e', 'p'});
  }
  ~TSaveFolderFixture() {
    std::error_code ec;
    std::filesystem::permissions(Folder, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(Root, ec);
  }
  static void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool OutsideUntouched() const {
    return ReadFile(Outside) == std::vector<uint8_t>{'k', 'e', 'e', 'p'} &&
           std::distance(std::filesystem::directory_iterator(Root), std::filesystem::directory_iterator()) <=
               2;
  }
};

}  // namespace karvo
