#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FloorTestSupport.h"
#include "common/Random.h"
#include "floor/Casheer.h"
#include "floor/ExitDoor.h"
#include "floor/ExitQueue.h"
#include "floor/Model.h"

namespace karvo {
namespace {

TEST(ExitQueueTest, SlotOneIsTheOneNearestTheRegister) {
  const struct {
    bool Flip;
    std::array<double, 4> X;  // slots 1..4
  } cases[] = {{false, {875, 809, 743, 677}}, {true, {65, 131, 197, 263}}};
  for (const auto& c : cases) {
    TExitQueue q;
    q.FlipQueue = c.Flip;
    q.SetHead(c.Flip ? TPointReal{65, 147} : TPointReal{677, 143});
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(q.SlotPos(i).X, c.X[static_cast<size_t>(i - 1)]) << "flip " << c.Flip << " slot " << i;
      EXPECT_EQ(q.SlotPos(i).Y, c.Flip ? 147 : 143);
    }
    EXPECT_EQ(q.SlotPos(0), TPointReal{});
    EXPECT_EQ(q.SlotPos(5), TPointReal{});
  }
}

TEST(ExitQueueTest, LeavingSlotsPackTowardTheFrontInOrder) {
  TExitQueue q;
  q.SetHead({677, 143});
  std::vector<std::array<int, 3>> moves;  // model, slot, x
  q.OnModelReposition = [&](TExitQueue&, int m, TPointReal pos, int slot) {
    moves.push_back({m, slot, static_cast<int>(pos.X)});
  };
  for (int m : {5, 9, 2, 14}) EXPECT_NE(q.BookFreeSlot(m), TPointReal{});
  EXPECT_EQ(q.BookFreeSlot(9), q.SlotPos(2)) << "booking twice keeps her own slot";
  EXPECT_EQ(q.BookFreeSlot(7), TPointReal{}) << "four slots only";
  EXPECT_FALSE(q.HasFreeSlot());

  const struct {
    int Leaves;
    std::array<int, 4> Slots;
  } steps[] = {{9, {5, 2, 14, 0}}, {5, {2, 14, 0, 0}}, {14, {2, 0, 0, 0}}, {2, {0, 0, 0, 0}}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Leaves);
    q.LeaveSlot(s.Leaves);
    moves.clear();
    q.Compact();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(q.SlotModel(i), s.Slots[static_cast<size_t>(i - 1)]);
    EXPECT_EQ(q.Head(), s.Slots[0]);
    // Every one still queued is told where she stands now, front first.
    ASSERT_EQ(moves.size(),
              static_cast<size_t>(std::count_if(s.Slots.begin(), s.Slots.end(), [](int m) { return m; })));
    for (size_t i = 0; i < moves.size(); ++i) {
      EXPECT_EQ(moves[i][0], s.Slots[i]);
      EXPECT_EQ(moves[i][1], static_cast<int>(i) + 1);
      EXPECT_EQ(moves[i][2], static_cast<int>(q.SlotPos(static_cast<int>(i) + 1).X));
    }
  }
  EXPECT_FALSE(q.AnyoneQueued());
}

TEST(ExitQueueTest, WaitingListKeepsArrivalOrderAndListsEachOnce) {
  TExitQueue q;
  EXPECT_FALSE(q.AddWaiting(3));
  EXPECT_FALSE(q.AddWaiting(8));
  EXPECT_TRUE(q.AddWaiting(3)) << "already listed";
  EXPECT_FALSE(q.AddWaiting(1));
  EXPECT_EQ(q.WaitingCount(), 3);
  q.RemoveWaiting(8);
  EXPECT_EQ(q.FirstWaiting(), 3);
  EXPECT_EQ(q.WaitingAt(1), 1);
  q.RemoveFirstWaiting();
  EXPECT_EQ(q.FirstWaiting(), 1);
  q.RemoveFirstWaiting();
  EXPECT_EQ(q.FirstWaiting(), 0);
  EXPECT_EQ(q.WaitingCount(), 0);
  // All twenty customers can wait at once.
  for (int m = 1; m <= 20; ++m) EXPECT_FALSE(q.AddWaiting(m));
  EXPECT_EQ(q.WaitingAt(19), 20);
}

// The cash register's side of the floor with real customers, wired the way the floor scene wires
// them: each customer is served at the three stations and walks to pay; the manager's trip to
// the register is a call to Payment.
class ExitFlowTest : public ::testing::Test {
 protected:
  static constexpr int kCount = 6;

  void SetUp() override {
    RandomSeed(77);
    for (int k = 1; k <= kModelKindCount; ++k) {
      const std::string n = std::to_string(k);
      Surface.Images.AddBySize("CustBody" + n, 70 * 4, 175, 4, 1);
      Surface.Images.AddBySize("CustHead" + n, 70 * 4, 175, 4, 1);
    }
    Queue.SetHead({677, 143});
    Register.ApplyLayout(922, 217);
    Flow.Queue = &Queue;
    Flow.Door = &Door;
    Flow.Register = &Register;
    Flow.OnStartStaging = [this](int idx) { M(idx).StartStaging(); };
    Flow.OnRetryQueue = [this](int idx) { return M(idx).RetryQueue(); };
    Flow.OnModelGone = [this](int idx) { M(idx).Reset(); };
    Flow.OnManagerTask = [this](TPointReal dest, int head) { ManagerTasks.push_back({dest, head}); };
    Queue.OnModelReposition = [this](TExitQueue&, int idx, TPointReal pos, int slot) {
      M(idx).SetQueueTarget(pos, slot);
    };
    Level.PatienceWeights.fill(0);
    Level.ModelKindWeights.fill(0);
    for (int i = 1; i <= kCount; ++i) {
      TModel& m = M(i);
      m.Tag = i;
      m.OmgImgList = &Surface.Images;
      for (int k = 1; k <= kModelKindCount; ++k) m.KindTableEntry(k).AccessoriesChance = 10;
      m.DrinksAvailable = m.MagazinesAvailable = false;
      m.OnVaseSpotsUseQuestion = m.OnFlowerSpotsUseQuestion =
          m.OnAccessoriesSpotsUseQuestion = [](TModel&, int& used, bool& all) {
            used = 0;
            all = false;
          };
      m.OnGetAndBookFreeExitQueueSlot = [this](TModel&, int idx, TPointReal& pos) {
        pos = Flow.BookSlot(idx);
      };
      m.OnBookExitQueue = [this](TModel& s) { Flow.BookWaiting(s.Tag); };
      m.OnSpotChangedToExitQueue = [this](TModel& s) { Flow.JoinedQueue(s.Tag); };
      m.OnStartStaging = [this](TModel& s) { Staged.push_back({s.Tag, Frame}); };
      m.OnStagingFinished = [this](TModel& s) { Flow.StagingFinished(s.Tag); };
    }
  }

  TModel& M(int idx) { return Models[static_cast<size_t>(idx - 1)]; }

  // Serves her at the vase, flower and accessories stations: she then goes to pay.
  void ServeAndSendToPay(int idx) {
    TModel& m = M(idx);
    m.Arrive({100.0 + 10 * idx, 200}, Level);
    for (TSpotKind k : {skVase, skFlower, skAccessories}) {
      m.SeatAt(k, {300, 400}, {280, 380, 430, 520}, mbSitting);
      m.StartService(0);
      m.ServiceFinished();
    }
  }

  void Frames(int n) {
    for (int f = 0; f < n; ++f) {
      ++Frame;
      Door.Update();
      for (TModel& m : Models) {
        if (m.IsStaging())
          m.DrawAtLine(0, 1);
        else
          m.DrawAtLine(m.DepthLine(), 0);
      }
    }
  }
  // Frames until customer idx is on the stage.
  int FramesUntilOnStage(int idx, int limit = 200) {
    for (int f = 1; f <= limit; ++f) {
      Frames(1);
      if (M(idx).State() == msOnStage) return f;
    }
    return -1;
  }

  test::TFloorSurface Surface;
  std::array<TModel, kCount> Models;
  TLevelRec Level;
  TExitQueue Queue;
  TExitDoor Door;
  TCasheer Register;
  TCasheerFlow Flow;
  std::vector<std::pair<TPointReal, int>> ManagerTasks;
  std::vector<std::pair<int, int>> Staged;  // customer, frame
  int Frame = 0;
};

TEST_F(ExitFlowTest, OneTripOfTheManagerLetsTheWholeQueueFlowOut) {
  for (int i = 1; i <= 5; ++i) ServeAndSendToPay(i);
  EXPECT_EQ(M(5).State(), msWaitQueueSlot) << "the fifth waits where she is";
  EXPECT_EQ(Queue.FirstWaiting(), 5);
  EXPECT_TRUE(Register.CallingAttention());
  Frames(60);  // everyone at her place

  Flow.RegisterClicked();
  ASSERT_EQ(ManagerTasks.size(), 1u);
  EXPECT_EQ(ManagerTasks[0].first, Register.ManagerPoint());
  EXPECT_EQ(ManagerTasks[0].second, 1);
  EXPECT_FALSE(Register.CallingAttention());

  Flow.Payment();
  EXPECT_TRUE(Door.IsOpen());
  EXPECT_EQ(M(1).State(), msStagingOut);
  // Her slot went to the one who was waiting.
  EXPECT_EQ(Queue.SlotModel(4), 5);
  EXPECT_EQ(M(5).State(), msWalkToQueue);
  EXPECT_EQ(Queue.WaitingCount(), 0);

  // A sixth customer done while the queue flows waits for a slot and goes out with the others.
  Frames(10);
  ServeAndSendToPay(6);
  EXPECT_EQ(M(6).State(), msWaitQueueSlot);
  EXPECT_FALSE(Register.CallingAttention()) << "the register is open";

  // Each one holds the stage for 1250 ms, then the next steps out of the queue at once.
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GT(FramesUntilOnStage(i), 0);
    const int onStage = Frame;
    for (int f = 0; f < 100 && Staged.size() < static_cast<size_t>(i + 1); ++f) Frames(1);
    ASSERT_EQ(Staged.size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(Staged.back().first, i + 1);
    EXPECT_EQ((Staged.back().second - onStage) * 30, 1260) << "1250 ms, in whole frames";
    EXPECT_FALSE(M(i).IsActive());
    if (i == 1) {
      EXPECT_EQ(Queue.SlotModel(4), 6) << "she got the slot freed by the second";
    }
  }
  Frames(200);
  EXPECT_FALSE(M(6).IsActive());
  EXPECT_FALSE(Queue.AnyoneQueued());
  Frames(12);
  EXPECT_EQ(Door.State(), edClosed) << "nobody left: the register closes";
  EXPECT_EQ(ManagerTasks.size(), 1u) << "no further trip was needed";
}

TEST_F(ExitFlowTest, ClicksWhileOpenOrWithAnEmptyQueueSendNobody) {
  Register.CallAttention();
  Flow.RegisterClicked();
  EXPECT_TRUE(ManagerTasks.empty());
  EXPECT_FALSE(Register.CallingAttention()) << "the click only stops the call";

  // The head lost her patience before the manager got there: the register stays shut.
  Flow.Payment();
  EXPECT_FALSE(Door.IsOpen());

  ServeAndSendToPay(1);
  ServeAndSendToPay(2);
  Flow.Payment();
  ASSERT_TRUE(Door.IsOpen());
  Flow.RegisterClicked();
  EXPECT_TRUE(ManagerTasks.empty());
  // A second trip while the queue flows does not put two customers on the stage.
  Flow.Payment();
  EXPECT_EQ(Staged.size(), 1u);
  EXPECT_EQ(Queue.Head(), 2);
}

TEST_F(ExitFlowTest, ACustomerWhoLeavesGivesUpHerPlace) {
  for (int i = 1; i <= 6; ++i) ServeAndSendToPay(i);
  ASSERT_EQ(Queue.WaitingCount(), 2);
  // The first of the waiting customers loses her last heart: the next one moves up the list.
  Flow.ModelLeft(5);
  EXPECT_EQ(Queue.FirstWaiting(), 6);
  // One in the queue leaves: the rest move up and the waiting customer takes the freed slot.
  Flow.ModelLeft(2);
  EXPECT_EQ(Queue.SlotModel(1), 1);
  EXPECT_EQ(Queue.SlotModel(2), 3);
  EXPECT_EQ(Queue.SlotModel(4), 6);
  EXPECT_EQ(M(6).State(), msWalkToQueue);
  EXPECT_EQ(Queue.WaitingCount(), 0);
}

TEST_F(ExitFlowTest, AStaleWaitingEntryDoesNotHoldUpTheOthers) {
  for (int i = 1; i <= 6; ++i) ServeAndSendToPay(i);
  // Customer 5 was reset without the queue hearing of it; 6 is still waiting behind her.
  M(5).Reset();
  Flow.ModelLeft(1);
  EXPECT_EQ(Queue.SlotModel(4), 6);
  EXPECT_EQ(Queue.WaitingCount(), 0);
}

}  // namespace
}  // namespace karvo
