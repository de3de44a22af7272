/*
 * Checks how medals decide which cities of a map are open, what is drawn for them and how they
 * answer the pointer, and then how the map's moving objects travel. The fixture registers pictures
 * of known sizes on a recording surface, so a test can set medals, draw one frame and look up the
 * recorded quads by picture name. Pointer tests read the hover, the selection, the hand and the
 * recorded sounds instead. The last test needs no fixture, as it reads angles straight from the
 * objects.
 */
#include "campaign/WorldMapCities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "SoundRecorder.h"
#include "campaign/WorldMapDecor.h"

namespace karvo {
namespace {

// Gives the listed cities the same medal on all their levels and leaves the others without one.
// City numbers start at 1, because city - 1 is the index.
TCampaignMedals Medals(std::initializer_list<int> wonCities, TMedalKind medal = mkGold) {
  TCampaignMedals m{};
  for (int city : wonCities) m[static_cast<size_t>(city - 1)].fill(medal);
  return m;
}

struct WorldMapCities : ::testing::Test {
  test::TRecordingSurface surface;
  TWorldMapCities cities;
  THandPointer hand;
  void SetUp() override {
    for (int n = 1; n <= 6; ++n) surface.Images.AddBySize("WorldMapCity" + std::to_string(n), 320, 250, 2, 1);
    surface.Images.AddBySize("WorldMapCityShine", 320, 160, 2, 1);
    surface.Images.AddBySize("WorldMapDots", 48, 16, 3, 1);
    surface.Images.AddBySize("WorldMapFlag", 40, 56);
    surface.Images.AddBySize("ShopUpgTagArrow", 144, 48, 3, 1);
    surface.Images.AddBySize("RoundShine", 128, 128);
    cities.OmgImgList = &surface.Images;
    cities.HandPointer = &hand;
  }
  // The medals go in first, because they decide which cities are open and so which one
  // SelectLastUnlocked picks.
  void Enter(const TCampaignMedals& medals) {
    cities.SetMedals(medals);
    cities.SelectLastUnlocked();
  }
  // The first Take throws away quads left from earlier drawing, so the result holds a single frame
  // and its counts can be compared exactly.
  std::vector<test::TDrawnQuad> DrawOnce() {
    surface.Take();
    cities.Draw();
    return surface.Take();
  }
  static std::vector<test::TDrawnQuad> Named(const std::vector<test::TDrawnQuad>& quads,
                                             const std::string& name) {
    std::vector<test::TDrawnQuad> out;
    for (const auto& q : quads)
      if (q.Name == name) out.push_back(q);
    return out;
  }
};

TEST_F(WorldMapCities, ANewProfileHasOnlyCityOneOpenSelectedAndWaitingForItsFirstMedal) {
  Enter(Medals({}));
  EXPECT_EQ(cities.SelCityIdx, 1);
  EXPECT_FALSE(cities.IsStarted(1)) << "the map pops city 1 up on entry";
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(cities.IsUnlocked(n), n == 1) << n;

  const auto quads = DrawOnce();
  const auto dots = Named(quads, "WorldMapDots");
  // Six cities with ten levels each. The dots come in city order, so level l of city c is at index
  // (c - 1) * 10 + l - 1, and indices 0 to 9 belong to city 1.
  ASSERT_EQ(dots.size(), 60u);
  for (size_t i = 0; i < dots.size(); ++i) {
    EXPECT_EQ(dots[i].Frame, 0) << i;
    EXPECT_EQ(dots[i].Alpha, test::ShownAlpha(i < 10 ? 255 : 180)) << "locked cities' dots are dimmed";
  }
  // The five locked cities darkened, the open one lit and selected (frame 1), no flag yet.
  for (int n = 2; n <= 6; ++n) {
    const auto city = Named(quads, "WorldMapCity" + std::to_string(n));
    ASSERT_EQ(city.size(), 1u);
    EXPECT_TRUE(city[0].Black());
    EXPECT_EQ(city[0].Alpha, test::ShownAlpha(180));
  }
  EXPECT_EQ(Named(quads, "WorldMapCity1").at(0).Frame, 1);
  EXPECT_TRUE(Named(quads, "WorldMapFlag").empty());
  EXPECT_EQ(Named(quads, "WorldMapCityShine").size(), 2u);
  EXPECT_EQ(Named(quads, "ShopUpgTagArrow").size(), 1u);
}

TEST_F(WorldMapCities, TwoFinishedCitiesOpenTheThirdSelectItAndFlyTheirFlags) {
  TCampaignMedals m = Medals({1, 2});
  // Silver is enough to finish a city: city 1 has it on level 5 and still opens city 2.
  m[0][4] = mkSilver;
  m[2][0] = mkSilver;  // the third city begun: no plop
  Enter(m);
  EXPECT_EQ(cities.SelCityIdx, 3);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(cities.IsUnlocked(n), n <= 3) << n;
  EXPECT_TRUE(cities.IsStarted(3));
  EXPECT_TRUE(cities.IsCompleted(2));
  EXPECT_FALSE(cities.IsCompleted(3));

  const auto quads = DrawOnce();
  const auto flags = Named(quads, "WorldMapFlag");
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(flags[0].Pos(), (TPoint{52, 363}));
  EXPECT_EQ(flags[1].Pos(), (TPoint{351, 378}));
  const auto dots = Named(quads, "WorldMapDots");
  // Index 4 is city 1 level 5. The dot's frame follows the medal: 0 for none, 1 for silver, 2 for
  // gold.
  EXPECT_EQ(dots[4].Frame, 1) << "city 1 level 5: silver";
  EXPECT_EQ(dots[5].Frame, 2);
  EXPECT_EQ(dots[20].Frame, 1) << "city 3 level 1: silver";
  EXPECT_EQ(dots[21].Frame, 0);
  // The arrow and the glow follow the selection to city 3.
  const auto arrow = Named(quads, "ShopUpgTagArrow");
  ASSERT_EQ(arrow.size(), 1u);
  // The arrow picture is 144 by 48 with three frames, so one frame is 48 wide and its centre lies
  // 24 from its left and top edges.
  EXPECT_NEAR(arrow[0].CenterX(), 493 + 24, 1.0);
  EXPECT_NEAR(arrow[0].CenterY(), 292 + 24, 3.5) << "it bobs by a few pixels at most";
  const auto glow = Named(quads, "RoundShine");
  ASSERT_EQ(glow.size(), 1u);
  EXPECT_EQ(glow[0].BlendMode, 2);
  // The glow is 128 wide, so its centre is 64 from its left edge: 431 - 25 + 64 = 470.
  EXPECT_NEAR(glow[0].CenterX(), 431 - 25 + 64, 0.5);
}

TEST_F(WorldMapCities, ANewlyOpenedCityOnlyOpensOnceTheCityBeforeHasEveryMedal) {
  TCampaignMedals m = Medals({1});
  // A single missing medal, on the tenth level, keeps city 1 unfinished and city 2 shut.
  m[0][9] = mkNone;
  Enter(m);
  EXPECT_EQ(cities.SelCityIdx, 1);
  EXPECT_FALSE(cities.IsUnlocked(2));
  // Medals further on do not open a city whose predecessor is unfinished.
  m[2].fill(mkGold);
  Enter(m);
  EXPECT_FALSE(cities.IsUnlocked(3));
  EXPECT_EQ(cities.SelCityIdx, 1);
}

TEST_F(WorldMapCities, OnlyOpenCitiesAnswerThePointer) {
  test::TEffectRecorder sounds("worldmap", {"buttonclick", "buttonhighlight"});
  Enter(Medals({1}));  // cities 1 and 2 open, 2 selected
  const TPoint city1{100, 300}, city2{400, 400}, city3{500, 300}, sea{300, 650};
  // The corner is {183, 492}; a hit test that left out its right or bottom edge would fail the
  // last row of the moves.
  const TPoint city1Edge{38 + 145, 246 + 246};  // the click area's corner belongs to it
  const struct {
    const char* What;
    std::vector<TPoint> Moves;
    std::vector<std::string> Sounds;
    int Hover;
    bool Hand;
  } moves[] = {
      {"onto an open city", {city1}, {"buttonhighlight"}, 1, true},
      {"on within it", {city1, {110, 310}}, {"buttonhighlight"}, 1, true},
      {"straight onto another", {city1, city2}, {"buttonhighlight", "buttonhighlight"}, 2, true},
      {"off onto the sea", {city1, sea}, {"buttonhighlight"}, 0, false},
      {"onto a locked city", {city3}, {}, 0, false},
      {"the edge of the click area", {city1Edge}, {"buttonhighlight"}, 1, true},
  };
  for (const auto& c : moves) {
    SCOPED_TRACE(c.What);
    // Starting from the sea clears the hover left by the row before; otherwise a first move onto
    // the same city would make no highlight sound. The Take then drops any sound recorded up to
    // here.
    cities.MouseMove(sea.X, sea.Y);
    sounds.Take();
    for (const TPoint p : c.Moves) {
      // The hand is reset before a move, so Wanted tells what the last move alone asked for and
      // not what an earlier one left set.
      hand.Reset();
      cities.MouseMove(p.X, p.Y);
    }
    EXPECT_EQ(sounds.Take(), c.Sounds);
    EXPECT_EQ(cities.HoverCityIdx, c.Hover);
    EXPECT_EQ(hand.Wanted(), c.Hand);
  }

  // These rows run in order on one map: the selection is 2 from Enter, has to survive the two
  // clicks that hit no open city, and changes to 1 with the third.
  const struct {
    const char* What;
    TPoint At;
    int Selected;
    std::vector<std::string> Sounds;
  } clicks[] = {
      {"a locked city", city3, 2, {}},
      {"the sea", sea, 2, {}},
      {"an open city", city1, 1, {"buttonclick"}},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.What);
    cities.MouseDown(c.At.X, c.At.Y);
    EXPECT_EQ(cities.SelCityIdx, c.Selected);
    EXPECT_EQ(sounds.Take(), c.Sounds);
  }
}

// A cloud angle runs over a range 2 * kCloudSweep wide, open at the lower end and closed at the
// upper. Half a phase is therefore kCloudSweep, and the two layers stay that far apart whichever
// is ahead: with one at a quarter of the sweep, the other is at minus three quarters.
TEST(WorldMapObjects, TransportsComeToRestOnTheirTargetAndCloudsSweepHalfAPhaseApart) {
  TWorldMapObjects objects;
  for (int i = 0; i < 2000; ++i) {
    objects.Draw();
    for (int layer = 0; layer < 2; ++layer) {
      EXPECT_GT(objects.CloudAngle(layer), -TWorldMapObjects::kCloudSweep);
      EXPECT_LE(objects.CloudAngle(layer), TWorldMapObjects::kCloudSweep);
    }
  }
  // The comparison is exact, so the last step has to land on the target itself; stopping a
  // fraction short or beyond it would fail.
  EXPECT_EQ(objects.TransportAngle(0), objects.Transport(0).TargetAngle);
  EXPECT_EQ(objects.TransportAngle(1), objects.Transport(1).TargetAngle) << "never past it";
  const double apart = std::abs(objects.CloudAngle(0) - objects.CloudAngle(1));
  EXPECT_NEAR(apart, TWorldMapObjects::kCloudSweep, 0.05);
  objects.PickTransports();
  // StartAngle is read after PickTransports, so the check holds for whichever journey is now in
  // place.
  EXPECT_EQ(objects.TransportAngle(0), objects.Transport(0).StartAngle) << "entering restarts the journey";
}

}  // namespace
}  // namespace karvo
