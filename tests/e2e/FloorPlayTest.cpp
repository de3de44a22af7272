// The boutique floor played through karvo-play with the real data, by mouse events alone: every
// press, move and release goes where the state file says the customers, spots and register are.
// A run replays exactly from its seed, so a script can be grown step by step: look at the floor
// at a tick, then add the next moves after it and run again.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "PlayFixture.h"
#include "Process.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const json& Spot(const json& state, const std::string& kind, int tag) {
  for (const json& s : state["spots"])
    if (s["kind"] == kind && s["tag"] == tag) return s;
  ADD_FAILURE() << "no spot " << kind << " " << tag;
  static const json none = json::object();
  return none;
}

// Where a standing customer is taken hold of: the middle of her body.
TXY BodyPoint(const json& c) {
  return {static_cast<int>(c["x"].get<double>()) + 34, static_cast<int>(c["y"].get<double>()) + 90};
}

class FloorPlay : public TPlayTest {
 protected:
  // Runs the script so far plus the extra lines, up to and including `lastTick`. The floor is the
  // shop's start one without its flower field: these scripts play the floor's own rules, and a
  // scripted player does not work the field (the bot's days do).
  void Run(int lastTick, const std::string& extra = {}) {
    std::ofstream(Dir / "script.txt") << Script << extra;
    TChild child(GameProgram("karvo-play"),
                 {"--level", Level, "--skip-shop", "--field", "0,0", "--seed", "3", "--script", (Dir / "script.txt").string(), "--ticks",
                  std::to_string(lastTick + 1), "--out", (Dir / "out").string()},
                 Dir, "play");
    ASSERT_EQ(child.Wait(), 0) << child.Err();
  }
  json State(const std::string& name) { return json::parse(ReadAll(Dir / "out" / (name + ".json"))); }
  // The floor at `tick`, with the script so far.
  json Look(int tick) {
    Run(tick, std::to_string(tick) + " state look\n");
    return State("look");
  }
  // States every `step` ticks from `from` to `to`; the first one `accept` takes, or null.
  json FirstState(int from, int to, int step, const std::function<bool(const json&)>& accept) {
    std::ostringstream lines;
    for (int t = from; t <= to; t += step) lines << t << " state s" << t << "\n";
    Run(to, lines.str());
    for (int t = from; t <= to; t += step) {
      json s = State("s" + std::to_string(t));
      if (accept(s)) return s;
    }
    return nullptr;
  }

  void Add(int tick, const std::string& command) { Script += std::to_string(tick) + " " + command + "\n"; }
  void Down(int tick, TXY p) { Add(tick, "down " + std::to_string(p.X) + " " + std::to_string(p.Y)); }
  void Move(int tick, TXY p) { Add(tick, "move " + std::to_string(p.X) + " " + std::to_string(p.Y)); }
  void Up(int tick, TXY p) { Add(tick, "up " + std::to_string(p.X) + " " + std::to_string(p.Y)); }
  // A press at `from`, a few moves, the release at `to`: ticks t..t+4.
  void Drag(int t, TXY from, TXY to) {
    Move(t, from);
    Down(t, from);
    Move(t + 1, {(from.X + to.X) / 2, (from.Y + to.Y) / 2});
    Move(t + 3, to);
    Up(t + 4, to);
  }
  void Click(int t, TXY p) {
    Move(t, p);
    Down(t, p);
    Up(t, p);
  }

  std::string Level = "1:1";
  std::string Script;
};

TEST_F(FloorPlay, LevelStartsTheChosenCityAndLevelStraightAway) {
  Level = "3:4";
  const json s = Look(5);
  EXPECT_EQ(s["scene"], "gsMainGame");
  EXPECT_EQ(s["city"], 3);
  EXPECT_EQ(s["level"], 4);
  EXPECT_GT(s["levelRecord"]["NormalGoal"].get<int>(), 0);
  EXPECT_EQ(s["normalGoal"], s["levelRecord"]["NormalGoal"]);
  EXPECT_TRUE(s["customers"].empty()) << "the day title comes first";
  EXPECT_FALSE(s["paused"].get<bool>());
  for (const char* bad : {"7:1", "1:11", "2", "a:b"}) {
    TChild child(GameProgram("karvo-play"), {"--level", bad}, Dir, "bad");
    EXPECT_EQ(child.Wait(), 2) << bad;
  }
}

TEST_F(FloorPlay, DroppedOnTheFloorSheBouncesBackOnTheStationSheSitsAndAClickBringsTheManager) {
  const json arrived = FirstState(100, 900, 10, [](const json& s) {
    const json* c = Customer(s, 1);
    return c != nullptr && (*c)["state"] == "msWaitPlacement";
  });
  ASSERT_FALSE(arrived.is_null()) << "nobody came in";
  const int t0 = arrived["tick"].get<int>() + 60;  // long enough for her patience to show
  const json before = Look(t0);
  const json& her = *Customer(before, 1);
  ASSERT_EQ(her["place"], "skEntry");
  ASSERT_GT(her["patienceMs"].get<int>(), 1000);
  const std::string wanted = her["wanted"];
  const json& station = Spot(before, wanted, 1);

  Drag(t0 + 1, BodyPoint(her), {620, 560});
  const json bounced = Look(t0 + 6);
  const json& back = *Customer(bounced, 1);
  EXPECT_EQ(back["x"], her["x"]);
  EXPECT_EQ(back["y"], her["y"]);
  EXPECT_EQ(back["state"], "msWaitPlacement");
  EXPECT_EQ(back["place"], "skEntry");
  EXPECT_FALSE(back["dragging"].get<bool>());
  EXPECT_LT(back["patienceMs"].get<int>(), 200) << "her patience starts over";

  Drag(t0 + 10, BodyPoint(back), Centre(station["rect"]));
  const json seated = Look(t0 + 16);
  const json& sitting = *Customer(seated, 1);
  EXPECT_EQ(sitting["state"], "msWaitService");
  EXPECT_EQ(sitting["place"], wanted);
  EXPECT_EQ(sitting["tag"], 1);
  EXPECT_EQ(Spot(seated, wanted, 1)["occupant"], 1);
  EXPECT_EQ(Spot(seated, "skEntry", her["tag"].get<int>())["occupant"], 0);

  Click(t0 + 20, Centre(station["rect"]));
  const json sent = Look(t0 + 21);
  ASSERT_EQ(sent["manager"]["tasks"].size(), 1u);
  EXPECT_EQ(sent["manager"]["tasks"][0]["kind"], wanted);
  EXPECT_EQ(sent["manager"]["tasks"][0]["model"], 1);

  // Served: the station at work, or her custom order's window opened over the floor.
  const std::string window = wanted == "skVase" ? "vase" : wanted == "skFlower" ? "flower" : "accessories";
  const json serving = FirstState(t0 + 22, t0 + 400, 5, [&](const json& s) {
    return Spot(s, wanted, 1)["processing"].get<bool>() || s["miniGame"] == window;
  });
  ASSERT_FALSE(serving.is_null()) << "the manager never served her";
  EXPECT_TRUE(serving["manager"]["tasks"].empty());
  EXPECT_NE(serving["manager"]["x"], sent["manager"]["x"]) << "she walked over";
}

TEST_F(FloorPlay, AServedCustomerPaysAtTheRegisterAndTheMoneyRises) {
  Level = "2:1";
  int payingTick = 0;
  // What a player does next for customer 1 on this picture of the floor; false when she is
  // busy and there is nothing to do but wait.
  auto act = [&](const json& s) {
    if (s["miniGame"] == "flower") {
      // A flower order: the icon she thinks of, among the slots.
      const json& view = s["miniGameView"];
      if (!view["acceptsClicks"].get<bool>()) return false;
      for (const json& slot : view["slots"])
        if (slot["shown"].get<bool>() && slot["icon"] == view["request"]["icon"] &&
            slot["frame"] == view["request"]["frame"]) {
          Click(s["tick"].get<int>() + 1, Centre(slot["rect"]));
          return true;
        }
      return false;
    }
    if (TWindowGesture g; NextOrderWindowGesture(s, g)) {
      if (g.Click) {
        Click(s["tick"].get<int>() + 1, g.At);
      } else {
        Move(s["tick"].get<int>() + 1, g.At);
      }
      return true;
    }
    const json* c = Customer(s, 1);
    if (c == nullptr || (*c)["dragging"].get<bool>()) return false;
    const int t = s["tick"].get<int>() + 1;
    const std::string state = (*c)["state"];
    if (state == "msWaitPlacement") {
      // Standing at an entry place, or still sitting at the station she was served at.
      const TXY from = (*c)["place"] == "skEntry"
                           ? BodyPoint(*c)
                           : Centre(Spot(s, (*c)["place"], (*c)["tag"].get<int>())["rect"]);
      Drag(t, from, Centre(Spot(s, (*c)["wanted"], 1)["rect"]));
      return true;
    }
    if (state == "msWaitService" && s["manager"]["tasks"].empty()) {
      Click(t, Centre(Spot(s, (*c)["place"], (*c)["tag"].get<int>())["rect"]));
      return true;
    }
    if (state == "msInQueue" && s["manager"]["tasks"].empty() && !s["casheer"]["doorOpen"].get<bool>()) {
      EXPECT_TRUE(s["casheer"]["attention"].get<bool>()) << "the register calls for the player";
      Click(t, Centre(s["casheer"]["rect"]));
      payingTick = t;
      return true;
    }
    return false;
  };
  json s;
  for (int t = 150, step = 0; step < 40; ++step) {
    // Watch the floor for a while; act on the first picture that asks for it.
    s = FirstState(t, t + 80, 8, [&](const json& state) {
      if (state["served"].get<int>() >= 1 && state["money"].get<int>() > 0) return true;
      return act(state);
    });
    if (s.is_null()) {
      t += 80;
      continue;
    }
    if (s["served"].get<int>() >= 1 && s["money"].get<int>() > 0) break;
    t = s["tick"].get<int>() + 10;
  }
  ASSERT_GT(payingTick, 0) << "she never reached the queue";
  ASSERT_FALSE(s.is_null());
  EXPECT_GE(s["served"].get<int>(), 1);
  EXPECT_GE(s["money"].get<int>(), 50);
  EXPECT_EQ(s["money"].get<int>() % 50, 0) << "fifty for every star";
  // Outside, she walks past the window carrying what she bought (from the moment she pays; she
  // may take the short way off the street).
  const json outside = FirstState(s["tick"].get<int>() - 60, s["tick"].get<int>(), 4,
                                  [](const json& state) { return !state["passersBy"].empty(); });
  ASSERT_FALSE(outside.is_null()) << "nobody walks past with a bouquet";
  EXPECT_GT(outside["passersBy"][0]["vase"].get<int>(), 0);
  // She walks out over the stage and her slot is free for the next one coming in.
  const json gone = Look(s["tick"].get<int>() + 100);
  const json* next = Customer(gone, 1);
  if (next != nullptr) {
    EXPECT_EQ((*next)["place"], "skEntry") << "a new customer in her slot";
  }
  EXPECT_EQ(gone["exitQueue"][0], 0);
}

TEST_F(FloorPlay, ACustomerWhoRunsOutOfHeartsLeavesTheShop) {
  const json leaving = FirstState(500, 8000, 100, [](const json& s) {
    for (const json& c : s["customers"])
      if (c["state"] == "msLeaving") return true;
    return false;
  });
  ASSERT_FALSE(leaving.is_null()) << "nobody ran out of patience";
  int slot = 0, entry = 0;
  for (const json& c : leaving["customers"])
    if (c["state"] == "msLeaving") {
      slot = c["slot"];
      EXPECT_EQ(c["hearts"], 0);
      if (c["place"] == "skEntry") entry = c["tag"];
    }
  const int t = leaving["tick"].get<int>() + 150;
  const json after = Look(t);
  EXPECT_EQ(Customer(after, slot), nullptr);
  EXPECT_GE(after["lost"].get<int>(), 1);
  if (entry != 0) {
    EXPECT_NE(Spot(after, "skEntry", entry)["occupant"], slot);
  }
}

}  // namespace
}  // namespace karvo::e2e
