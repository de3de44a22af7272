#pragma once
// A manager on the null surface with every question answered by a field and every report
// recorded, and a one-frame tick as the floor's depth pass gives it.
#include <vector>

#include "FloorTestSupport.h"
#include "floor/Manager.h"

namespace karvo::test {

struct TSpotReport {
  TSpotKind Kind;
  int SpotIdx, ModelIdx;
  friend bool operator==(const TSpotReport&, const TSpotReport&) = default;
};

struct ManagerFixture {
  explicit ManagerFixture(int city = 1, TPointReal home = {400, 300}) {
    m.OmgImgList = &surface.Images;
    m.SetCityIdx(city);
    m.SetHome(home);
    m.Reset();
    m.OnWalkingDestReached = [this](TManager&, TSpotKind k, int s, int model) {
      reached.push_back({k, s, model});
    };
    m.OnActivatingSpot = [this](TManager&, TSpotKind k, int s, int model) {
      activated.push_back({k, s, model});
    };
    m.OnAccompanyItemReturn = [this](TManager&, TAccompanyItem item) { returned.push_back(item); };
    m.OnDraggingAnyModelOrSouvenirQuestion = [this](TManager&, bool& answer) {
      answer = dragging;
      ++draggingAsked;
    };
    m.OnModelWantsMiniGameQuestion = [this](TManager&, int, bool& answer) { answer = wantsMiniGame; };
    m.OnModelWantsAccompanyItemQuestion = [this](TManager&, int, bool& answer) { answer = wantsItem; };
    m.OnRefillTableDrinkQuestion = [this](TManager&, bool& answer) { answer = drinkTableEmpty; };
    m.OnActivatingDirQuestion = [this](TManager&, TSpotKind, TManagerActionDir& dir) { dir = souvenirDir; };
    m.OnActionAnimFinished = [this](TManager& mgr) {
      ++actionFinished;
      mgr.HoldWalking = false;
    };
  }

  void Tick() {
    m.NewFrame();
    m.DrawAtLine(m.DepthLine());
  }
  // Ticks until she has nothing left to do; the number of frames it took.
  int RunUntilIdle(int limit = 3000) {
    int frames = 0;
    while (frames < limit && !(m.Tasks().Empty() && m.Pose() == mpStandby)) {
      Tick();
      ++frames;
    }
    return frames;
  }

  TFloorSurface surface;
  TManager m;
  std::vector<TSpotReport> reached, activated;
  std::vector<TAccompanyItem> returned;
  bool dragging = false, wantsMiniGame = false, wantsItem = false, drinkTableEmpty = false;
  int draggingAsked = 0;
  TManagerActionDir souvenirDir = adBack;
  int actionFinished = 0;
};

}  // namespace karvo::test
