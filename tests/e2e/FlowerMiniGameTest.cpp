// A flower order played through karvo-play by mouse events alone: the customer is seated at a
// flower station, the manager is sent, the flower window opens over the floor, and the icons the
// customer thinks of are clicked where the window shows them. The run replays exactly from its
// seed, so each step looks at the game, adds the next moves and runs again.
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

const json* Spot(const json& state, const std::string& kind, int tag) {
  for (const json& s : state["spots"])
    if (s["kind"] == kind && s["tag"] == tag) return &s;
  return nullptr;
}

bool Wished(const json& view, const json& slot) {
  return slot["icon"] == view["request"]["icon"] && slot["frame"] == view["request"]["frame"];
}

class FlowerMiniGamePlay : public TPlayTest {
 protected:
  // Runs the script so far plus the extra lines up to and including `lastTick`; the summary line.
  json Run(int lastTick, const std::string& extra = {}) {
    std::ofstream(Dir / "script.txt") << Script << extra;
    TChild child(GameProgram("karvo-play"),
                 {"--level", "1:1", "--seed", "3", "--script", (Dir / "script.txt").string(), "--ticks",
                  std::to_string(lastTick + 1), "--out", (Dir / "out").string()},
                 Dir, "play");
    EXPECT_EQ(child.Wait(), 0) << child.Err();
    try {
      return json::parse(child.Out());
    } catch (const std::exception&) {
      ADD_FAILURE() << "no summary: " << child.Out() << child.Err();
      return json::object();
    }
  }
  json State(const std::string& name) { return json::parse(ReadAll(Dir / "out" / (name + ".json"))); }
  json Look(int tick) {
    Run(tick, std::to_string(tick) + " state look\n");
    return State("look");
  }
  // The first state from `from` to `to`, every `step` ticks, that `accept` takes; null if none.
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
  void At(int tick, const char* what, TXY p) {
    Add(tick, std::string(what) + " " + std::to_string(p.X) + " " + std::to_string(p.Y));
  }
  void Drag(int t, TXY from, TXY to) {
    At(t, "move", from);
    At(t, "down", from);
    At(t + 1, "move", {(from.X + to.X) / 2, (from.Y + to.Y) / 2});
    At(t + 3, "move", to);
    At(t + 4, "up", to);
  }
  void Click(int t, TXY p) {
    At(t, "move", p);
    At(t, "down", p);
    At(t, "up", p);
  }

  std::string Script;
};

TEST_F(FlowerMiniGamePlay, TheWishedIconsMakeHerBouquetAndSheGoesBackToTheFloorServed) {
  // Customer 1 is seated where she asks to be and served there, until her flower order opens.
  int flowersBefore = -1;
  auto act = [&](const json& s) {
    // Her vase comes first when she wants one, in its own window.
    if (TWindowGesture g; NextOrderWindowGesture(s, g)) {
      if (g.Click) {
        Click(s["tick"].get<int>() + 1, g.At);
      } else {
        At(s["tick"].get<int>() + 1, "move", g.At);
      }
      return true;
    }
    const json* c = Customer(s, 1);
    if (c == nullptr || (*c)["dragging"].get<bool>()) return false;
    const int t = s["tick"].get<int>() + 1;
    const std::string state = (*c)["state"];
    if (state == "msWaitPlacement") {
      const json* to = Spot(s, (*c)["wanted"], 1);
      if (to == nullptr || (*to)["occupant"] != 0) return false;
      const TXY from = (*c)["place"] == "skEntry"
                           ? TXY{static_cast<int>((*c)["x"].get<double>()) + 34,
                                 static_cast<int>((*c)["y"].get<double>()) + 90}
                           : Centre(Spot(s, (*c)["place"], (*c)["tag"].get<int>())->at("rect"));
      Drag(t, from, Centre((*to)["rect"]));
      return true;
    }
    if (state == "msWaitService" && s["manager"]["tasks"].empty() &&
        !s["manager"]["holdWalking"].get<bool>()) {
      const json& at = *Spot(s, (*c)["place"], (*c)["tag"].get<int>());
      if ((*c)["place"] == "skFlower") flowersBefore = at["flowers"];
      Click(t, Centre(at["rect"]));
      return true;
    }
    return false;
  };
  json opened;
  for (int t = 100, round = 0; round < 30 && opened.is_null(); ++round) {
    const json s = FirstState(t, t + 120, 6,
                              [&](const json& state) { return state["miniGame"] == "flower" || act(state); });
    if (s.is_null()) {
      t += 120;
    } else if (s["miniGame"] == "flower") {
      opened = s;
    } else {
      t = s["tick"].get<int>() + 10;
    }
  }
  ASSERT_FALSE(opened.is_null()) << "her flower order never opened";
  const int slot = 1;
  EXPECT_EQ(opened["scene"], "gsFlowerMiniGame");
  EXPECT_EQ(Spot(opened, "skFlower", 1)->at("occupant"), slot);
  EXPECT_TRUE(opened["manager"]["holdWalking"].get<bool>()) << "the manager waits at the station";
  EXPECT_EQ(Spot(opened, "skFlower", 1)->at("flowers"), flowersBefore - 1) << "one bunch is taken";
  const int heartsBefore = Customer(opened, slot)->at("hearts");
  int t = opened["tick"].get<int>();

  // A wrong icon first: it only pops, the wish stays and so does the icon.
  t += 10;
  json look = Look(t);
  json view = look["miniGameView"];
  ASSERT_TRUE(view["acceptsClicks"].get<bool>());
  const int clicks = static_cast<int>(view["slots"].size());
  ASSERT_GE(clicks, 2);
  ASSERT_LE(clicks, 4);
  for (const json& s : view["slots"])
    if (!Wished(view, s)) {
      Click(t + 1, Centre(s["rect"]));
      const json after = Look(t + 2)["miniGameView"];
      EXPECT_EQ(after["request"], view["request"]);
      for (const json& a : after["slots"]) EXPECT_TRUE(a["shown"].get<bool>());
      t += 3;
      break;
    }

  // Then each wished icon in turn, as the thought balloon shows it.
  for (int step = 0; step < clicks; ++step) {
    view = Look(t)["miniGameView"];
    ASSERT_TRUE(view["requestShown"].get<bool>()) << "step " << step;
    const json* target = nullptr;
    for (const json& s : view["slots"])
      if (s["shown"].get<bool>() && Wished(view, s)) target = &s;
    ASSERT_NE(target, nullptr) << "the wished icon is not among the slots";
    Click(t + 1, Centre((*target)["rect"]));
    t += 4;
  }
  const json done = Look(t);
  EXPECT_FALSE(done["miniGameView"]["acceptsClicks"].get<bool>()) << "the bouquet is complete";
  EXPECT_EQ(done["scene"], "gsFlowerMiniGame") << "she cheers before the window lifts";

  const json back = FirstState(t + 1, t + 300, 5, [](const json& s) { return s["scene"] == "gsMainGame"; });
  ASSERT_FALSE(back.is_null()) << "the window never handed her back";
  EXPECT_EQ(back["miniGame"], "none");
  const json& served = *Customer(back, slot);
  EXPECT_EQ(served["place"], "skFlower");
  EXPECT_EQ(served["hearts"].get<int>(), std::min(heartsBefore + 1, 5)) << "a heart for her bouquet";
  EXPECT_TRUE(Spot(back, "skFlower", 1)->at("processing").get<bool>()) << "the station works on her order";
  EXPECT_FALSE(back.contains("miniGameView"));

  const json summary = Run(back["tick"].get<int>());
  EXPECT_EQ(summary["miniGames"]["flower"], 1);
}

}  // namespace
}  // namespace karvo::e2e
