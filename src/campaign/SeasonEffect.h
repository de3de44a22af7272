#pragma once
// TSeasonEffect: the season over the city map. Spring: two slow light rays from the top right
// corner; summer: nothing; autumn: leaves drifting along the leaf paths; winter: falling snow.
// The season follows the level the map is showing (levels 1-3 spring, 4-5 summer, 6-7 autumn,
// 8-10 winter, in every city), and the background picture follows with it (season number 1 for
// spring and summer, 2 for autumn, 3 for winter).
//
// Reset starts the screen full: the oscillators restart, every leaf and flake goes, then the
// leaves run 200 frames and the flakes 130 frames without being drawn. Each Draw advances the
// season's own part by one frame.
#include <array>
#include <cstdint>

#include "common/ValueUpDown.h"

namespace karvo {

class TOmegaImageList;
class TLeafPaths;

enum TSeasonType : uint8_t { ssSpring, ssSummer, ssAutumn, ssWinter };

// The season of a level (held to 1..10).
TSeasonType SeasonOfLevel(int level);
// The background's season number: 1 spring and summer, 2 autumn, 3 winter.
int SeasonNumber(TSeasonType season);

class TSeasonEffect {
 public:
  static constexpr int kMaxLeaves = 10, kMaxFlakes = 70;
  static constexpr int kLeafPathsUsed = 5;
  static constexpr int kLeafWarmup = 200, kFlakeWarmup = 130;

  TOmegaImageList* OmgImgList = nullptr;
  const TLeafPaths* Leaves = nullptr;  // no paths: no leaves
  TSeasonType SeasonType = ssSpring;
  int LeavesYAdj = -20;

  void SetForLevel(int level) { SeasonType = SeasonOfLevel(level); }
  int SeasonNumber() const { return karvo::SeasonNumber(SeasonType); }
  void Reset();
  void Draw();

  int LeafCount() const;
  int FlakeCount() const;

 private:
  struct TLeaf {
    bool Active = false;
    int Frame = 0;
    double Scale = 1, Angle = 0, Spin = 0;
    int Path = 1, Point = 1;
  };
  struct TFlake {
    bool Active = false;
    double X = 0, Y = 0, VX = 0, VY = 0;
    double Scale = 1, Angle = 0, Spin = 0;
  };
  struct TRay {
    TValueUpDown Angle, Alpha;
  };

  void AdvanceLeaves(bool draw);
  void AdvanceFlakes(bool draw);
  void DrawRays();

  std::array<TLeaf, kMaxLeaves> Leaves_{};
  std::array<TFlake, kMaxFlakes> Flakes_{};
  std::array<TRay, 2> Rays_{};
  bool RaysSet_ = false;
};

}  // namespace karvo
