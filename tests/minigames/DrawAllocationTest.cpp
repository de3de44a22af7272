// The bouquet is drawn every tick of three scenes and by every customer carrying one: none of
// those draws may allocate.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "BouquetTestSupport.h"
#include "common/Random.h"
#include "minigames/FlowerBouquet.h"
#include "minigames/FlowerBouquetSC.h"

namespace karvo {
namespace {

// One warm-up frame runs before the counter exists, so the thirty counted frames repeat work whose
// buffers have already grown. The set is filled with all five part kinds, a vase and four
// accessories so that the draws have plenty to do.
TEST(BouquetDrawing, AllocatesNothingPerFrame) {
  auto table = test::FreshCatalogue();
  auto& set = (*table)[0];
  set.Vases[0] = test::Vase(1, 500, 300);
  // Kinds cycle 1 to 5 over layers 1 to 40, so each kind is drawn eight times.
  for (int i = 0; i < 40; ++i)
    set.Parts[static_cast<size_t>(i)] = test::Part(static_cast<uint8_t>(1 + i % 5), 1, 400 + i, 300, 1);
  for (int i = 0; i < 4; ++i)
    set.Accss[static_cast<size_t>(i)] = test::Accss(static_cast<uint8_t>(i + 1), 450, 250 + 10 * i);
  auto small = std::make_unique<TFlowerSetSCTable>();

  test::TRecordingSurface stage;
  stage.Screen.OnQuadSubmitted = nullptr;  // the recorder itself allocates
  for (const char* name : {"Vase01", "Base01", "Stem01", "Flower01", "Leaf01", "Ornament01", "Accss001",
                           "Accss002", "Accss003", "Accss004", "RequestIcons", "FlowerSetSC01", "VaseSC01"})
    stage.Images.AddBySize(name, 64, 64);

  TFlowerBouquet bouquet;
  bouquet.OmgImgList = &stage.Images;
  bouquet.SetCatalogue(*table);
  TFlowerBouquetSC carried;
  carried.OmgImgList = &stage.Images;
  carried.SetTables(*small, *table);
  RandomSeed(1);
  bouquet.ClearBouquet();
  bouquet.SelectVase(1);
  bouquet.SetOrigin(-248, 113);
  bouquet.PrepareAccessoriesOrder();
  bouquet.PlaceAccessoryFromSlot(bouquet.RequestOrder()[0]);

  // Closing and reopening the screen's frame belongs to the measured work, so allocations made
  // while batches are submitted count as well.
  auto frame = [&] {
    bouquet.Draw(0.8);
    bouquet.DrawAccessoriesRequest(236, 108, 0.8, 83, 0);
    carried.DrawSmallBouquet(300, 400, 1.0, false, {}, 1, 1);
    stage.Screen.EndFrame();
    stage.Screen.BeginFrame();
  };
  frame();  // the screen's batch buffers grow once
  // Counting starts here. Built any earlier, the counter would also see the first growth of the
  // buffers.
  test::TAllocationCount count;
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(count.Allocations(), 0);
}

}  // namespace
}  // namespace karvo
