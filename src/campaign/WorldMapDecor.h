#pragma once
// The world map's moving decoration; none of it takes input or changes the game.
//
// TWorldMapObjects: two transports (a plane over the north, and a ship or a balloon on the
// southern seas) that travel along wide arcs by turning about a point far below them, two
// layers of clouds drifting across the top half a sweep apart, and the title sign swaying
// gently about a point far to its left. Which transports travel is picked at random each time
// the map is entered; each then comes to rest at its target angle.
//
// TWorldMapWaves: 39 small waves over the seas, each with its own frame, mirror and four
// random oscillators (angle, width, height, alpha), so that no two breathe alike.
//
// TNewCityPlop: the pop of a city that has just opened, a ring of dust thrown up over it with
// the "newcountry" sound.
//
// Each Draw advances the animation by one frame and draws it.
#include <array>

#include "common/ValueUpDown.h"
#include "effects/DustPuff.h"
#include "render/OmegaImageList.h"
#include "ui/Point.h"

namespace karvo {

class TWorldMapObjects {
 public:
  // One way a transport travels.
  struct TTransportPreset {
    int Frame = 0;
    TPoint Point;
    double StartAngle = 0, TargetAngle = 0, Step = 0;
    float CentreX = 0, CentreY = 0;  // relative to the frame size
  };
  // Two presets for each of the two slots.
  static const std::array<std::array<TTransportPreset, 2>, 2> kTransports;
  static constexpr double kCloudStep = 0.02;    // degrees per frame
  static constexpr double kCloudSweep = 23.25;  // from +sweep down to -sweep, then back

  TWorldMapObjects();

  TOmegaImageList* OmgImgList = nullptr;

  // A new random pair of transports, each back at its start angle.
  void PickTransports();
  void Draw();

  const TTransportPreset& Transport(int slot) const { return *Transports_[slot & 1].Preset; }
  double TransportAngle(int slot) const { return Transports_[slot & 1].Angle; }
  double CloudAngle(int layer) const { return CloudAngles_[layer & 1]; }
  double TitleAngle() const { return 1.2 * Title_.Value; }

 private:
  struct TTransport {
    const TTransportPreset* Preset = nullptr;
    double Angle = 0;
  };
  std::array<TTransport, 2> Transports_{};
  std::array<double, 2> CloudAngles_{0, kCloudSweep};
  TValueUpDown Title_;
};

class TWorldMapWaves {
 public:
  static constexpr int kWaveCount = 39;
  // Where the waves ride, before the map's scale of 1.28.
  static const std::array<TPoint, kWaveCount> kBasePoints;
  static constexpr double kScale = 1.28;

  struct TWave {
    TPoint Pos;
    int Frame = 0;
    bool Mirrored = false;
    TValueUpDown Angle, ScaleX, ScaleY, Alpha;
  };

  // The waves' parameters come from the game's random generator.
  TWorldMapWaves();

  TOmegaImageList* OmgImgList = nullptr;

  void Draw();
  const TWave& Wave(int idx) const { return Waves_[static_cast<size_t>(idx)]; }

 private:
  std::array<TWave, kWaveCount> Waves_{};
};

class TNewCityPlop {
 public:
  static constexpr int kPuffs = 16;
  static constexpr int kGlowTicks = 18;

  TOmegaImageList* OmgImgList = nullptr;

  // Throws the ring of dust and the flash at `at` now, with the sound.
  void Play(TPoint at);
  // Nothing shows or is pending.
  void Reset();
  void Draw();
  bool Active() const;

 private:
  std::array<TDustPuff, kPuffs> Puffs_{};
  TPoint GlowAt_;
  int GlowTick_ = kGlowTicks;  // kGlowTicks: no flash
};

}  // namespace karvo
