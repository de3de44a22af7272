#pragma once
// The fixed numbers of the city map's business: where each city's five boutiques stand and
// everything placed around them (logos, pop-ups, sales counters, the queue at the door, the cash
// pop-ups, the building sites), the shoppers each slot draws and what they spend.
//
// Cities are 1..6 and slots 1..5; a number out of range is held to the nearest valid one.
// Slots 1, 3 and 5 are the player's chain, 2 and 4 the rival's; the player can buy 3 and 5.
#include <array>
#include <cstdint>
#include <string_view>

#include "campaign/CampaignRules.h"

namespace karvo {

inline constexpr int kSalesCities = 6;
inline constexpr int kBoutiqueSlots = 5;
inline constexpr int kMaxQueuePlaces = 9;

struct TSalesPoint {
  int X = 0, Y = 0;
};

struct TSalesRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Contains(int x, int y) const {
    return Width > 0 && x >= Left && x < Left + Width && y >= Top && y < Top + Height;
  }
};

// Where one boutique of one city stands and what it costs.
struct TBoutiqueSlotData {
  TSalesPoint PicturePos;  // top-left of "Shop_<Country>_<slot>"
  TSalesPoint LogoPos;     // top-left of the chain's logo
  double LogoScale = 1;
  TSalesPoint PopInfoPos;  // price and status pop-ups (slots 3..5)
  int Price = 0;           // slots 3 and 5 only
  TSalesRect HoverRect;    // slots 3 and 5 only
  TSalesPoint ScorePos;    // the star, the "sales" label and the counter stand around it
  TSalesPoint DoorPos;     // queue place 1
  TSalesPoint QueueStep;   // from one queue place to the next one nearer the door
  TSalesPoint BuyPopPos;   // the last purchase's pop-up
  TSalesPoint CashPos;     // the cash pop-ups rise from CashPos + (0, -7)
};

const TBoutiqueSlotData& BoutiqueSlot(int city, int slot);
// The building site of the player's slots 3 and 5 and the rival's slot 4 (slots 1, 2: (0, 0)).
TSalesPoint ConstructionSite(int city, int slot);

inline constexpr bool IsPlayersSlot(int slot) { return slot == 1 || slot == 3 || slot == 5; }
inline constexpr bool IsBuyableSlot(int slot) { return slot == 3 || slot == 5; }
inline constexpr TRivalBarKind SideOfSlot(int slot) { return IsPlayersSlot(slot) ? rbJasmine : rbRival; }

// The country word of a city's shop pictures: US, France, Netherlands, Denmark, Japan, NewZealand.
std::string_view CountryWord(int city);

enum TShopperClass : uint8_t { scClassA, scClassB, scClassC };

// Who queues at a slot, the same in every city.
struct TShopperSlotSettings {
  TShopperClass Class = scClassA;
  int QueuePlaces = 4;
  int WaveSize = 5;
  int WalkInMin = 1500, WalkInMax = 2250;  // ms between two shoppers walking in
  int WaitMin = 1250, WaitMax = 2500;      // ms the first in the queue waits at the door
};
const TShopperSlotSettings& ShopperSettings(int slot);

// The kinds a class draws from (1..17) and what a kind spends.
int FirstKindOf(TShopperClass c);
int LastKindOf(TShopperClass c);
int RandomKindOf(TShopperClass c);
int AmountOfKind(int kind);

// The chance in one that a car brings shoppers to a slot when its car timer runs out.
int CarChanceOneIn(int city, int slot);

// A random multiple of `step` above `min`, not past `max`: min, min + step, ... Equal odds for
// each; `min` when the range is empty or the step is not positive.
int RandomInSteps(int min, int max, int step);

}  // namespace karvo
