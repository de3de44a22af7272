// Reading files with a bound: a record file's reader takes only the bytes its layout uses, and a
// reader with a size limit refuses a larger file before reading any of it. A sparse file of a
// gigabyte stands for a hostile one (it takes no disk space, but would take a gigabyte of memory).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/BinaryIO.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;

TEST(FileRead, OnlyTheBytesAskedForAreRead) {
  const fs::path file = fs::path(::testing::TempDir()) / "karvo-file-read.bin";
  const std::vector<uint8_t> head = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  struct Case {
    const char* What;
    uintmax_t FileSize;
    std::size_t Asked;
    std::vector<uint8_t> Head;  // what ReadFileHead gives
    bool WholeWithinLimit;      // ReadWholeFile(file, Asked) reads it instead of refusing it
  } cases[] = {
      {"a gigabyte, a few bytes asked", uintmax_t{1} << 30, 4, {1, 2, 3, 4}, false},
      {"shorter than asked", 9, 100, head, true},
      {"exactly as long", 9, 9, head, true},
      {"one byte longer", 9, 8, {1, 2, 3, 4, 5, 6, 7, 8}, false},
      {"empty", 0, 8, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(head.data()),
                static_cast<std::streamsize>(std::min<uintmax_t>(c.FileSize, head.size())));
    }
    fs::resize_file(file, c.FileSize);
    EXPECT_EQ(ReadFileHead(file.string(), c.Asked), c.Head);
    if (c.WholeWithinLimit) {
      EXPECT_EQ(ReadWholeFile(file.string(), c.Asked).size(), c.FileSize);
    } else {
      EXPECT_THROW(ReadWholeFile(file.string(), c.Asked), FileTooLargeError);
    }
  }
  fs::remove(file);
  EXPECT_THROW(ReadFileHead(file.string(), 4), std::runtime_error) << "a missing file";
  EXPECT_THROW(ReadWholeFile(file.string()), std::runtime_error);
}

}  // namespace
}  // namespace karvo
