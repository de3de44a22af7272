/*
 * Leads from the chosen level to the running day, pausing at the shop and the new-customer window
 * until ShopLeft or NewModelInfoClosed resumes it.
 */
#include "rules/LevelStart.h"

namespace karvo {

void TLevelStart::Begin(int city, int level) {
  City_ = city;
  Level_ = level;
  if (Levels) {
    Levels->CityIdx = static_cast<uint8_t>(city);
    Levels->LevelPrepared = false;
  }
  // The very first day of the campaign has nothing to buy for yet.
  if ((city == 1 && level == 1) || !OnOpenShop) {
    AfterShop();
    return;
  }
  OnOpenShop();
}

void TLevelStart::ShopLeft() { AfterShop(); }

void TLevelStart::AfterShop() {
  const uint8_t kind = Levels ? Levels->Level(City_, Level_).NewModelKind : 0;
  if (kind == 0 || !OnShowNewModelInfo) {
    EnterFloor();
    return;
  }
  PrepareOnce();
  OnShowNewModelInfo(kind);
}

void TLevelStart::NewModelInfoClosed() { EnterFloor(); }

void TLevelStart::EnterFloor() {
  if (OnEnterMainGame) OnEnterMainGame();
  // Skipped if the window's path already prepared the level; it must precede StartDay because
  // PrepareLevel returns the day to dpIdle.
  PrepareOnce();
  if (Day) Day->StartDay();
}

void TLevelStart::PrepareOnce() {
  // Without Levels no flag is kept, but the kind is then 0, so only EnterFloor gets here.
  if (Levels && Levels->LevelPrepared) return;
  if (OnPrepareFloor) OnPrepareFloor();
  if (Day) Day->PrepareLevel(City_, Level_, Levels ? Levels->Level(City_, Level_) : TLevelRec{});
  if (Levels) Levels->LevelPrepared = true;
}

}  // namespace karvo
