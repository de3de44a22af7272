#pragma once
// A customer on the null surface with the floor's answers scripted: which stations are busy,
// whether the exit queue has a free slot, and a log of every event she fires.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorTestSupport.h"
#include "common/Random.h"
#include "floor/Model.h"

namespace karvo::test {

class ModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RandomSeed(20261218);
    for (int k = 1; k <= kModelKindCount; ++k) {
      const std::string n = std::to_string(k);
      Surface.Images.AddBySize("CustBody" + n, 70 * 4, 175, 4, 1);
      Surface.Images.AddBySize("CustHead" + n, 70 * 4, 175, 4, 1);
    }
    Surface.Images.AddBySize("RequestBalloon", 52 * 6, 48 * 2, 6, 2);
    Surface.Images.AddBySize("RequestIcons", 24 * 13, 24, 13, 1);
    Surface.Images.AddBySize("ModelHeart", 12 * 3, 12, 3, 1);
    Surface.Images.AddBySize("BrokenHeart_Red", 24, 24 * 8, 1, 8);
    Surface.Images.AddBySize("BrokenHeart_Blue", 24, 24 * 8, 1, 8);
    Surface.Images.AddBySize("ByeByeSign", 120, 44);
    Surface.Images.AddBySize("DrinkContent", 14, 20);

    M.OmgImgList = &Surface.Images;
    M.Tag = 7;
    // Every kind wants every station, and with no drinks or magazines bought she goes
    // straight to her first station: the tests that want a chair switch them on.
    for (int k = 1; k <= kModelKindCount; ++k) M.KindTableEntry(k).AccessoriesChance = 10;
    M.DrinksAvailable = false;
    M.MagazinesAvailable = false;
    Level.PatienceWeights.fill(0);
    Level.ModelKindWeights.fill(0);

    auto busy = [this](TModel&, int& used, bool& allUsed) {
      used = StationsBusy ? 1 : 0;
      allUsed = StationsBusy;
    };
    M.OnVaseSpotsUseQuestion = busy;
    M.OnFlowerSpotsUseQuestion = busy;
    M.OnAccessoriesSpotsUseQuestion = busy;
    M.OnGetAndBookFreeExitQueueSlot = [this](TModel&, int idx, TPointReal& slot) {
      EXPECT_EQ(idx, 7);
      if (QueueFree) slot = QueueSlot;
    };
    auto log = [this](const char* name) { return [this, name](TModel&) { Log.push_back(name); }; };
    M.OnPick = log("Pick");
    M.OnRelease = log("Release");
    M.OnSpotChange = log("SpotChange");
    M.OnManagerRequest = log("ManagerRequest");
    M.OnWantDrink = log("WantDrink");
    M.OnWantMagazine = log("WantMagazine");
    M.OnFinishedDrinking = log("FinishedDrinking");
    M.OnFinishedMagazine = log("FinishedMagazine");
    M.OnBookExitQueue = log("BookExitQueue");
    M.OnSpotChangedToExitQueue = log("SpotChangedToExitQueue");
    M.OnStartStaging = log("StartStaging");
    M.OnFullyStaging = log("FullyStaging");
    M.OnStagingAboutToFinish = log("StagingAboutToFinish");
    M.OnStagingFinished = [this](TModel& m) {
      Log.push_back("StagingFinished");
      m.Reset();  // as the scene does
    };
    M.OnFired = log("Fired");
    M.OnOneHeartDec = [this](TModel&, int, int) { Log.push_back("HeartDec"); };
    M.OnOneHeartInc = [this](TModel&, int, int) { Log.push_back("HeartInc"); };
    M.OnWalkDustUpdate = [this](TModel&, int, int) { ++DustUpdates; };
  }

  void Arrive() { M.Arrive(EntryPos, Level); }

  // One painted frame: her line in the floor pass, or the staging pass.
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) {
      if (M.IsStaging()) {
        M.DrawAtLine(0, 1);
      } else {
        M.DrawAtLine(M.DepthLine(), 0);
      }
    }
  }

  void SeatAtStation(TSpotKind kind) { M.SeatAt(kind, StationPos, {280, 380, 430, 520}, mbSitting); }

  bool Logged(const std::string& name) const {
    for (const std::string& s : Log)
      if (s == name) return true;
    return false;
  }

  TFloorSurface Surface;
  TModel M;
  TLevelRec Level;
  bool StationsBusy = false;
  bool QueueFree = true;
  TPointReal EntryPos{100, 200};
  TPointReal StationPos{300, 400};
  TPointReal QueueSlot{700, 150};
  std::vector<std::string> Log;
  int DustUpdates = 0;
};

}  // namespace karvo::test
