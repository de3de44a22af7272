// The tables of the floor and the keychains: what the dispenser shows by level and fill, running
// empty and the refill, which clicks call the manager, magazines and keychains flying home.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FloorTestSupport.h"
#include "common/GameTime.h"
#include "floor/CityLayout.h"
#include "floor/Table.h"

namespace karvo {
namespace {

using test::TDrawnQuad;

// One table on a recording surface, set up at its place in a city's layout and full when the
// constructor ends. Table keeps a pointer to Surface.Images, so Surface is declared first and
// outlives it, and a rig must not be copied or moved: the copy's table would still point at the
// old surface.
struct TTableRig {
  test::TFloorSurface Surface;
  TTable Table;
  explicit TTableRig(TSpotKind kind, int level = 1, int city = 1) {
    Surface.Images.AddBySize("DrinkDispenser", 6 * 130, 130, 6, 1);
    Surface.Images.AddBySize("DrinkDispenserContent", 4 * 40, 52, 4, 1);
    Surface.Images.AddBySize("MagazineTable", 4 * 125, 90, 4, 1);
    Surface.Images.AddBySize("SouvenirTable", 5 * 165, 96, 5, 1);
    Table.OmgImgList = &Surface.Images;
    Table.SetupKind(kind);
    Table.SetUpgradeLevel(level);
    const TCityLayout& l = CityLayout(city);
    // A kind that is neither drink nor magazine gets the souvenir table's place.
    const TPoint at = kind == skTableDrink      ? l.DrinkTable
                      : kind == skTableMagazine ? l.MagazineTable
                                                : l.SouvenirTable;
    Table.ApplyLayout(at.X, at.Y, city);
    Table.Reset();
  }
  // Draws one frame and returns just that frame's quads; the first Take throws away what was
  // recorded before. Drawing also moves a running refill on by one frame step, so each call costs
  // game time.
  std::vector<TDrawnQuad> Frame() {
    Surface.Take();
    Table.DrawAtLine(Table.DepthLine());
    return Surface.Take();
  }
  // The content frames drawn this frame, the front (3) included.
  std::vector<int> ContentFrames() {
    // Goes through Frame, so asking for the content also spends a frame of a running refill.
    std::vector<int> frames;
    for (const TDrawnQuad& q : Frame())
      if (q.Name == "DrinkDispenserContent") frames.push_back(q.Frame);
    return frames;
  }
};

TEST(Table, TheDispenserShowsItsGlassesByLevelAndFill) {
  struct TCase {
    int Level, Glasses;
    std::vector<int> Frames;  // the content, then the front
  };
  // Three content pictures cover every capacity: 2 when full, 0 for the last glass and 1 for what
  // lies between. At level 2 both 3 and 2 of the 4 glasses show picture 1, while at level 1 a
  // single glass taken from 2 goes straight to 0. Empty leaves the front alone.
  const TCase cases[] = {{1, 2, {2, 3}}, {1, 1, {0, 3}}, {1, 0, {3}},    {2, 4, {2, 3}}, {2, 3, {1, 3}},
                         {2, 2, {1, 3}}, {2, 1, {0, 3}}, {3, 4, {2, 3}}, {3, 0, {3}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.Level << ", " << c.Glasses << " glasses");
    TTableRig rig(skTableDrink, c.Level);
    while (rig.Table.ItemCount() > c.Glasses) rig.Table.TakeItem();
    EXPECT_EQ(rig.ContentFrames(), c.Frames);
    // The dispenser's own look follows the level, one glass picture stands per glass.
    const std::vector<TDrawnQuad> quads = rig.Frame();
    ASSERT_FALSE(quads.empty());
    // The dispenser must be the first quad, behind its content and glasses. Its frame is two per
    // level above the first: 0, 2, 4.
    EXPECT_EQ(quads[0].Frame, c.Level == 1 ? 0 : c.Level == 2 ? 2 : 4);
    int glasses = 0;
    for (const TDrawnQuad& q : quads) glasses += q.Name == "AccompanyItem" ? 1 : 0;
    EXPECT_EQ(glasses, c.Glasses);
  }
}

TEST(Table, CapacityByKindAndLevel) {
  struct TCase {
    TSpotKind Kind;
    // Indexed by level. Level 0 still holds one item, so no capacity is zero.
    int Counts[4];  // levels 0..3
  };
  for (const TCase& c : {TCase{skTableDrink, {1, 2, 4, 4}}, TCase{skTableMagazine, {1, 1, 2, 3}},
                         TCase{skTableSouvenir, {1, 1, 2, 3}}}) {
    for (int level = 0; level <= 3; ++level)
      EXPECT_EQ(TTable::MaxItemCountFor(c.Kind, level), c.Counts[level])
          << static_cast<int>(c.Kind) << " level " << level;
  }
}

TEST(Table, AnEmptyDispenserWarnsRefillsOnGameTimeAndFillsUp) {
  struct TCase {
    TSpotKind Kind;
    int Level;
    // Level 3 takes 0.7 of the time listed for the lower level: 5000 becomes 3500, and 6500
    // becomes 4550.
    int RefillMs;
  };
  for (const TCase& c : {TCase{skTableDrink, 1, 5000}, TCase{skTableDrink, 3, 3500},
                         TCase{skTableSouvenir, 2, 6500}, TCase{skTableSouvenir, 3, 4550}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Kind) << " level " << c.Level);
    TTableRig rig(c.Kind, c.Level);
    int emptied = 0, refilled = 0;
    rig.Table.OnJustEmpty = [&](TTable&) { ++emptied; };
    rig.Table.OnRefillDone = [&](TTable&) { ++refilled; };
    const int full = rig.Table.MaxItemCount();
    for (int i = 0; i < full + 1; ++i) rig.Table.TakeItem();  // one too many changes nothing
    EXPECT_EQ(rig.Table.ItemCount(), 0);
    // The event belongs to the step from one item to none, so the extra take on an empty table
    // must not raise it again.
    EXPECT_EQ(emptied, 1);
    bool warned = false;
    for (const TDrawnQuad& q : rig.Frame()) warned |= q.Name == "RefillWarnIcon";
    EXPECT_TRUE(warned) << "an empty table asks for a refill";

    rig.Table.StartRefill();
    EXPECT_EQ(rig.Table.RefillDuration(), c.RefillMs);
    int frames = 0;
    std::vector<int> seen;
    // OnRefillDone ends the loop from inside a draw; the frame limit keeps a refill that never
    // ends from hanging the test.
    while (refilled == 0 && frames < 1000) {
      // Read before drawing, because the draw itself advances the timer.
      const int elapsed = rig.Table.RefillElapsed();
      if (c.Kind == skTableDrink) {
        // The juice rises in three steps over the refill.
        const std::vector<int> f = rig.ContentFrames();
        // Two quads are content and front; the front alone counts as -1, no juice yet.
        const int content = f.size() == 2 ? f[0] : -1;
        // Times four, so the quarter marks compare in whole numbers. For 5000 ms the pictures
        // change at 1250, 2500 and 3750 ms.
        const int now = (elapsed + kFrameStepMs) * 4;  // the frame advances the timer, then draws
        const int expected = now >= c.RefillMs * 3 ? 2 : now >= c.RefillMs * 2 ? 1 : now >= c.RefillMs ? 0 : -1;
        // The draw above may have finished the refill. The table then shows its full stock, not a
        // step of the rise, so that frame is left out.
        if (refilled == 0) {
          EXPECT_EQ(content, expected) << "at " << elapsed << " ms";
        }
      } else {
        rig.Frame();
      }
      ++frames;
    }
    // Rounded up, since a partly used last step still takes a frame: with a 30 ms step, 5000 ms
    // needs 167 frames.
    EXPECT_EQ(frames, (c.RefillMs + kFrameStepMs - 1) / kFrameStepMs);
    EXPECT_EQ(rig.Table.ItemCount(), full);
    EXPECT_FALSE(rig.Table.Refilling());
  }
}

TEST(Table, WhichClicksCallTheManager) {
  struct TCase {
    const char* What;
    TSpotKind Kind;
    bool Empty, Refilling, Assisted;
    TAccompanyItem Carried;
    bool Calls;
  };
  // An assisted table refuses the click while it holds items and takes it once empty. A running
  // refill refuses it too, unless a drink is being brought back.
  const TCase cases[] = {
      {"magazines on the table", skTableMagazine, false, false, false, aiNone, true},
      {"magazines all out", skTableMagazine, true, false, false, aiNone, true},
      {"glasses to take", skTableDrink, false, false, false, aiNone, true},
      {"an empty dispenser to refill", skTableDrink, true, false, false, aiNone, true},
      {"a dispenser already filling", skTableDrink, true, true, false, aiNone, false},
      {"a drink to put back while it fills", skTableDrink, true, true, false, aiDrink, true},
      {"keychains to drag", skTableSouvenir, false, false, false, aiNone, false},
      {"keychains all given", skTableSouvenir, true, false, false, aiNone, true},
      {"keychains being refilled", skTableSouvenir, true, true, false, aiNone, false},
      {"the errand boy's dispenser with glasses", skTableDrink, false, false, true, aiNone, false},
      {"the errand boy's empty dispenser", skTableDrink, true, false, true, aiNone, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TTableRig rig(c.Kind);
    rig.Table.Assisted = c.Assisted;
    if (c.Empty)
      while (!rig.Table.Empty()) rig.Table.TakeItem();
    if (c.Refilling) rig.Table.StartRefill();
    int calls = 0;
    // Hooked up after the table is emptied and its refill started, so the count covers the clicks
    // alone.
    rig.Table.OnManagerRequest = [&](TTable&) { ++calls; };
    const TRect r = rig.Table.Clickable;
    rig.Table.MouseDownAt(r.Right + 1, r.Top, c.Carried, false);  // beside it
    // This point lies inside the area, so the button is what rejects it.
    rig.Table.MouseDownAt(r.Right, r.Bottom, c.Carried, true);    // the right button
    EXPECT_EQ(calls, 0);
    rig.Table.MouseDownAt(r.Right, r.Bottom, c.Carried, false);  // edges included
    EXPECT_EQ(calls, c.Calls ? 1 : 0);
  }
}

TEST(Table, ReadMagazinesFlyBackAtTheirSpeedAndLandOnTheTable) {
  TTableRig rig(skTableMagazine, 3);
  int putBack = 0;
  rig.Table.OnJustPutBack = [&](TTable&) { ++putBack; };
  for (int i = 0; i < 3; ++i) rig.Table.TakeItem();
  // Two readers on chairs finish at once; both magazines come home.
  const TPoint from[] = {{400, 300}, {340, 500}};
  for (const TPoint& p : from) rig.Table.FlyBackMagazine(p.X, p.Y);
  ASSERT_EQ(rig.Table.FlyingMagazineCount(), 2);
  const TPoint home = rig.Table.PutBackPoint;
  TPointReal before = rig.Table.FlyingMagazinePos(0);
  rig.Surface.Take();
  rig.Table.DrawFlyingMagazine();
  const TPointReal after = rig.Table.FlyingMagazinePos(0);
  // Speed is measured on the longer axis, so a slanted flight covers more than 38 pixels a frame.
  EXPECT_DOUBLE_EQ(std::max(std::fabs(after.X - before.X), std::fabs(after.Y - before.Y)), 38.0);
  EXPECT_EQ(rig.Surface.Of("AccompanyItem").size(), 2u);
  // Starts at one for the frame already drawn above.
  int frames = 1;
  while (rig.Table.FlyingMagazineCount() > 0 && frames < 100) {
    rig.Table.DrawFlyingMagazine();
    ++frames;
  }
  // Both fly at once, so the longer flight sets the total. It is measured from the first reader,
  // who must stay at least as many steps from the table as the second if these points or the
  // layout change.
  const double far = std::max(std::abs(from[0].X - home.X), std::abs(from[0].Y - home.Y));
  EXPECT_EQ(frames, static_cast<int>(std::ceil(far / 38.0)));
  EXPECT_EQ(putBack, 2);
  EXPECT_EQ(rig.Table.ItemCount(), 2);
}

// Three keychains on their shelf, numbered from 1, and a floor whose answer to a drop is Use.
// OnRelease captures this, so the rig must stay where it was built.
struct TSouvenirRig {
  test::TFloorSurface Surface;
  TSouvenirs Keychains;
  bool Use = false;
  int Released = 0;
  TSouvenirRig() {
    Surface.Images.AddBySize("Souvenir", 60, 42, 2, 1);
    Keychains.OmgImgList = &Surface.Images;
    Keychains.MaxCount = 3;
    Keychains.SetOrigin({600, 600});
    Keychains.RefillAll();
    Keychains.OnRelease = [this](TSouvenirs&, bool& used) {
      ++Released;
      used = Use;
    };
  }
  // Leaves the keychain in the hand; the caller ends the drag with MouseUp. The grab point is 10
  // right and 20 down from its corner, inside a picture 30 wide and 42 high.
  void Drag(int i, TPoint to) {
    const TPointReal p = Keychains.Position(i);
    const int x = static_cast<int>(p.X) + 10, y = static_cast<int>(p.Y) + 20;
    Keychains.MouseMoveAt(x, y);
    Keychains.MouseDownAt(x, y, false);
    Keychains.MouseMoveAt(to.X, to.Y);
  }
};

TEST(Souvenirs, AKeychainNotTakenFliesBackToItsShelfPlace) {
  struct TCase {
    const char* What;
    bool Used;
  };
  for (const TCase& c : {TCase{"dropped beside everyone", false}, TCase{"given", true}}) {
    SCOPED_TRACE(c.What);
    TSouvenirRig rig;
    rig.Use = c.Used;
    rig.Drag(2, {300, 200});
    ASSERT_EQ(rig.Keychains.Dragged(), 2);
    // The grip is fixed at 19, 24 from the corner, wherever the keychain was grabbed, so it jumps
    // from the 10, 20 used by Drag.
    EXPECT_EQ(rig.Keychains.Position(2), (TPointReal{300 - 19, 200 - 24})) << "held by its grip";
    rig.Surface.Take();
    rig.Keychains.DrawAtLine(rig.Keychains.DepthLine());
    EXPECT_EQ(rig.Surface.Of("Souvenir").size(), 2u) << "the one in the hand leaves the shelf";
    rig.Keychains.MouseUp(false);
    EXPECT_EQ(rig.Released, 1);
    EXPECT_FALSE(rig.Keychains.IsDragging());
    if (c.Used) {
      EXPECT_EQ(rig.Keychains.State(2), svGone);
      EXPECT_EQ(rig.Keychains.Count(), 2);
      continue;
    }
    ASSERT_EQ(rig.Keychains.State(2), svFlyingBack);
    const TPoint shelf = rig.Keychains.ShelfPlace(2);
    int frames = 0;
    TPointReal last = rig.Keychains.Position(2);
    while (rig.Keychains.State(2) == svFlyingBack && frames < 100) {
      rig.Keychains.DrawOverlay();
      const TPointReal now = rig.Keychains.Position(2);
      // The landing step may be shorter than 38, so the speed is checked just while it is still
      // flying.
      if (rig.Keychains.State(2) == svFlyingBack) {
        EXPECT_DOUBLE_EQ(std::max(std::fabs(now.X - last.X), std::fabs(now.Y - last.Y)), 38.0);
      }
      last = now;
      ++frames;
    }
    // The flight starts at the held corner: 300 - 19 = 281 and 200 - 24 = 176.
    const int far = std::max(std::abs(shelf.X - 281), std::abs(shelf.Y - 176));
    // Whole-number rounding up: 76 pixels take 2 frames, 77 take 3.
    EXPECT_EQ(frames, (far + 37) / 38);
    EXPECT_EQ(rig.Keychains.State(2), svOnShelf);
    EXPECT_EQ(rig.Keychains.Position(2), (TPointReal{double(shelf.X), double(shelf.Y)}));
    EXPECT_EQ(rig.Keychains.Count(), 3);
  }
}

TEST(Souvenirs, ARefillPutsEveryKeychainBackButTheOneInTheHand) {
  TSouvenirRig rig;
  // Drops count as given, so keychain 1 is gone before the refill and its return is the refill's
  // doing.
  rig.Use = true;
  rig.Drag(1, {300, 200});
  rig.Keychains.MouseUp(false);
  rig.Drag(3, {300, 200});
  rig.Keychains.RefillAll();
  EXPECT_EQ(rig.Keychains.State(1), svOnShelf);
  EXPECT_EQ(rig.Keychains.Dragged(), 3) << "still held";
  rig.Keychains.MaxCount = 2;  // a smaller table keeps fewer
  // Keychain 3 is given here, and the next refill stops at the new MaxCount of 2, so it stays
  // gone.
  rig.Keychains.MouseUp(false);
  rig.Keychains.RefillAll();
  EXPECT_EQ(rig.Keychains.Count(), 2);
  EXPECT_EQ(rig.Keychains.State(3), svGone);
}

}  // namespace
}  // namespace karvo
