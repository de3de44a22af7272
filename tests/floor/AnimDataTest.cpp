#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "floor/AnimData.h"
#include "floor/Blinker.h"
#include "render/OmegaImageList.h"

namespace karvo {
namespace {

// The frames shown after each of n advances, "." for no frame.
std::string Play(TAnimData& a, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    a.Advance();
    const int f = a.Frame();
    s += f == kNoFrame ? '.' : static_cast<char>('a' + f);
  }
  return s;
}

TEST(AnimData, SequencesLoopOrStop) {
  struct Case {
    const char* Seq;
    bool Looped;
    int LoopStart;
    int Advances;
    std::string Shown;
  };
  const std::vector<Case> cases{
      {"ABCD", true, 1, 9, "abcabcabc"},  // the last character of a loop is never shown
      {"ABCD", false, 1, 6, "abcddd"},   {"ABCDE", true, 3, 9, "abcdcdcdc"},
      {"abc", false, 1, 3, "abc"},   // stored upper-case
      {"12-3", true, 1, 4, "ab.a"},  // digits count from frame 0, "-" shows nothing
      {"A", true, 1, 3, "aaa"},          {"", true, 1, 2, ".."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Seq);
    TAnimData a(c.Seq, c.Looped);
    a.LoopStartPos = c.LoopStart;
    EXPECT_EQ(a.Frame(), c.Seq[0] ? 0 : kNoFrame) << "before the start reads as the first";
    EXPECT_EQ(Play(a, c.Advances), c.Shown);
  }
  TAnimData once("AB", false);
  Play(once, 5);
  EXPECT_TRUE(once.Finished());
  once.Reset();
  EXPECT_FALSE(once.Finished());
  EXPECT_EQ(Play(once, 2), "ab");
  EXPECT_EQ(TAnimData().Seq(), "1");
}

TEST(Blinker, FlashesOnAndOffForItsTime) {
  TBlinker b;
  EXPECT_FALSE(b.IsOn());
  b.Start();
  std::string shown;
  for (int i = 0; i < 120 && b.Active(); ++i) {
    shown += b.IsOn() ? '#' : '.';
    b.Advance();
  }
  // 350 ms phases at 30 ms a frame: on from 0 to 330, off from 360 to 690, ... until 3500 ms.
  EXPECT_EQ(shown.size(), 117u);
  EXPECT_EQ(shown.substr(0, 25), std::string(12, '#') + std::string(12, '.') + "#");
  b.Start();
  b.Stop();
  EXPECT_FALSE(b.IsOn());
}

}  // namespace
}  // namespace karvo
