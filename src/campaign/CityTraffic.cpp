/*
 * Moves a fixed pool of cars along the point lists of the city's streets. Draw is the clock: it
 * launches a passing car when its timer runs out, moves every active car and paints those without
 * a boutique, and DrawFront then paints the others without moving them. Passing and sent cars
 * share Launch and Move; a Slot above 0 is what makes a car stop, ask OnCarDropping and be painted
 * in front. A car that reaches its street's last point frees its place in the pool.
 */
#include "campaign/CityTraffic.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "campaign/SalesTables.h"
#include "common/CityMapDecor.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "render/OmegaImageList.h"

namespace karvo {
namespace {

constexpr std::string_view kCarNames[TCityTraffic::kCarPictures] = {"CityCar1", "CityCar2", "CityCar3",
                                                                    "CityCar4", "CityCar5"};

}  // namespace

void TCityTraffic::SetCity(int city) {
  City_ = std::clamp(city, 1, 6);
  Reset();
}

void TCityTraffic::SetDecor(const TCityMapDecor* decor) {
  // Only the pointer is kept. The cars hold route and point numbers of the previous table, so the
  // streets are emptied with the change.
  Decor_ = decor;
  Reset();
}

void TCityTraffic::Reset() {
  Cars_.fill(TCar{});
  NewCarTimer_ = 0;
  NewCarInterval_ = 1200;  // the first car soon after the map shows
}

// The longer axis decides, with y growing downwards: (3, -5) gives 3, up. A tie counts as
// sideways, and no movement at all gives 0, right.
int TCityTraffic::DirectionOf(double dx, double dy) {
  if (std::fabs(dx) >= std::fabs(dy)) return dx >= 0 ? 0 : 2;
  return dy > 0 ? 1 : 3;
}

bool TCityTraffic::Launch(int route, int slot, int stopPoint) {
  const auto routes = Decor().Routes;
  // At least two points are needed, because the first heading is taken from point 0 to point 1.
  if (route < 0 || route >= static_cast<int>(routes.size()) ||
      routes[static_cast<size_t>(route)].Points.size() < 2)
    return false;
  for (TCar& car : Cars_) {
    if (car.Active) continue;
    const auto pts = routes[static_cast<size_t>(route)].Points;
    car = {};
    car.Active = true;
    car.Route = route;
    car.Segment = 0;
    car.X = pts[0].X;
    car.Y = pts[0].Y;
    car.Direction = DirectionOf(pts[1].X - pts[0].X, pts[1].Y - pts[0].Y);
    car.Picture = Random(kCarPictures);
    car.Slot = slot;
    car.StopPoint = stopPoint;
    return true;
  }
  return false;
}

bool TCityTraffic::SendCar(int slot) {
  if (slot < 1 || slot > kBoutiqueSlots) return false;
  const TCityMapDecor& decor = Decor();
  const TCarStop stop = decor.CarStops[static_cast<size_t>(slot - 1)];
  if (stop.Route >= decor.Routes.size()) return false;
  const size_t points = decor.Routes[stop.Route].Points.size();
  // The ends of a street lie off the map: a stop there is no stop.
  if (stop.Point < 1 || static_cast<size_t>(stop.Point) + 1 >= points) return false;
  return Launch(stop.Route, slot, stop.Point);
}

void TCityTraffic::Move(TCar& car) {
  const auto routes = Decor().Routes;
  if (car.Route >= static_cast<int>(routes.size())) {
    car.Active = false;
    return;
  }
  const auto pts = routes[static_cast<size_t>(car.Route)].Points;
  if (car.Standing) {
    car.Timer += kFrameStepMs;
    // Asked keeps the question to one per stop. With the default times it comes at 650 ms; a full
    // queue lifts the timer to DroppingTime, so the car is released in this same call instead of
    // at 1000 ms.
    if (!car.Asked && car.Timer >= DropAtInterval) {
      car.Asked = true;
      bool full = false;
      if (OnCarDropping) OnCarDropping(car.Slot, full);
      if (full) car.Timer = DroppingTime;
    }
    if (car.Timer >= DroppingTime) {
      car.Standing = false;
      car.Slot = 0;  // on its way again like any passing car
      car.StopPoint = -1;
    }
    return;
  }
  // The frame's distance is spent across corners. With 2 pixels to go and the next point 0.5 away,
  // the car lands on that point and drives the remaining 1.5 along the next segment, so its speed
  // stays even.
  double step = MoveSpeed;
  while (step > 0 && car.Active) {
    if (car.Segment + 1 >= static_cast<int>(pts.size())) {
      car.Active = false;  // off the map
      break;
    }
    const TDecorPoint to = pts[static_cast<size_t>(car.Segment + 1)];
    const double dx = to.X - car.X, dy = to.Y - car.Y;
    const double dist = std::hypot(dx, dy);
    if (dist > step) {
      car.X += dx / dist * step;
      car.Y += dy / dist * step;
      car.Direction = DirectionOf(dx, dy);
      break;
    }
    car.X = to.X;
    car.Y = to.Y;
    step -= dist;
    ++car.Segment;
    if (car.Slot > 0 && car.Segment == car.StopPoint) {
      car.Standing = true;
      car.Timer = 0;
      break;
    }
  }
}

void TCityTraffic::DrawCar(const TCar& car) {
  if (!OmgImgList) return;
  TImageListItem* item = OmgImgList->Find(kCarNames[car.Picture]);
  if (!item) return;
  // A row of the sheet per heading (right, down, left, up); along it the frames of a car on the
  // move, which stand still while it drops its shoppers.
  const int columns = std::max(item->Columns, 1);
  // The frame changes every third tick, and the picture number shifts the cycle so that different
  // cars don't run in step. With 4 columns, tick 30 and picture 3, (10 + 3) % 4 is 1; heading
  // left, that draws frame 2 * 4 + 1 = 9.
  const int step = car.Standing ? 0 : static_cast<int>((Ticks_ / 3 + car.Picture) % columns);
  OmgImgList->Draw(item, RoundHalfEven(car.X - item->TileWidth / 2.0),
                   RoundHalfEven(car.Y - item->TileHeight / 2.0), car.Direction * columns + step);
}

void TCityTraffic::Draw() {
  ++Ticks_;
  if (AdvanceTimer(NewCarTimer_, NewCarInterval_)) {
    NewCarTimer_ = 0;
    NewCarInterval_ = RandomInSteps(NewCarMin, NewCarMax, 250);
    const int routes = static_cast<int>(Decor().Routes.size());
    if (routes > 0) Launch(Random(routes), 0, -1);
  }
  for (TCar& car : Cars_) {
    if (!car.Active) continue;
    Move(car);
    // Active is checked again because Move may just have taken the car off the map.
    if (car.Active && car.Slot == 0) DrawCar(car);
  }
}

void TCityTraffic::DrawFront() {
  for (const TCar& car : Cars_)
    if (car.Active && car.Slot > 0) DrawCar(car);
}

int TCityTraffic::ActiveCars() const {
  int n = 0;
  for (const TCar& c : Cars_) n += c.Active ? 1 : 0;
  return n;
}

// A car counts until it drives on from its stop, where its Slot goes back to 0. Asking for slot 0
// therefore counts the passing cars.
int TCityTraffic::CarsBoundFor(int slot) const {
  int n = 0;
  for (const TCar& c : Cars_) n += (c.Active && c.Slot == slot) ? 1 : 0;
  return n;
}

}  // namespace karvo
