// The bot's hand and pace: planned gestures become the form's mouse events tick by tick, and a
// new decision is taken from the picture only once the last gesture is done and the reaction
// time has passed.
#include "Bot.h"

#include <algorithm>
#include <string_view>

#include "floor/MainGameScene.h"
#include "minigames/AccessoriesMiniGame.h"
#include "minigames/FlowerMiniGame.h"
#include "minigames/VaseMiniGame.h"
#include "shell/FormMain.h"
#include "shell/KeyCodes.h"

namespace karvo {

TBot::TBot(uint64_t seed) : State_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

void TBot::SetPace(TBotPace::TKind pace) {
  Pace = pace;
  if (pace == TBotPace::Human) {
    MinThinkTicks = 15;
    MaxThinkTicks = 30;
  }
}

bool TBot::Misread() {
  return Pace == TBotPace::Human && MisreadOneIn > 0 && RandomBetween(1, MisreadOneIn) == 1;
}

void TBot::BeginDay() {
  FirstSeen_ = {};
  Seen_ = {};
  WantSince_ = MinusOnes();
  LossCounted_ = false;
  LastServiceKind_ = skNone;
  ResultShownTick_ = OkClickedTick_ = -1;
  Finished_ = false;
  DotClicked_ = false;
  ShopChoice_ = ShopBuys_ = 0;
  ShopSkipped_ = 0;
  MapSeenTick_ = -1;
}

int64_t TBot::GestureEnd(int64_t tick) const {
  return EventCount_ > 0 ? std::max(tick, Events_[static_cast<size_t>(EventCount_ - 1)].Tick) : tick;
}

int64_t TBot::Travel(int64_t tick, int x, int y) {
  const TPoint from = Pointer_, to{x, y};
  const int steps = TBotPace::TravelTicks(from, to);
  for (int i = 1; i <= steps; ++i) {
    const TPoint p = TBotPace::TravelPoint(from, to, i, steps);
    Push(tick + i - 1, TBotEvent::Move, p.X, p.Y);
  }
  if (steps == 0) Push(tick, TBotEvent::Move, x, y);
  Pointer_ = to;
  return tick + std::max(steps - 1, 0);
}

uint64_t TBot::NextRandom() {
  // splitmix64: the bot's own stream, so thinking never shifts the game's draws.
  uint64_t z = (State_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int TBot::RandomBetween(int lo, int hi) {
  if (hi <= lo) return lo;
  return lo + static_cast<int>(NextRandom() % static_cast<uint64_t>(hi - lo + 1));
}

void TBot::Push(int64_t tick, TBotEvent::TKind kind, int x, int y) {
  if (EventCount_ >= kMaxEvents) return;
  Events_[static_cast<size_t>(EventCount_++)] = {tick, kind, x, y};
}

void TBot::PlanClick(int64_t tick, int x, int y) {
  if (Pace == TBotPace::Human) {
    // The hand first travels there, then presses once it has settled.
    const int64_t at = Travel(EventCount_ > 0 ? std::max(tick, GestureEnd(tick) + 1) : tick, x, y);
    Push(at + 1 + RandomBetween(0, 1), TBotEvent::Down, x, y);
    Push(GestureEnd(tick) + 2 + RandomBetween(0, 2), TBotEvent::Up, x, y);
    ++Actions_;
    return;
  }
  Pointer_ = {x, y};
  Push(tick, TBotEvent::Move, x, y);
  Push(tick + 1, TBotEvent::Down, x, y);
  Push(tick + 2 + RandomBetween(0, 1), TBotEvent::Up, x, y);
  ++Actions_;
}

void TBot::PlanMove(int64_t tick, int x, int y) {
  if (Pace == TBotPace::Human) {
    Travel(EventCount_ > 0 ? std::max(tick, GestureEnd(tick) + 1) : tick, x, y);
    ++Actions_;
    return;
  }
  Pointer_ = {x, y};
  Push(tick, TBotEvent::Move, x, y);
  ++Actions_;
}

void TBot::PlanDrag(int64_t tick, int fromX, int fromY, int toX, int toY) {
  if (Pace == TBotPace::Human) {
    // To her, press, carry her over (a little slower than a free hand), let go.
    const int64_t at = Travel(EventCount_ > 0 ? std::max(tick, GestureEnd(tick) + 1) : tick, fromX, fromY);
    Push(at + 1 + RandomBetween(0, 1), TBotEvent::Down, fromX, fromY);
    const TPoint from{fromX, fromY}, to{toX, toY};
    const int steps = TBotPace::TravelTicks(from, to) * 5 / 4 + 1;
    const int64_t start = GestureEnd(tick) + 1;
    for (int i = 1; i <= steps; ++i) {
      const TPoint p = TBotPace::TravelPoint(from, to, i, steps);
      Push(start + i - 1, TBotEvent::Move, p.X, p.Y);
    }
    Pointer_ = to;
    Push(GestureEnd(tick) + 1 + RandomBetween(0, 1), TBotEvent::Up, toX, toY);
    ++Actions_;
    return;
  }
  Pointer_ = {toX, toY};
  Push(tick, TBotEvent::Move, fromX, fromY);
  Push(tick + 1, TBotEvent::Down, fromX, fromY);
  // The hand carries her over in a few steps, the way a drag shows on screen.
  constexpr int kSteps = 3;
  for (int i = 1; i <= kSteps; ++i)
    Push(tick + 1 + i, TBotEvent::Move, fromX + (toX - fromX) * i / kSteps,
         fromY + (toY - fromY) * i / kSteps);
  Push(tick + 2 + kSteps, TBotEvent::Up, toX, toY);
  ++Actions_;
}

void TBot::PlanKey(int64_t tick, int keyCode, char typed) {
  Push(EventCount_ > 0 ? std::max(tick, GestureEnd(tick) + 1) : tick, TBotEvent::Key, keyCode, typed);
  ++Actions_;
}

void TBot::PlanChar(int64_t tick, char c) {
  Push(EventCount_ > 0 ? std::max(tick, GestureEnd(tick) + 1) : tick, TBotEvent::Char, c, 0);
  ++Actions_;
}

void TBot::Send(TFormMain& form, const TBotEvent& e) const {
  const int sx = e.X + form.Screen().OffsetX;
  switch (e.Kind) {
    case TBotEvent::Key:
      form.FormKeyDown(e.X);
      if (e.Y != 0) form.FormKeyPress(static_cast<char>(e.Y));
      break;
    case TBotEvent::Char:
      form.FormKeyPress(static_cast<char>(e.X));
      break;
    case TBotEvent::Move:
      form.FormMouseMove(sx, e.Y);
      break;
    case TBotEvent::Down:
      form.FormMouseDown(TMouseButton::mbLeft, sx, e.Y);
      break;
    case TBotEvent::Up:
      form.FormMouseUp(TMouseButton::mbLeft, sx, e.Y);
      break;
  }
}

void TBot::BeforeTick(TFormMain& form, int64_t tick) {
  if (Pace == TBotPace::Human && EventNext_ < EventCount_ && form.Scene() != GestureScene_) {
    // Something came over the screen mid-gesture (a window dropped in): the hand stops, and a
    // pressed button is let go where the pointer is.
    bool pressed = false;
    TBotEvent last{};
    for (int i = 0; i < EventNext_; ++i) {
      const TBotEvent& e = Events_[static_cast<size_t>(i)];
      if (e.Kind == TBotEvent::Down) pressed = true;
      if (e.Kind == TBotEvent::Up) pressed = false;
      if (e.Kind <= TBotEvent::Up) last = e;
    }
    if (pressed) Send(form, {tick, TBotEvent::Up, last.X, last.Y});
    Pointer_ = {last.X, last.Y};
    EventNext_ = EventCount_;
  }
  while (EventNext_ < EventCount_ && Events_[static_cast<size_t>(EventNext_)].Tick <= tick)
    Send(form, Events_[static_cast<size_t>(EventNext_++)]);
  if (EventNext_ < EventCount_) return;  // the hand is still busy
  EventCount_ = EventNext_ = 0;
  if (tick < NextDecision_) return;
  Decide(form, tick);
  GestureScene_ = form.Scene();
  if (Pace == TBotPace::Human) {
    // A person reacts once the gesture is done; keys follow each other at typing speed.
    const bool typing = EventCount_ > 0 && Events_[0].Kind >= TBotEvent::Key;
    NextDecision_ =
        GestureEnd(tick) + (typing ? RandomBetween(4, 9) : RandomBetween(MinThinkTicks, MaxThinkTicks));
    return;
  }
  NextDecision_ = tick + RandomBetween(MinThinkTicks, MaxThinkTicks);
}

void TBot::Decide(TFormMain& form, int64_t tick) {
  const TGameSceneValue scene = form.Scene();
  if (scene != gsVaseMiniGame) VaseWindowSeen_ = false;
  if (form.Transition().IsBlockingInput()) return;
  if (Campaign) {
    if (scene != gsCityMap) MapSeenTick_ = -1;
    switch (scene) {
      case gsAddInitialPlayer:
        DecideNameEntry(tick);
        return;
      case gsMenu:
        DecideWidget(tick, "PlayButton");
        return;
      case gsOpeningStory:
        // A first-time player watches the story; the quick bot skips it.
        if (Pace != TBotPace::Human) DecideWidget(tick, "SkipLink");
        return;
      case gsWorldMap:
        DecideWidget(tick, "MapGoButton");
        return;
      case gsCityVictoryPortrait:
        DecideWidget(tick, "NextLink");
        return;
      case gsConfirmWindow:
        // The replay question of a lost day: play it again, unless it has been lost too often.
        if (!form.Floor() || form.Floor()->Day.Outcome() != loLost) return;
        if (!LossCounted_) {
          LossCounted_ = true;
          GaveUp_ = ++LossStreak_ >= kMaxLevelLosses;
        }
        if (!GaveUp_) DecideWidget(tick, "WindowYesButton");
        return;
      case gsLevelWin:
        LossStreak_ = 0;
        break;
      case gsCityMap:
        DecideCampaignCityMap(tick);
        return;
      case gsMainGame:
        if (IdleFloor) return;
        break;
      default:
        break;
    }
  }
  if (scene == gsLevelWin || scene == gsConfirmWindow) {
    DecideResult(form, tick);
    return;
  }
  if (scene == gsCityMap) {
    ShopBuys_ = 0;
    ShopSkipped_ = 0;
    DecideCityMap(tick);
    return;
  }
  if (scene == gsNewModelInfo) {
    DecideNewModelInfo(tick);
    return;
  }
  if (scene == gsUpgradeShop || scene == gsUpgradeShopBuyWindow) {
    DecideShop(tick);
    return;
  }
  if (!form.Floor()) return;
  if (scene == gsFlowerMiniGame) {
    DecideFlower(tick);
    return;
  }
  if (scene == gsVaseMiniGame) {
    DecideVase(tick);
    return;
  }
  if (scene == gsAccessoriesMiniGame) {
    DecideAccessories(tick);
    return;
  }
  if (scene == gsMainGame) DecideFloor(*form.Floor(), tick);
}

bool TBot::DecideResult(TFormMain& form, int64_t tick) {
  const TMainGameScene* floor = form.Floor();
  if (floor == nullptr || floor->Day.Outcome() == loNone) return false;
  if (ResultShownTick_ < 0) ResultShownTick_ = tick;
  if (OkClickedTick_ >= 0) {
    // Give the window a moment to lift before the run may end.
    if (tick - OkClickedTick_ > 20) Finished_ = true;
    return false;
  }
  // The window drops in and counts first; until it offers its OK button there is nothing to
  // press. A window the bot cannot see (or the replay question of a lost day) ends the run
  // after a while on its own.
  TRect ok{};
  if (form.Scene() == gsLevelWin && OnResultOkButton && OnResultOkButton(ok)) {
    PlanClick(tick, (ok.Left + ok.Right) / 2, (ok.Top + ok.Bottom) / 2);
    OkClickedTick_ = tick;
    return true;
  }
  if (tick - ResultShownTick_ > 150) Finished_ = true;
  return false;
}

bool TBot::DecideCityMap(int64_t tick) {
  TBotCityMapView view;
  if (!OnCityMapView || !OnCityMapView(view) || view.SelectedDot < 1 || view.SelectedDot > 10) return false;
  // The map selects the next level to play; a player still points at it before pressing Start.
  if (!DotClicked_) {
    const TRect& dot = view.Dots[static_cast<size_t>(view.SelectedDot - 1)];
    PlanClick(tick, (dot.Left + dot.Right) / 2, (dot.Top + dot.Bottom) / 2);
    DotClicked_ = true;
    return true;
  }
  if (!view.StartEnabled) return false;
  PlanClick(tick, (view.Start.Left + view.Start.Right) / 2, (view.Start.Top + view.Start.Bottom) / 2);
  DotClicked_ = false;
  return true;
}

bool TBot::DecideNewModelInfo(int64_t tick) {
  TRect ok{};
  if (!OnNewModelOkButton || !OnNewModelOkButton(ok)) return false;
  PlanClick(tick, (ok.Left + ok.Right) / 2, (ok.Top + ok.Bottom) / 2);
  return true;
}

bool ShopItemPoint(const TBotShopView& view, int index, int& x, int& y) {
  const TRect& r = view.Items[static_cast<size_t>(index)].Rect;
  constexpr int kSteps = 8;
  for (int j = 1; j < kSteps; ++j)
    for (int i = 1; i < kSteps; ++i) {
      const int px = r.Left + (r.Right - r.Left) * i / kSteps, py = r.Top + (r.Bottom - r.Top) * j / kSteps;
      bool covered = false;
      for (int k = 0; k < view.ItemCount && !covered; ++k) {
        const TRect& o = view.Items[static_cast<size_t>(k)].Rect;
        covered = k != index && px >= o.Left && px <= o.Right && py >= o.Top && py <= o.Bottom;
      }
      if (!covered) {
        x = px;
        y = py;
        return true;
      }
    }
  return false;
}

int ChooseShopItem(const TBotShopView& view, uint32_t skipped) {
  constexpr int kLCDTV = 19;
  int best = -1;
  auto group = [](int kind) { return kind >= 2 && kind <= 5 ? 0 : 1; };
  for (int i = 0; i < view.ItemCount && i < static_cast<int>(view.Items.size()); ++i) {
    const TBotShopItem& it = view.Items[static_cast<size_t>(i)];
    int x = 0, y = 0;
    if (it.Kind == kLCDTV || it.Price > view.Tokens || (skipped >> it.Kind & 1u) != 0 ||
        !ShopItemPoint(view, i, x, y))
      continue;
    if (best < 0) {
      best = i;
      continue;
    }
    const TBotShopItem& b = view.Items[static_cast<size_t>(best)];
    if (group(it.Kind) < group(b.Kind) || (group(it.Kind) == group(b.Kind) && it.Price < b.Price)) best = i;
  }
  return best;
}

bool TBot::DecideShop(int64_t tick) {
  constexpr int kMaxBuysPerVisit = 4;
  TBotShopView view;
  if (!OnShopView || !OnShopView(view)) return false;
  auto centre = [this, tick](const TRect& r) {
    PlanClick(tick, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  if (view.BuyWindowResting) {
    // Buy what was meant, when the window lets it; otherwise back out.
    if (view.BuyEnabled && view.WindowKind == ShopChoice_) {
      centre(view.Buy);
      ++ShopBuys_;
    } else {
      centre(view.Cancel);
      if (ShopChoice_ > 0 && ShopChoice_ < 32) ShopSkipped_ |= 1u << ShopChoice_;
    }
    ShopChoice_ = 0;
    return true;
  }
  const int choice = Campaign                       ? ChooseCampaignShopItem(view, ShopSkipped_)
                     : ShopBuys_ < kMaxBuysPerVisit ? ChooseShopItem(view, ShopSkipped_)
                                                    : -1;
  int x = 0, y = 0;
  if (choice >= 0 && ShopItemPoint(view, choice, x, y)) {
    ShopChoice_ = view.Items[static_cast<size_t>(choice)].Kind;
    PlanClick(tick, x, y);
    return true;
  }
  if (!view.FinishedEnabled) return false;
  centre(view.Finished);
  return true;
}

bool ChooseFlowerSlot(const TFlowerMiniGameView& view, int& x, int& y) {
  if (!view.AcceptsClicks || !view.RequestShown) return false;
  for (int i = 0; i < view.SlotCount && i < static_cast<int>(view.Slots.size()); ++i) {
    const TFlowerSlotView& s = view.Slots[static_cast<size_t>(i)];
    if (!s.IconShown || s.IconName != view.RequestIconName || s.IconFrame != view.RequestIconFrame) continue;
    // Hit boxes are inclusive at both edges.
    x = (s.HitBox.Left + s.HitBox.Right) / 2;
    y = (s.HitBox.Top + s.HitBox.Bottom) / 2;
    return true;
  }
  return false;
}

bool TBot::DecideFlower(int64_t tick) {
  TFlowerMiniGameView view;
  if (!OnFlowerView || !OnFlowerView(view)) return false;
  int x = 0, y = 0;
  if (!ChooseFlowerSlot(view, x, y)) return false;
  if (Misread()) {
    // The eye slips to a neighbour's icon: a wrong click only costs time.
    for (int i = 0; i < view.SlotCount && i < static_cast<int>(view.Slots.size()); ++i) {
      const TFlowerSlotView& s = view.Slots[static_cast<size_t>(i)];
      if (!s.IconShown || (s.IconName == view.RequestIconName && s.IconFrame == view.RequestIconFrame))
        continue;
      x = (s.HitBox.Left + s.HitBox.Right) / 2;
      y = (s.HitBox.Top + s.HitBox.Bottom) / 2;
      break;
    }
  }
  PlanClick(tick, x, y);
  return true;
}

namespace {
void MiddleOf(const TRect& r, int& x, int& y) {
  x = (r.Left + r.Right) / 2;
  y = (r.Top + r.Bottom) / 2;
}
}  // namespace

bool ChooseVaseGesture(const TVaseMiniGameView& view, int& x, int& y, bool& click) {
  if (!view.AcceptsClicks || !view.Resting) return false;
  const int lit = view.HighlightedSlot;
  const int slots = static_cast<int>(view.Slots.size());
  if (lit < 1 || lit > slots) {
    MiddleOf(view.Slots[0].HitBox, x, y);
    click = false;
    return true;
  }
  // She smiles at the right vase. After the last one without a smile there is nothing left
  // to learn: the last is taken.
  click = view.Face == peHappy || lit == slots;
  MiddleOf(view.Slots[static_cast<size_t>(click ? lit - 1 : lit)].HitBox, x, y);
  return true;
}

bool ChooseAccessoryBox(const TAccessoriesMiniGameView& view, int& x, int& y) {
  if (!view.AcceptsClicks || !view.Resting) return false;
  for (size_t k = 0; k < view.Wanted.size(); ++k) {
    if (view.Wanted[k] == 0 || view.WantedTicked[k]) continue;
    for (const TAccessoryBoxView& b : view.Boxes) {
      if (b.Picked || b.AccssId != view.Wanted[k]) continue;
      MiddleOf(b.HitBox, x, y);
      return true;
    }
  }
  for (bool emptyOnly : {true, false}) {
    for (const TAccessoryBoxView& b : view.Boxes) {
      if (b.Picked || (emptyOnly && b.AccssId != 0)) continue;
      MiddleOf(b.HitBox, x, y);
      return true;
    }
  }
  return false;
}

bool TBot::DecideVase(int64_t tick) {
  TVaseMiniGameView view;
  if (!OnVaseView || !OnVaseView(view)) return false;
  int x = 0, y = 0;
  bool click = false;
  if (Pace == TBotPace::Human) {
    // A person remembers which vases made her frown in this window (a new window shows other
    // vases, or comes after the floor) and tries the others, now and then glancing at one out
    // of turn.
    uint32_t vases = 0;
    for (const TVaseSlotView& v : view.Slots) vases = vases * 31 + v.VaseId + 1;
    if (!VaseWindowSeen_ || vases != VaseIds_ || !view.Resting) VaseFrowns_ = 0;
    VaseWindowSeen_ = true;
    VaseIds_ = vases;
    if (!view.AcceptsClicks || !view.Resting) return false;
    const int lit = view.HighlightedSlot;
    const int slots = static_cast<int>(view.Slots.size());
    int next = 0;
    if (lit < 1 || lit > slots) {
      next = 1;
    } else if (view.Face == peHappy) {
      MiddleOf(view.Slots[static_cast<size_t>(lit - 1)].HitBox, x, y);
      PlanClick(tick, x, y);
      return true;
    } else {
      if (view.Face == peUnhappy) VaseFrowns_ |= 1u << lit;
      for (int s = 1; s <= slots && next == 0; ++s)
        if (s != lit && (VaseFrowns_ >> s & 1u) == 0) next = s;
      if (next == 0) {
        // Nothing left to learn: the last one is taken.
        MiddleOf(view.Slots[static_cast<size_t>(lit - 1)].HitBox, x, y);
        PlanClick(tick, x, y);
        return true;
      }
    }
    if (Misread()) next = 1 + (next + RandomBetween(0, slots - 2)) % slots;
    MiddleOf(view.Slots[static_cast<size_t>(next - 1)].HitBox, x, y);
    PlanMove(tick, x, y);
    return true;
  }
  if (!ChooseVaseGesture(view, x, y, click)) return false;
  // Pointing is enough to see her face; the next decision, a reaction time later, reads it.
  if (click) {
    PlanClick(tick, x, y);
  } else {
    PlanMove(tick, x, y);
  }
  return true;
}

bool TBot::DecideAccessories(int64_t tick) {
  TAccessoriesMiniGameView view;
  if (!OnAccessoriesView || !OnAccessoriesView(view)) return false;
  int x = 0, y = 0;
  if (!ChooseAccessoryBox(view, x, y)) return false;
  if (Misread()) {
    // A box that looks alike: the wrong accessory goes on, and the next pick is careful again.
    for (const TAccessoryBoxView& b : view.Boxes) {
      int bx = 0, by = 0;
      MiddleOf(b.HitBox, bx, by);
      if (b.Picked || (bx == x && by == y)) continue;
      x = bx;
      y = by;
      break;
    }
  }
  PlanClick(tick, x, y);
  return true;
}

// ---- the campaign off the floor: the first start's name, the menu, the story, the world map,
// the city map's choice of what to play next, the replay question and the victory portrait,
// and the careful shopping of a player who saves up for what she wants next.

namespace {
TPoint Middle(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
}  // namespace

int CampaignShopTier(int kind, int levelToBuy) {
  enum : int {
    kEntry = 1,
    kChair,
    kVase,
    kFlower,
    kAccessories,
    kDrink,
    kMagazine,
    kSouvenir,
    kSpray,
    kRadio,
    kRain,
    kCage,
    kOfficeBoy,
    kVaseAsst,
    kFlowerAsst,
    kAccessoriesAsst,
    kGardener,
    kManager,
    kTV
  };
  if (kind == kEntry || kind == kTV || levelToBuy < 1) return 0;
  if (kind >= kChair && kind <= kAccessories)
    return levelToBuy == 1 ? 1 : levelToBuy == 2 && kind != kChair ? 2 : 3;
  if (levelToBuy == 1) return 2;  // the staff, the souvenir table, the boosts, the manager's first training
  if (kind == kDrink || kind == kMagazine) return levelToBuy == 2 ? 2 : 3;
  return 3;
}

int ChooseCampaignShopItem(const TBotShopView& view, uint32_t skipped) {
  int best = -1, bestTier = 0;
  for (int i = 0; i < view.ItemCount && i < static_cast<int>(view.Items.size()); ++i) {
    const TBotShopItem& it = view.Items[static_cast<size_t>(i)];
    const int tier = CampaignShopTier(it.Kind, it.NextLevel);
    int x = 0, y = 0;
    if (tier == 0 || (skipped >> it.Kind & 1u) != 0 || !ShopItemPoint(view, i, x, y)) continue;
    if (best >= 0) {
      const TBotShopItem& b = view.Items[static_cast<size_t>(best)];
      if (tier > bestTier || (tier == bestTier && it.Price >= b.Price)) continue;
    }
    best = i;
    bestTier = tier;
  }
  // Saving up: what she wants next is not in the purse yet.
  if (best >= 0 && view.Items[static_cast<size_t>(best)].Price > view.Tokens) return -1;
  return best;
}

bool TBot::DecideWidget(int64_t tick, std::string_view name) {
  TRect r{};
  if (!OnWidget || !OnWidget(name, r)) return false;
  const TPoint at = Middle(r);
  PlanClick(tick, at.X, at.Y);
  return true;
}

bool TBot::DecideNameEntry(int64_t tick) {
  TBotNameEntryView view;
  if (!OnNameEntryView || !OnNameEntryView(view)) return false;
  const std::string_view shown(view.Text.data(), static_cast<size_t>(std::clamp(view.Length, 0, 15)));
  const std::string_view name = PlayerName;
  if (name.substr(0, shown.size()) != shown) {
    // What stands there is not (the start of) her name: rub it out.
    PlanKey(tick, vkBack, kCharBackSpace);
    return true;
  }
  if (shown.size() < name.size()) {
    char c = name[shown.size()];
    // A typo now and then, seen and rubbed out at the next look.
    if (Misread() && c >= 'A' && c < 'Z') ++c;
    PlanChar(tick, c);
    return true;
  }
  if (!view.OkEnabled) return false;
  const TPoint at = Middle(view.Ok);
  PlanClick(tick, at.X, at.Y);
  return true;
}

bool TBot::DecideCampaignCityMap(int64_t tick) {
  TBotCityMapView view;
  if (!OnCityMapView || !OnCityMapView(view) || view.SelectedDot < 1 || view.SelectedDot > 10) return false;
  if (MapSeenTick_ < 0) MapSeenTick_ = tick;
  // A won city's banner runs, and its portrait follows by itself.
  if (view.BannerActive) return false;
  const int city = std::clamp(view.City, 1, 6);
  if (view.CityWon) {
    // Won on an earlier day: on to the next city, or the campaign is over.
    if (!view.ToMapEnabled) return false;
    if (city >= 6) {
      GaveUp_ = true;
      return false;
    }
    const TPoint at = Middle(view.ToMap);
    PlanClick(tick, at.X, at.Y);
    return true;
  }
  bool allWon = true;
  for (int m : view.Medals) allWon &= m >= 0;
  if (!allWon) return DecideCityMap(tick);
  // Every level is won but the rival is still ahead (or the boutiques are still selling and the
  // bars counting, after which the map judges the city): watch them settle, then play the
  // weakest level again.
  if (view.BusinessRunning || view.BarsCounting) MapSeenTick_ = tick;
  if (tick - MapSeenTick_ < 60) return false;
  if (CityReplays_[static_cast<size_t>(city)] < kMaxCityReplays) {
    int weakest = 1;
    for (int level = 2; level <= 10; ++level)
      if (view.Medals[static_cast<size_t>(level - 1)] < view.Medals[static_cast<size_t>(weakest - 1)])
        weakest = level;
    if (view.SelectedDot != weakest) {
      const TPoint at = Middle(view.Dots[static_cast<size_t>(weakest - 1)]);
      PlanClick(tick, at.X, at.Y);
      return true;
    }
    if (!view.StartEnabled) return false;
    const TPoint at = Middle(view.Start);
    PlanClick(tick, at.X, at.Y);
    ++CityReplays_[static_cast<size_t>(city)];
    return true;
  }
  if (city >= 6) {
    GaveUp_ = true;
    return false;
  }
  // On to the next city: it is open once every level here is won.
  if (!view.ToMapEnabled) return false;
  const TPoint at = Middle(view.ToMap);
  PlanClick(tick, at.X, at.Y);
  return true;
}

}  // namespace karvo
