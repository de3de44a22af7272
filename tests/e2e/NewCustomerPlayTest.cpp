// A level that brings a new kind of customer through karvo-play: city 1, level 3 introduces
// kind 4 in her window before the day; a click while the window still drops does nothing, OK on
// the resting window starts the day.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "PlayFixture.h"
#include "Process.h"

namespace karvo::e2e {
namespace {

using nlohmann::json;

class NewCustomerPlay : public TPlayTest {
 protected:
  json State(int tick) { return json::parse(ReadAll(Dir / "out" / ("s" + std::to_string(tick) + ".json"))); }
};

TEST_F(NewCustomerPlay, TheWindowComesBeforeTheDayAndOnlyItsRestingOkStartsIt) {
  // Where OK rests: (303 + 155, 144 + 405) and half its 113 x 50.
  constexpr int kOkX = 303 + 155 + 56, kOkY = 144 + 405 + 25;
  std::ofstream script(Dir / "script.txt");
  for (int t = 1; t <= 40; ++t) script << t << " state s" << t << "\n";
  // A press while the window drops, where its button will rest and where it is now.
  script << "3 move " << kOkX << " " << kOkY << "\n3 down " << kOkX << " " << kOkY << "\n3 up " << kOkX << " "
         << kOkY << "\n";
  script << "41 click WindowOKButton\n";
  for (int t = 42; t <= 90; ++t) script << t << " state s" << t << "\n";
  script.close();
  TChild child(GameProgram("karvo-play"),
               {"--level", "1:3", "--skip-shop", "--seed", "3", "--script", (Dir / "script.txt").string(), "--ticks", "91",
                "--out", (Dir / "out").string()},
               Dir, "play");
  ASSERT_EQ(child.Wait(), 0) << child.Err();

  int restedAt = 0;
  for (int t = 1; t <= 40; ++t) {
    const json s = State(t);
    ASSERT_EQ(s["scene"], "gsNewModelInfo") << "tick " << t;
    ASSERT_EQ(s["newModelInfo"]["kind"], 4);
    EXPECT_EQ(s["dayPhase"], 0) << "the day waits for the window, tick " << t;
    EXPECT_EQ(s["level"], 3) << "the floor under the window is the level's";
    if (restedAt == 0 && s["newModelInfo"]["okEnabled"]) restedAt = t;
    if (restedAt != 0) {
      EXPECT_TRUE(s["newModelInfo"]["okEnabled"]) << "tick " << t;
    }
  }
  EXPECT_GT(restedAt, 3) << "the window still dropped when it was clicked";
  EXPECT_EQ(State(40)["soundsPlayed"].value("newfeature", 0), 1);

  int dayAt = 0;
  for (int t = 42; t <= 90 && dayAt == 0; ++t) {
    const json s = State(t);
    if (s["scene"] == "gsMainGame") {
      dayAt = t;
      EXPECT_FALSE(s.contains("newModelInfo"));
      EXPECT_NE(s["dayPhase"], 0) << "the day starts as the window goes";
    } else {
      ASSERT_EQ(s["scene"], "gsNewModelInfo") << "tick " << t;
      EXPECT_FALSE(s["newModelInfo"]["okEnabled"]) << "lifting, tick " << t;
    }
  }
  EXPECT_GT(dayAt, 0) << "the window should have given way to the day";
  EXPECT_TRUE(State(90)["progress"]["modelKindIntroduced"][3]);
}

}  // namespace
}  // namespace karvo::e2e
