#pragma once
// The record of a campaign run: one line of JSON per finished day in OUT/days.jsonl, written as
// soon as the day's result (the result window or the replay question) has taken over the floor,
// replays included. Fields, in this order:
//   city, level      the day played (1..6, 1..10)
//   seed             the run's --seed
//   money            the day's money
//   normalGoal, expertGoal   the level's goals
//   result           "won" or "lost"
//   medal            "expert" (won with the expert goal), "normal" (won), "none" (lost)
//   served, lost     customers served and customers who walked out
//   tokensEarned     the day's bonus tokens (0 on a lost day)
//   tokens           the purse after the bonus
//   bought           what the shop visit before the day bought, in item order, each as
//                    "<item>:<level bought>": chair1..chair4, vaseStation1..3, flowerStation1..3,
//                    accessoriesStation1..2, drinkDispenser, magazineTable, souvenirTable,
//                    fragranceSpray, jazzRadio, bouquetRain, butterflyCage, officeBoy,
//                    vaseAssistant, flowerAssistant, accessoriesAssistant, gardener, manager,
//                    lcdTv (two levels bought in one visit give two entries); [] for a replay,
//                    which starts without the shop
//   ticks            the working day's ticks of 30 ms, from "GO!" to the day's decision
// The shop's free items are not purchases and are not listed.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace karvo {

class TFormMain;

// The stable name of shop item 1..30 ("chair2", "jazzRadio"); "" for any other number.
std::string ShopItemName(int item);

class TCampaignRun {
 public:
  enum TEvent { ceNone, ceDayStarted, ceDayRecorded };

  // Writes `file` afresh.
  TCampaignRun(const std::filesystem::path& file, uint64_t seed);

  // Looks at the game once per tick, after the tick's input.
  TEvent Observe(const TFormMain& form, int64_t tick);

  int DaysStarted() const { return DaysStarted_; }
  int DaysRecorded() const { return DaysRecorded_; }
  bool Good() const { return static_cast<bool>(Out_); }

 private:
  std::ofstream Out_;
  uint64_t Seed_ = 0;
  bool InShop_ = false;
  std::array<uint8_t, 30> ShopBefore_{};
  std::vector<std::string> Bought_;
  bool DayOn_ = false;
  int64_t DayStart_ = 0, Decided_ = -1;
  int DaysStarted_ = 0, DaysRecorded_ = 0;
};

}  // namespace karvo
