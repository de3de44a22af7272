#pragma once
// What the karvo-play tests share: a folder of their own per test (kept when the test fails, to
// look at), and a few reads of the state file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace karvo::e2e {

class TPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dir =
        std::filesystem::path(::testing::TempDir()) / ("karvo-" + std::string(test->test_suite_name()) + "-" +
                                                       std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir / "out");
  }
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(Dir);
  }

  std::filesystem::path Dir;
};

struct TXY {
  int X = 0, Y = 0;
};

// The middle of a state file's [x, y, width, height].
inline TXY Centre(const nlohmann::json& rect) {
  return {rect[0].get<int>() + rect[2].get<int>() / 2, rect[1].get<int>() + rect[3].get<int>() / 2};
}

inline const nlohmann::json* Customer(const nlohmann::json& state, int slot) {
  for (const nlohmann::json& c : state["customers"])
    if (c["slot"] == slot) return &c;
  return nullptr;
}

}  // namespace karvo::e2e
