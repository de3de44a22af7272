/*
 * Sets up the floor's spots and the manager on a null graphics device, in a state that gives the
 * drawing code chairs, vases, flowers, a blinking entry and task badges to work on. The lambda
 * `frame` then advances the manager once and paints both line by line, the way they are
 * interleaved on the floor. A few frames run before the allocation counter exists, then 600 run
 * under it. The spots are only drawn, while the manager also works through her tasks.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "floor/CityLayout.h"
#include "floor/FloorSpots.h"
#include "floor/Manager.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo {
namespace {

// The floor's depth pass over the spots and the manager, frame after frame, as the main game
// paints it: nothing in it may allocate.
TEST(FloorFrame, TheDepthPassAllocatesNothing) {
  NullGraphicsDevice device;
  TOmegaScreen screen;
  screen.SetDevice(&device);
  TOmegaImageList images;
  images.OmegaScreen = &screen;
  // The sizes are those of the whole picture, followed by the frames across and down. A width of
  // 700 in 7 frames makes each frame 100 pixels wide, and the two rows of SpotEntry are 180 pixels
  // high each.
  for (const char* name : {"SpotChair", "SpotVase", "SpotVaseCover", "SpotFlower", "SpotAccessories"})
    images.AddBySize(name, 700, 200, 7, 1);
  for (const char* name :
       {"SpotFlowerContent1", "SpotFlowerContent2", "SpotFlowerContent3", "AccompanyItemInUse"})
    images.AddBySize(name, 240, 76, 3, 1);
  images.AddBySize("SpotOrder", 234, 26, 9, 1);
  images.AddBySize("ProcessingClock", 288, 32, 9, 1);
  images.AddBySize("RefillWarnIcon", 34, 34);
  images.AddBySize("SpotEntry", 66, 360, 1, 2);
  for (const char* name : {"ManagerStandby", "ManagerWalkFront", "ManagerWalkBack", "ManagerWalkSide",
                           "ManagerWalkFront_Tray", "ManagerWalkBack_Tray", "ManagerWalkSide_Tray"})
    images.AddBySize(name, 768, 156, 12, 1);

  TFloorSpots floor;
  floor.SetImageList(&images);
  for (int i = 0; i < kFlowerCount; ++i) floor.Flowers[i].SetUpgradeLevel(i + 1);
  floor.ApplyCityLayout(4);
  floor.ResetForLevel();
  floor.Chairs[0].AddCleanupObject();
  floor.Chairs[1].MouseMoveAt(floor.Chairs[1].Clickable.Left + 1, floor.Chairs[1].Clickable.Top + 1);
  floor.Vases[0].TryOccupy(floor.Vases[0].Clickable.Left + 1, floor.Vases[0].Clickable.Top + 1, skVase, 3,
                           false);
  floor.Vases[0].ProcessingTime = 1000000;
  floor.Vases[0].StartProcessing();
  floor.Flowers[0].TakeFlowers();
  floor.Flowers[0].TakeFlowers();
  floor.Entries[0].Blink();

  TManager manager;
  manager.OmgImgList = &images;
  manager.SetCityIdx(4);
  const TPoint home = CityLayout(4).ManagerHome;
  manager.SetHome({double(home.X), double(home.Y)});
  manager.Reset();
  manager.SetCarriedItem(aiDrink);
  // The position is written only when the spot is found, otherwise the caller's value stays. The
  // lambda holds the floor by reference, which works because the floor is declared before the
  // manager and so outlives her.
  manager.OnTaskOrderPosRequest = [&floor](TManager&, TSpotKind kind, int idx, TPoint& pos) {
    if (const TSpot* s = floor.Find(kind, idx)) pos = s->TaskBadgePos();
  };
  for (int tag = 1; tag <= 4; ++tag) manager.AddTask({600, 240}, skChair, 0, tag);
  manager.AddTask({100, 200}, skAccessories, 0, 1);  // she returns the drink on this one

  auto frame = [&] {
    screen.BeginFrame();
    manager.NewFrame();
    // Both ends are included, so one frame makes 1,031 passes and the counted 600 frames make more
    // than 600,000. Even one allocation on a single line of each frame would show up as 600.
    for (int y = -130; y <= 900; ++y) {
      floor.ForEachSpot([y](TSpot& s) {
        s.DrawAtLine(y);
        s.DrawProcessingClockAtLine(y);
        s.DrawCoverAtLine(y);
      });
      for (TEntrySpot& e : floor.Entries) e.DrawAtLine(y);
      manager.DrawTaskBadgesAtLine(y);
      manager.DrawAtLine(y);
    }
    screen.EndFrame();
  };
  for (int i = 0; i < 5; ++i) frame();  // the screen's batch grows to its size

  test::TAllocationCount count;
  for (int i = 0; i < 600; ++i) frame();
  EXPECT_EQ(count.Allocations(), 0);
  // A frame that drew nothing would allocate nothing either, so this makes sure that the zero
  // above was measured on real painting.
  EXPECT_GT(screen.LastFrameStats().QuadsSubmitted, 20);
  EXPECT_TRUE(manager.Tasks().Empty());  // she walked her routes during the count
}

}  // namespace
}  // namespace karvo
