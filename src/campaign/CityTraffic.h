#pragma once
// TCityTraffic: the cars of the city map. Every few seconds a car drives one of the city's
// streets from one edge of the map to another; a car sent to a boutique drives the street of
// that boutique's stop, stands there while its shoppers get out (if the queue has room for
// them) and drives on. The streets and stops come from the city's decoration table; a stop that
// is not on a street sends no car.
#include <array>
#include <cstdint>
#include <functional>

#include "common/CityMapDecor.h"

namespace karvo {

class TOmegaImageList;

class TCityTraffic {
 public:
  static constexpr int kMaxCars = 10;
  static constexpr int kCarPictures = 5;  // "CityCar1".."CityCar5"

  TOmegaImageList* OmgImgList = nullptr;
  double MoveSpeed = 2.0;                  // pixels per frame
  int DroppingTime = 1000;                 // ms a car stands at a boutique
  int DropAtInterval = 650;                // ms after stopping, the shoppers get out
  int NewCarMin = 3000, NewCarMax = 4500;  // ms between two passing cars

  // A car stands at the boutique and lets its shoppers out: the answer tells whether the queue
  // was too full to take any.
  std::function<void(int slot, bool& boutiqueFull)> OnCarDropping;

  void SetCity(int city);
  // Streets and stops other than the city's own (nullptr: the city's); they must outlive the
  // traffic.
  void SetDecor(const TCityMapDecor* decor);
  // No car on the streets.
  void Reset();
  // Sends a car to stop at the boutique; false when no car can go (no stop, every car out).
  bool SendCar(int slot);

  // Moves every car one frame and draws the passing ones (under the boutiques).
  void Draw();
  // Draws the cars bound for a boutique (over the boutiques, so they stand before the door).
  void DrawFront();

  int ActiveCars() const;
  int CarsBoundFor(int slot) const;

 private:
  struct TCar {
    bool Active = false;
    int Route = 0;
    int Segment = 0;  // driving from point Segment to Segment + 1
    double X = 0, Y = 0;
    int Direction = 0;  // 0 right, 1 down, 2 left, 3 up: the picture's frame
    int Picture = 0;    // 0..4
    int Slot = 0;       // the boutique it is bound for, 0 none
    int StopPoint = -1;
    bool Standing = false;
    bool Asked = false;
    int Timer = 0;
  };
  bool Launch(int route, int slot, int stopPoint);
  void Move(TCar& car);
  void DrawCar(const TCar& car);
  static int DirectionOf(double dx, double dy);

  const TCityMapDecor& Decor() const { return Decor_ ? *Decor_ : CityMapDecor(City_); }

  int City_ = 1;
  const TCityMapDecor* Decor_ = nullptr;
  std::array<TCar, kMaxCars> Cars_{};
  int NewCarTimer_ = 0, NewCarInterval_ = 1200;
  int64_t Ticks_ = 0;  // frames drawn: the clock of the cars' own frames
};

}  // namespace karvo
