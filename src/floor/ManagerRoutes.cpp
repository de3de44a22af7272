/*
 * Looks up a city's route table and tells which of its zones a kind of spot lies in, which
 * together let the manager plan a walk.
 */
#include "floor/ManagerRoutes.h"

namespace karvo {

const TCityRoutes& CityRoutes(int cityIdx) {
  if (cityIdx < 1 || cityIdx > 6) cityIdx = 1;
  return kCityRoutes[cityIdx - 1];
}

int ZoneOfKind(const TCityRoutes& city, TSpotKind kind) {
  switch (kind) {
    case skChair:
    case skTableDrink:
    case skTableMagazine:
      return city.ChairZone;
    case skVase:
      return city.VaseZone;
    case skFlower:
      return city.FlowerZone;
    case skAccessories:
      return city.AccessoriesZone;
    case skQueue:
      return city.CashRegisterZone;
    case skTableSouvenir:
      return city.SouvenirZone;
    default:
      // Zones count from 1, so 0 is free to mean none.
      return 0;
  }
}

}  // namespace karvo
