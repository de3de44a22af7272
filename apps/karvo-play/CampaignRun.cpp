/*
 * Turns what the game shows tick by tick into one JSON line per finished day. Observe first
 * compares the shop's levels at the start and end of a visit to list the purchases, then follows
 * the day from its running phase to its outcome and writes the line once the floor scene has been
 * left. The purchases wait in Bought_ until that line is written, so Observe must see every tick
 * in order, shop visits included.
 */
#include "CampaignRun.h"

#include <nlohmann/json.hpp>

#include "floor/MainGameScene.h"
#include "shell/FormMain.h"
#include "shell/UpgradeShopScene.h"
#include "shop/UpgradeShop.h"

namespace karvo {

std::string ShopItemName(int item) {
  static constexpr const char* kKindNames[kUpgradeKindCount + 1] = {"",
                                                                    "entry",
                                                                    "chair",
                                                                    "vaseStation",
                                                                    "flowerStation",
                                                                    "accessoriesStation",
                                                                    "drinkDispenser",
                                                                    "magazineTable",
                                                                    "souvenirTable",
                                                                    "fragranceSpray",
                                                                    "jazzRadio",
                                                                    "bouquetRain",
                                                                    "butterflyCage",
                                                                    "officeBoy",
                                                                    "vaseAssistant",
                                                                    "flowerAssistant",
                                                                    "accessoriesAssistant",
                                                                    "gardener",
                                                                    "manager",
                                                                    "lcdTv"};
  if (item < 1 || item > kUpgradeItemCount) return "";
  const TUpgradeShop shop;
  const TUpgradeItemView v = shop.ItemView(item);
  const int kind = static_cast<int>(v.Kind);
  if (kind < 1 || kind > kUpgradeKindCount) return "";
  std::string name = kKindNames[kind];
  // Relies on the enum order: kinds up to ukAccessoriesStation get their number appended, as in
  // "chair2", and later ones keep the bare name.
  if (kind <= static_cast<int>(ukAccessoriesStation)) name += std::to_string(v.NumberInKind);
  return name;
}

// Binary mode keeps each line end a single '\n' on Windows too. A file that cannot be opened does
// not throw here; it shows in Good().
TCampaignRun::TCampaignRun(const std::filesystem::path& file, uint64_t seed)
    : Out_(file, std::ios::binary | std::ios::trunc), Seed_(seed) {}

TCampaignRun::TEvent TCampaignRun::Observe(const TFormMain& form, int64_t tick) {
  const TGameSceneValue scene = form.Scene();
  const TUpgradeShopScene* shop = form.UpgradeShopScene();
  // The buy window counts as part of the visit, so opening it does not take a new snapshot and
  // lose earlier purchases.
  const bool inShop = shop != nullptr && (scene == gsUpgradeShop || scene == gsUpgradeShopBuyWindow);
  if (inShop && !InShop_) {
    ShopBefore_ = shop->Shop.SaveLevels();
    Bought_.clear();
  } else if (!inShop && InShop_ && shop != nullptr) {
    // Each level gained becomes its own entry: an item going from level 1 to 3 adds ":2" and ":3".
    const auto after = shop->Shop.SaveLevels();
    for (int item = 1; item <= kUpgradeItemCount; ++item)
      for (int level = ShopBefore_[static_cast<size_t>(item - 1)] + 1;
           level <= after[static_cast<size_t>(item - 1)]; ++level)
        Bought_.push_back(ShopItemName(item) + ":" + std::to_string(level));
  }
  InShop_ = inShop;

  const TMainGameScene* floor = form.Floor();
  if (floor == nullptr) return ceNone;
  const TLevelOutcome outcome = floor->Day.Outcome();
  if (!DayOn_) {
    // Requiring no outcome yet keeps a floor whose day is already decided from starting another
    // one.
    if (scene != gsMainGame || outcome != loNone || floor->Day.Phase() != dpRunning) return ceNone;
    DayOn_ = true;
    DayStart_ = tick;
    Decided_ = -1;
    ++DaysStarted_;
    return ceDayStarted;
  }
  if (outcome == loNone) return ceNone;
  // Only the first tick with an outcome is kept, so the wait for the next scene is not counted:
  // started at 100, decided at 2100 and written at 2160 gives 2000 ticks.
  if (Decided_ < 0) Decided_ = tick;
  if (scene == gsMainGame || form.Transition().Running()) return ceNone;

  const bool won = outcome == loWon;
  const char* medal = !won ? "none" : floor->ProgressBar.ExpertReached() ? "expert" : "normal";
  // ordered_json keeps the fields in the order written here; plain json would sort them by name.
  nlohmann::ordered_json line = {{"city", floor->CityIdx},
                                 {"level", floor->LevelIdx},
                                 {"seed", Seed_},
                                 {"money", floor->Money()},
                                 {"normalGoal", floor->ProgressBar.NormalGoal()},
                                 {"expertGoal", floor->ProgressBar.ExpertGoal()},
                                 {"result", won ? "won" : "lost"},
                                 {"medal", medal},
                                 {"served", floor->Served},
                                 {"lost", floor->Lost},
                                 {"tokensEarned", won ? floor->Day.BonusTokens() : 0},
                                 {"tokens", shop ? shop->Shop.Tokens() : 0},
                                 {"bought", Bought_},
                                 {"ticks", Decided_ - DayStart_}};
  Out_ << line.dump() << '\n';
  // Flushed per day, so finished days are not left in the stream's buffer if the run stops early.
  Out_.flush();
  // Emptied so that a replay, which skips the shop, reports no purchases.
  Bought_.clear();
  DayOn_ = false;
  ++DaysRecorded_;
  return ceDayRecorded;
}

}  // namespace karvo
