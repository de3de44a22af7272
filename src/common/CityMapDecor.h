#pragma once
// Where the moving decoration of each city map goes: the streets the city's cars drive along,
// where a car stops to drop shoppers at each boutique, and where the city's own animated
// effects stand. The city map pictures are drawn around these same numbers (tools/artgen), so a
// car never drives over a roof and a fountain stands in its square.
//
// Cities are 1..6 and boutique slots 1..5; positions are pixels of the 1024 x 768 city map.
// A route runs from off screen to off screen; a car follows it point to point.
#include <array>
#include <cstdint>
#include <span>

namespace karvo {

struct TDecorPoint {
  int16_t X = 0, Y = 0;
};

struct TCityRoute {
  std::span<const TDecorPoint> Points;  // at least two; the first and last lie off screen
};

// Where the car bound for a boutique stops: a point on one of the routes.
struct TCarStop {
  uint8_t Route = 0;   // index into Routes
  uint8_t Point = 0;   // the car stops when it reaches this point of the route
};

// How an effect moves besides its frames (many of the pictures have a single frame).
enum TEffectMotion : uint8_t {
  emStill,  // its frames in turn, nothing more
  emSpin,   // turns about its centre (a windmill's sails)
  emBob,    // rocks gently on the water
  emPulse,  // its light swells and fades
};

// One animated effect of the city (a fountain, a windmill's sails, a flag, a boat, birds...):
// the picture "City<n>Effect<k>" drawn at Pos with its frames in turn.
struct TCityEffectPlace {
  uint8_t Effect = 1;       // k of the picture name, 1..kCityEffectKinds
  uint8_t Layer = 0;        // 0: under the boutiques; 1: over them; 2: the winter layer
  TDecorPoint Pos;          // top-left of the frame
  uint16_t FrameMs = 120;   // how long each frame shows
  TEffectMotion Motion = emStill;
};

inline constexpr int kCityEffectKinds = 3;

struct TCityMapDecor {
  std::span<const TCityRoute> Routes;
  std::array<TCarStop, 5> CarStops{};  // per boutique slot 1..5
  std::span<const TCityEffectPlace> Effects;
};

// The decoration of city 1..6 (held to the nearest valid city).
const TCityMapDecor& CityMapDecor(int city);

}  // namespace karvo
