/*
 * Turns harness scripts given as text into command lists and checks the result: commands come out
 * ordered by tick, and malformed text raises THarnessScriptError. Commands and error messages both
 * carry the number of the script line they come from. The tests parse and never run a command.
 */
#include "harness/HarnessScript.h"

#include <gtest/gtest.h>

#include "shell/KeyCodes.h"

namespace karvo {
namespace {

using K = THarnessCommandKind;

TEST(HarnessScript, ParsesEveryCommandAndOrdersByTick) {
  const auto cmds = ParseHarnessScript(
      "# warm-up\r\n"
      "\n"
      "30 down 10 -20 right   # a comment after the command\n"
      "5\tmove 1 2\n"
      "30 up 10 20\n"
      "7 key Escape\n"
      "7 key F10\n"
      "8 char a\n"
      "8 char space\n"
      "9 shot menu-1\n"
      "9 state after_click.v2\n"
      "9 dumpquads frame\n"
      "40 quit");
  // Thirteen script lines give eleven commands, as the comment line and the blank one yield none.
  // Both still count for Line, so the move on the fourth line reports 4.
  ASSERT_EQ(cmds.size(), 11u);
  EXPECT_EQ(cmds[0].Kind, K::Move);
  EXPECT_EQ(cmds[0].Tick, 5);
  EXPECT_EQ(cmds[0].Line, 4);
  EXPECT_EQ(cmds[1].Kind, K::Key);
  EXPECT_EQ(cmds[1].KeyCode, vkEscape);
  EXPECT_EQ(cmds[1].Character, kCharEscape);
  EXPECT_EQ(cmds[2].KeyCode, vkF10);
  // F10 has a key code but no character, hence 0; Escape above has both.
  EXPECT_EQ(cmds[2].Character, 0);
  EXPECT_EQ(cmds[3].Character, 'a');
  EXPECT_EQ(cmds[4].Character, ' ');
  EXPECT_EQ(cmds[5].Name, "menu-1");
  EXPECT_EQ(cmds[6].Kind, K::State);
  EXPECT_EQ(cmds[7].Kind, K::DumpQuads);
  // Same tick: file order is kept.
  EXPECT_EQ(cmds[8].Kind, K::Down);
  EXPECT_EQ(cmds[8].Button, TMouseButton::mbRight);
  EXPECT_EQ(cmds[8].Y, -20);
  EXPECT_EQ(cmds[9].Kind, K::Up);
  EXPECT_EQ(cmds[9].Button, TMouseButton::mbLeft);
  EXPECT_EQ(cmds[10].Kind, K::Quit);
  EXPECT_TRUE(ParseHarnessScript("").empty());
  EXPECT_TRUE(ParseHarnessScript("\n\n# only comments\n   \n").empty());
}

TEST(HarnessScript, RejectsBadLinesNamingTheLine) {
  struct Case {
    const char* Script;
    const char* Fragment;
  };
  // The messages depend on the cause: -1 is a whole number but out of range, while 1.5 and the
  // long row of nines, too big for 64 bits, do not pass as whole numbers.
  const Case cases[] = {
      {"1 move 1 2\nmove 1 2", "line 2:"},
      {"-1 move 1 2", "out of range"},
      {"1.5 move 1 2", "whole number"},
      {"99999999999999999999999 quit", "whole number"},
      {"1 move 1", "takes 2 arguments"},
      {"1 move 1 2 left", "takes 2 arguments"},
      {"1 down 1 2 both", "unknown mouse button"},
      {"1 down 1 200000", "out of range"},
      {"1 key Space", "unknown key"},
      {"1 key", "takes 1 argument"},
      {"1 char ab", "one printable character"},
      {"1 shot ../../etc/passwd", "not a plain file name"},
      {"1 state a/b", "not a plain file name"},
      {"1 shot ..", "not a plain file name"},
      {"1 quit now", "takes 0 arguments"},
      {"1 jump", "unknown command"},
      {"12", "alone"},
  };
  for (const auto& c : cases) {
    try {
      ParseHarnessScript(c.Script);
      ADD_FAILURE() << "accepted: " << c.Script;
    } catch (const THarnessScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Fragment), std::string::npos) << c.Script << " -> " << e.what();
      // rfind with position 0 can match only at the very start, so the message has to begin with
      // the line.
      EXPECT_EQ(std::string(e.what()).rfind("line ", 0), 0u) << e.what();
    }
  }
}

TEST(HarnessScript, NulBytesAndBinaryNoiseAreRejectedNotCrashing) {
  // The length is given because a plain C string would end at the NUL; 17 counts the NUL and all
  // that follows it.
  const std::string withNul("1 quit\n2 sh\0ot a\n", 17);
  EXPECT_THROW(ParseHarnessScript(withNul), THarnessScriptError);
  std::string noise;
  // 7919 is odd, so each run of 256 steps yields every byte value once, beginning with 0.
  for (int i = 0; i < 4096; ++i) noise.push_back(static_cast<char>((i * 7919) % 256));
  EXPECT_THROW(ParseHarnessScript(noise), THarnessScriptError);
}

}  // namespace
}  // namespace karvo
