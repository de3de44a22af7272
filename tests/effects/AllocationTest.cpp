// Every effect is drawn every tick of the floor; none of those draws may allocate.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "EffectsTestSupport.h"
#include "common/Random.h"
#include "effects/BounceDust.h"
#include "effects/LCDTV.h"
#include "effects/MainBGTop.h"
#include "effects/ModelHeadHeart.h"
#include "effects/ProcessingDust.h"
#include "effects/SparklingEffect.h"
#include "effects/WalkDustEffect.h"

namespace karvo {
namespace {

// Drives seven street, television, heart, dust and sparkle effects through one shared tick on a
// surface told not to record. The first 200 ticks let buffers reach their size, and the next 600
// run under the allocation counter, which must stay at zero. Objects are added during the counted
// ticks too, so hearts, walk puffs and bounce bursts have to come out of storage that already
// exists.
TEST(EffectsDrawing, AllocatesNothingPerTick) {
  RandomSeed(1);
  test::TEffectsSurface surface(false);
  TMainBGTop street;
  TLCDTV tv;
  TModelHeadHeart hearts;
  TWalkDustEffect walk;
  TProcessingDust processing;
  TBounceDust bounce;
  TSparklingEffect sparkles;
  for (TOmegaImageList** list : {&street.OmgImgList, &tv.OmgImgList, &hearts.OmgImgList, &walk.OmgImgList,
                                 &processing.OmgImgList, &bounce.OmgImgList, &sparkles.OmgImgList})
    *list = &surface.Images;
  street.Reset();
  // At 30 ms a tick this changes the picture every 10 ticks, so the 600 counted ticks take in
  // about 60 changes.
  tv.DisplayInterval = 300;
  tv.Reset();
  sparkles.SetArea(0, 0, 400, 300, 50, 50);
  sparkles.Start(10);
  processing.Start(300, 300);

  auto tick = [&](int i) {
    if (i % 7 == 0) hearts.Add(i % 2 == 0, 100, 100);
    if (i % 3 == 0) walk.AddPuff(200, 400);
    if (i % 25 == 0) bounce.Spawn(400, 400);
    street.DrawSky();
    street.DrawGlass();
    // The television draws on one depth line only, so the whole pass is needed to reach it.
    for (int y = -130; y <= 900; ++y) tv.DrawAtLine(y);
    processing.Draw();
    walk.DrawAll();
    walk.DrawAll();
    bounce.Draw();
    hearts.DrawAll();
    sparkles.Draw(0.8);
    surface.NextFrame();
  };
  for (int i = 0; i < 200; ++i) tick(i);  // the screen's buffers grow once
  test::TAllocationCount count;
  for (int i = 200; i < 800; ++i) tick(i);
  EXPECT_EQ(count.Allocations(), 0);
}

}  // namespace
}  // namespace karvo
