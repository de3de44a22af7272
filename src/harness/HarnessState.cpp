/*
 * Turns the running game into JSON: one full snapshot for a given tick, and one short summary of a
 * run. The snapshot builder makes a single ordered object and passes it by reference through a
 * chain of helpers, each of which adds its own top-level keys from the form and the scenes it
 * holds. Small functions at the top turn enum values and rectangles into the names and number
 * arrays the helpers share. The form is taken by const reference and the result is returned by
 * value. Scene pointers may be null, so each is tested before use, and a missing scene gives
 * either default values or no key at all, depending on the section.
 */
#include "harness/HarnessState.h"

#include "floor/FloorSpots.h"
#include "floor/MainGameScene.h"
#include "shell/AccessoriesMiniGameScene.h"
#include "shell/CityMapScene.h"
#include "shell/CityVictoryScene.h"
#include "shell/FlowerMiniGameScene.h"
#include "shell/FormMain.h"
#include "shell/InGameMenuScene.h"
#include "shell/LevelEndScenes.h"
#include "shell/NewModelInfoScene.h"
#include "shell/UpgradeShopScene.h"
#include "shell/VaseMiniGameScene.h"
#include "shell/WorldMapScene.h"
#include "shop/UpgradeItems.h"

namespace karvo {

using nlohmann::ordered_json;

namespace {

// The name written is the enumerator's own spelling, and readers of the JSON match on it, so
// renaming a string changes the output format. A kind without a case here comes out as "skNone",
// the same as a true none, so a new spot kind needs its own case to be told apart.
const char* SpotKindName(TSpotKind kind) {
  switch (kind) {
    case skEntry:
      return "skEntry";
    case skChair:
      return "skChair";
    case skVase:
      return "skVase";
    case skFlower:
      return "skFlower";
    case skAccessories:
      return "skAccessories";
    case skQueue:
      return "skQueue";
    case skOnStage:
      return "skOnStage";
    case skTableDrink:
      return "skTableDrink";
    case skTableMagazine:
      return "skTableMagazine";
    case skTableSouvenir:
      return "skTableSouvenir";
    default:
      return "skNone";
  }
}

// The pose is used directly as the index into the table, so the names must stand in the enum's
// order and the last must belong to mpActivateBack. The upper bound check keeps a later value from
// reading past the end and gives "mp?" instead.
const char* ManagerPoseName(TManagerPose pose) {
  static constexpr const char* kNames[] = {
      "mpStandby",    "mpIdle1",         "mpIdle2",       "mpIdle3",     "mpIdle4",
      "mpWalkFront",  "mpWalkBack",      "mpWalkLeft",    "mpWalkRight", "mpActionFront",
      "mpActionBack", "mpActivateFront", "mpActivateBack"};
  return pose <= mpActivateBack ? kNames[pose] : "mp?";
}

// Used for both the manager's and the office boy's load; a value other than drink or magazine
// becomes "aiNone".
const char* AccompanyItemName(TAccompanyItem item) {
  return item == aiDrink ? "aiDrink" : item == aiMagazine ? "aiMagazine" : "aiNone";
}

const char* OutcomeName(TLevelOutcome outcome) {
  return outcome == loWon ? "won" : outcome == loLost ? "lost" : "none";
}

// Converts edges to left, top, width and height. Left 10, Top 20, Right 110, Bottom 50 gives [10,
// 20, 100, 30]. Readers find the centre by adding half of the third and fourth numbers to the
// first two.
ordered_json Rect(const TRect& r) {
  return ordered_json::array({r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top});
}

// Serves the in-game menu and the confirm window, which share this state type. Anything but the
// three listed states reads as "hidden".
const char* MenuWindowStateName(TMenuWindowState state) {
  switch (state) {
    case TMenuWindowState::Showing:
      return "showing";
    case TMenuWindowState::Shown:
      return "shown";
    case TMenuWindowState::Hiding:
      return "hiding";
    default:
      return "hidden";
  }
}

// Works by table lookup like ManagerPoseName: the order must follow the enum up to wsHiding, and a
// greater value gives "ws?".
const char* WinWindowStateName(TWinWindowState state) {
  static constexpr const char* kNames[] = {"wsHidden", "wsShowing", "wsShown", "wsHiding"};
  return state <= wsHiding ? kNames[state] : "ws?";
}

// Gives the same left, top, width, height layout as Rect, but a button already stores its size, so
// nothing is subtracted. Keep the two layouts alike, since readers treat both as one kind of
// rectangle.
ordered_json ButtonRect(const TGameButton& b) {
  return ordered_json::array({b.Left, b.Top, b.Width, b.Height});
}

// What the flower window shows: the wished icon and the slots to click, as a player sees them.
ordered_json FlowerViewJson(const TFlowerMiniGameView& v) {
  ordered_json slots = ordered_json::array();
  // Both limits are needed: SlotCount says how many slots are in use, and the container's size
  // guards the index. With SlotCount 3 and room for 5, three slots are written; with SlotCount 6
  // and room for 5, the loop stops at five.
  for (int i = 0; i < v.SlotCount && i < static_cast<int>(v.Slots.size()); ++i) {
    const TFlowerSlotView& s = v.Slots[static_cast<size_t>(i)];
    slots.push_back({{"rect", Rect(s.HitBox)},
                     {"icon", std::string(s.IconName)},
                     {"frame", s.IconFrame},
                     {"shown", s.IconShown}});
  }
  // The "kind" entry tells a reader which layout follows, because AddWindows stores the flower,
  // vase and accessories views under one key.
  return {{"kind", "flower"},
          {"acceptsClicks", v.AcceptsClicks},
          {"requestShown", v.RequestShown},
          {"request",
           {{"icon", std::string(v.RequestIconName)},
            {"frame", v.RequestIconFrame},
            {"rect", Rect(v.RequestIconRect)}}},
          {"slots", std::move(slots)}};
}

// The parameter is a plain int compared with the face constants, so an unknown number reads as
// "calm" and raises no error.
const char* FaceName(int expression) {
  return expression == peHappy ? "happy" : expression == peUnhappy ? "unhappy" : "calm";
}

// What the vase window shows: the four vases and the customer's face, which answers the vase
// last lit under the pointer.
ordered_json VaseViewJson(const TVaseMiniGameView& v) {
  // Slots are written in the view's own order. "litSlot" and each slot's "lit" come from separate
  // fields of the view and are both passed on as they stand, without being reconciled.
  ordered_json slots = ordered_json::array();
  for (const TVaseSlotView& s : v.Slots)
    slots.push_back({{"rect", Rect(s.HitBox)},
                     {"vaseId", s.VaseId},
                     {"picture", std::string(s.PictureName)},
                     {"lit", s.Highlighted}});
  return {{"kind", "vase"},           {"acceptsClicks", v.AcceptsClicks},
          {"resting", v.Resting},     {"litSlot", v.HighlightedSlot},
          {"face", FaceName(v.Face)}, {"cheering", v.Cheering},
          {"slots", std::move(slots)}};
}

// What the accessories window shows: the three boxes and the wishes in the thought balloon.
ordered_json AccessoriesViewJson(const TAccessoriesMiniGameView& v) {
  ordered_json boxes = ordered_json::array();
  for (const TAccessoryBoxView& b : v.Boxes)
    boxes.push_back(
        {{"rect", Rect(b.HitBox)}, {"accssId", b.AccssId}, {"picked", b.Picked}, {"lit", b.Highlighted}});
  ordered_json wanted = ordered_json::array();
  // Wanted and WantedTicked run in parallel, so the loop needs the index. A zero id marks an empty
  // place and is skipped, which means a position in "wanted" is not a balloon place: ids 3, 0, 5
  // give two entries, 3 and 5. "balloonPlaces" carries the view's own count.
  for (size_t k = 0; k < v.Wanted.size(); ++k)
    if (v.Wanted[k] != 0) wanted.push_back({{"accssId", v.Wanted[k]}, {"ticked", v.WantedTicked[k]}});
  return {{"kind", "accessories"},    {"acceptsClicks", v.AcceptsClicks}, {"resting", v.Resting},
          {"finished", v.Finished},   {"balloonPlaces", v.WishCount},     {"wanted", std::move(wanted)},
          {"face", FaceName(v.Face)}, {"boxes", std::move(boxes)}};
}

// The windows that may stand over the floor: the flower order, the result, the menu, a question.
void AddWindows(ordered_json& j, const TFormMain& form) {
  // A mini-game's view is written while its scene shows and also while CloseQueryReturn() names
  // it, so the window stays in the snapshot when a close question stands in front of it. Otherwise
  // "miniGameView" is absent. The pointer test must come first in each condition. The three blocks
  // write the same key, so if two matched, the later one would replace the earlier.
  const TGameSceneValue scene = form.Scene();
  if (form.FlowerScene() && (scene == gsFlowerMiniGame || form.CloseQueryReturn() == gsFlowerMiniGame))
    j["miniGameView"] = FlowerViewJson(form.FlowerScene()->Flower.View());
  if (form.VaseScene() && (scene == gsVaseMiniGame || form.CloseQueryReturn() == gsVaseMiniGame))
    j["miniGameView"] = VaseViewJson(form.VaseScene()->Vase.View());
  if (form.AccessoriesScene() &&
      (scene == gsAccessoriesMiniGame || form.CloseQueryReturn() == gsAccessoriesMiniGame))
    j["miniGameView"] = AccessoriesViewJson(form.AccessoriesScene()->Accessories.View());
  // The result window is reported as soon as the level-end scene exists, whichever scene shows, so
  // a reader must look at "state" and not just at the presence of the key.
  if (form.LevelEndScene()) {
    TLevelWinWindow& w = form.LevelEndScene()->WinWindow;
    j["resultWindow"] = {{"state", WinWindowStateName(w.State())}, {"y", w.Y()},
                         {"served", w.ModelsPerformed()},          {"lost", w.ModelsLost()},
                         {"moneyCounted", w.MoneyCounted()},       {"moneyTotal", w.MoneyTotal()},
                         {"tokensCounted", w.TokensCounted()},     {"bonusTokens", w.BonusTokens},
                         {"ok", ButtonRect(w.OkButton())}};
  }
  if (form.InGameMenuScene()) {
    const TInGameMenuScene& m = *form.InGameMenuScene();
    ordered_json buttons = ordered_json::object();
    // The names are matched to the buttons by position. The list must keep the order of m.Buttons
    // and be at least as long, because the loop runs to the buttons' size and does not check the
    // names' length.
    static constexpr const char* kNames[] = {"resume", "restart", "options", "help", "toMenu"};
    for (size_t i = 0; i < m.Buttons.size(); ++i) buttons[kNames[i]] = ButtonRect(m.Buttons[i]);
    j["inGameMenu"] = {{"state", MenuWindowStateName(m.Window.State())}, {"buttons", std::move(buttons)}};
  }
  // Unlike the menu and the result window, this key exists only while its scene is the current
  // one.
  if (scene == gsNewModelInfo && form.NewModelInfoScene()) {
    const TNewModelInfo& w = form.NewModelInfoScene()->Window;
    j["newModelInfo"] = {{"kind", w.Kind()}, {"okEnabled", w.OkEnabled()}};
  }
  // The confirm window belongs to the form itself, so its key is written in every snapshot, with
  // "state" telling whether it is up.
  const TGameConfirmWindow& c = form.Confirm();
  j["confirmWindow"] = {{"kind", c.ConfirmKind()},
                        {"state", MenuWindowStateName(c.Window().State())},
                        {"title", c.Title()},
                        {"positive", ButtonRect(c.PositiveButton())},
                        {"negative", ButtonRect(c.NegativeButton())}};
}

// Every effect and voice started since the sounds were loaded, by id; ids never played are left
// out.
ordered_json SoundsPlayedJson(const TSFXPlayer& player) {
  // Starting from an explicit empty object makes a run without sounds come out as {} and not as
  // null.
  ordered_json sounds = ordered_json::object();
  for (int slot = 0; slot < player.SlotCount(); ++slot) {
    const int plays = player.SlotPlayCount(slot);
    // Skipping before the lookup keeps an unplayed slot from creating an entry of 0.
    if (plays == 0) continue;
    const std::string id(player.SlotId(slot));
    // Several slots may carry the same id, so plays are added up. The first slot finds no entry
    // and starts from the default 0: slots with 2 and 3 plays of one id end as 5. A plain
    // assignment would keep only the last slot's count.
    sounds[id] = sounds.value(id, 0) + plays;
  }
  return sounds;
}

// The failure log's counts; every kind is there, 0 when nothing of it happened.
ordered_json LogJson(const TLog& log) {
  ordered_json counts = ordered_json::object();
  // Walks the kinds as the numbers 0 to kLogKindCount - 1, so the enum must stay contiguous from 0
  // and the count must grow with it. Each kind also needs a distinct LogKindName, or two counts
  // would fall on one key.
  for (int kind = 0; kind < kLogKindCount; ++kind)
    counts[LogKindName(static_cast<TLogKind>(kind))] = log.Count(static_cast<TLogKind>(kind));
  return counts;
}

// Without a floor only "city" and "level" are written, both 0, and the function returns; money,
// customers, spots and the rest are then absent, not zero. Readers should test "city" or the key's
// presence first. RunSummaryJson differs here: it keeps all its keys and fills in defaults.
void AddFloor(ordered_json& j, const TFormMain& form) {
  const TMainGameScene* floor = form.Floor();
  if (floor == nullptr) {
    j["city"] = 0;
    j["level"] = 0;
    return;
  }
  const TLevelRec& rec = floor->Levels.CurrentLevel();
  j["city"] = floor->CityIdx;
  j["level"] = floor->LevelIdx;
  j["levelRecord"] = {{"NormalGoal", rec.NormalGoal},
                      {"ExpertGoal", rec.ExpertGoal},
                      {"DayLength", rec.DayLength},
                      {"ArrivalInterval", rec.ArrivalInterval}};
  j["money"] = floor->Money();
  j["shownMoney"] = floor->ShownMoney();
  // These goals and the reached flags come from the progress bar, while "levelRecord" takes its
  // goals from the current level's record. They are read independently, so a difference between
  // the two shows in the output.
  j["normalGoal"] = floor->ProgressBar.NormalGoal();
  j["expertGoal"] = floor->ProgressBar.ExpertGoal();
  j["normalReached"] = floor->ProgressBar.NormalReached();
  j["expertReached"] = floor->ProgressBar.ExpertReached();
  j["clock"] = {{"elapsedMs", floor->Clock.Elapsed()},
                {"timeMs", floor->Clock.Time},
                {"timeUp", floor->Clock.TimeUp()}};
  j["served"] = floor->Served;
  j["lost"] = floor->Lost;
  j["tokens"] = floor->Day.BonusTokens();
  j["paused"] = floor->IsPaused();
  // Written as a bare number, so reordering or inserting phases in the enum changes what readers
  // see.
  j["dayPhase"] = static_cast<int>(floor->Day.Phase());

  ordered_json customers = ordered_json::array();
  // Inactive models are left out, so the array position does not identify a customer; "slot" does,
  // from the model's Tag. With only tags 2 and 5 active, the array has two entries, with slots 2
  // and 5.
  for (const TModel& m : floor->Models) {
    if (!m.IsActive()) continue;
    const TPointReal pos = m.Position();
    customers.push_back({{"slot", m.Tag},
                         {"kind", m.Kind()},
                         {"state", std::string(m.StateName())},
                         // On a chair she wants her drink or magazine; else the place she wants.
                         {"wanted", m.WantsDrink()      ? "aiDrink"
                                    : m.WantsMagazine() ? "aiMagazine"
                                                        : SpotKindName(m.WantedKind())},
                         {"hearts", m.Hearts()},
                         {"place", SpotKindName(m.Place())},
                         {"tag", floor->PlaceTagOf(m.Tag)},
                         {"x", pos.X},
                         {"y", pos.Y},
                         {"dragging", m.Dragging()},
                         {"patienceMs", m.PatienceTimer()},
                         {"visible", m.Visible}});
  }
  j["customers"] = std::move(customers);

  const TManager& manager = floor->Manager;
  ordered_json tasks = ordered_json::array();
  const TManagerTaskOrder& order = manager.Tasks();
  // Tasks are numbered from 1, so the loop includes Count() itself. The JSON array starts at 0:
  // its first element is Task(1).
  for (int i = 1; i <= order.Count(); ++i) {
    const TManagerTask& t = order.Task(i);
    tasks.push_back({{"kind", SpotKindName(t.SpotKind)}, {"spot", t.SpotIdx}, {"model", t.ModelIdx}});
  }
  j["manager"] = {{"x", manager.Position().X},
                  {"y", manager.Position().Y},
                  {"pose", ManagerPoseName(manager.Pose())},
                  {"carried", AccompanyItemName(manager.CarriedItem())},
                  {"holdWalking", manager.HoldWalking},
                  {"tasks", std::move(tasks)}};

  ordered_json spots = ordered_json::array();
  // Covers the four spot groups that share the TSpot type. It holds a reference to the local
  // array, so calls must come before that array is moved into the result below.
  auto addSpot = [&spots](const TSpot& s) {
    spots.push_back({{"kind", SpotKindName(s.SpotKind)},
                     {"tag", s.Tag},
                     {"visible", s.Visible},
                     {"occupant", s.Occupant()},
                     {"processing", s.Processing()},
                     {"done", s.ProcessingDone()},
                     {"upgradeLevel", s.UpgradeLevel()},
                     {"rect", Rect(s.Clickable)},
                     {"flowers", s.FlowersRemaining()}});
  };
  // The groups are appended one after another into a single flat array, so a spot is identified by
  // "kind" together with "tag", not by its position.
  for (const TSpot& s : floor->Spots.Chairs) addSpot(s);
  for (const TSpot& s : floor->Spots.Vases) addSpot(s);
  for (const TSpot& s : floor->Spots.Flowers) addSpot(s);
  for (const TSpot& s : floor->Spots.Accessories) addSpot(s);
  // Entries are another type, without processing or a clickable area, so constants stand in to
  // keep the keys alike. The rectangle is the model's point with no size: a model position of 40,
  // 300 gives [40, 300, 0, 0]. The "flowers" key is not written for them.
  for (const TEntrySpot& e : floor->Spots.Entries) {
    spots.push_back({{"kind", "skEntry"},
                     {"tag", e.Tag},
                     {"visible", e.Visible},
                     {"occupant", e.Occupant()},
                     {"processing", false},
                     {"done", false},
                     {"upgradeLevel", e.UpgradeLevel},
                     {"rect", ordered_json::array({e.ModelPos().X, e.ModelPos().Y, 0, 0})}});
  }
  j["spots"] = std::move(spots);

  // The tables that stand on the floor today, and the keychains still to give.
  ordered_json tables = ordered_json::array();
  // The list holds pointers so that the three tables, separate members of the floor, can share one
  // loop without being copied.
  for (const TTable* t : {&floor->DrinkTable, &floor->MagazineTable, &floor->SouvenirTable}) {
    if (!t->Visible) continue;
    tables.push_back({{"kind", SpotKindName(t->SpotKind)},
                      {"items", t->ItemCount()},
                      {"capacity", t->MaxItemCount()},
                      {"upgradeLevel", t->UpgradeLevel()},
                      {"refilling", t->Refilling()},
                      {"rect", Rect(t->Clickable)}});
  }
  j["tables"] = std::move(tables);
  // A hidden keychain stand reports 0 whatever its count is, so 0 can mean either empty or not on
  // the floor.
  j["souvenirs"] = floor->Souvenirs.Visible ? floor->Souvenirs.Count() : 0;
  // The staff: each assistant (level 0 when not hired today) and the office boy.
  ordered_json assistants = ordered_json::array();
  // Each assistant is listed, hired or not, so the array keeps its length. An invisible one has
  // level 0, is not busy and has spot 0, which hides leftover values; "served" is taken as it
  // stands. That count is indexed by the assistant's kind, not by its place in the loop.
  for (const TAssistant& a : floor->Assistants) {
    assistants.push_back({{"kind", AssistantKindName(a.Kind())},
                          {"level", a.Visible ? a.UpgradeLevel() : 0},
                          {"busy", a.Visible && a.Busy()},
                          {"spot", a.Visible ? a.SpotIdx : 0},
                          {"served", floor->AssistedServices[a.Kind()]}});
  }
  j["assistants"] = std::move(assistants);
  // Only the level and the errand count are zeroed when he is not visible. Position, load, balloon
  // and deliveries are written unchanged, so check "level" before relying on them.
  const TOfficeBoy& boy = floor->OfficeBoy;
  j["officeBoy"] = {{"level", boy.Visible ? boy.UpgradeLevel : 0},
                    {"x", boy.Position().X},
                    {"y", boy.Position().Y},
                    {"carrying", AccompanyItemName(boy.Carried())},
                    {"errands", boy.Visible ? boy.PendingCount() : 0},
                    {"balloon", boy.BalloonShown()},
                    {"delivered", floor->OfficeBoyDeliveries}};
  // The boosts bought for today, and the flower field when it is on the floor.
  ordered_json boosts = ordered_json::array();
  for (const TBoostItem& b : floor->Boosts) {
    if (!b.Visible) continue;
    boosts.push_back({{"kind", BoostKindName(b.Kind)},
                      {"level", b.UpgradeLevel},
                      {"used", b.AlreadyUsed()},
                      {"running", b.Running()},
                      {"msLeft", b.MsLeft()}});
  }
  j["boosts"] = std::move(boosts);
  // With a floor present the key always exists, and null says that the field is not on it. Readers
  // can therefore tell that case from a snapshot without a floor, where the key is missing.
  if (floor->FieldOnFloor())
    j["flowerField"] = {{"state", FlowerFieldStateName(floor->FlowerField.State())},
                        {"gardener", floor->Upgrades.Gardener},
                        {"processing", floor->FlowerField.Processing()}};
  else
    j["flowerField"] = nullptr;
  j["accompanyServed"] = {{"drinks", floor->DrinksServed},
                          {"magazines", floor->MagazinesServed},
                          {"souvenirs", floor->SouvenirsGiven}};

  ordered_json queue = ordered_json::array();
  // Queue slots count from 1 and empty ones are not skipped, so the array always has kSlotCount
  // elements and element 0 is slot 1.
  for (int slot = 1; slot <= TExitQueue::kSlotCount; ++slot)
    queue.push_back(floor->ExitQueue.SlotModel(slot));
  j["exitQueue"] = std::move(queue);
  ordered_json waiting = ordered_json::array();
  // The waiting list, unlike the slots, counts from 0 and is only as long as the number waiting.
  for (int i = 0; i < floor->ExitQueue.WaitingCount(); ++i) waiting.push_back(floor->ExitQueue.WaitingAt(i));
  j["waiting"] = std::move(waiting);
  j["casheer"] = {{"rect", Rect(floor->Casheer.ClickRect())},
                  {"attention", floor->Casheer.CallingAttention()},
                  {"doorOpen", floor->ExitDoor.IsOpen()}};
  // Paid customers walking past outside with what they bought.
  ordered_json walkers = ordered_json::array();
  // Inactive walkers are skipped and no walker number is written, so an array position may stand
  // for a different walker in the next snapshot.
  for (int i = 0; i < TWalkingCustomers::kWalkerCount; ++i) {
    const TWalker& w = floor->WalkingCustomers.Walker(i);
    if (!w.Active) continue;
    walkers.push_back({{"kind", w.Kind},
                       {"x", w.X},
                       {"y", w.Y},
                       {"flowerSet", w.FlowerSetIdx},
                       {"vase", w.VaseId},
                       {"vaseOnly", w.VaseOnly}});
  }
  j["passersBy"] = std::move(walkers);
}

// What a player sees of the front end: the widgets the last frame drew, and the options.
void AddFrontEnd(ordered_json& j, const TFormMain& form) {
  ordered_json widgets = ordered_json::array();
  const TDrawnWidgets& drawn = form.Widgets();
  // Hidden and disabled widgets stay in the list with their flags, and one name may occur more
  // than once. The script's click command counts only visible, enabled widgets of a name, so a K
  // worked out from this array must pass over the others.
  for (int i = 0; i < drawn.Count(); ++i) {
    const TDrawnWidget& w = drawn.At(i);
    widgets.push_back({{"name", std::string(w.Name())},
                       {"x", w.Rect.Left},
                       {"y", w.Rect.Top},
                       {"w", w.Rect.Width()},
                       {"h", w.Rect.Height()},
                       {"visible", w.Visible},
                       {"enabled", w.Enabled}});
  }
  j["widgets"] = std::move(widgets);
  const TProgressRec& o = form.Progress();
  j["options"] = {{"SoundOn", o.SoundOn},        {"MusicOn", o.MusicOn},
                  {"FullScreen", o.FullScreen},  {"WideScreenBorders", o.WideScreenBorders},
                  {"TutorialOn", o.TutorialOn},  {"SoundVolume", o.SoundVolume},
                  {"MusicVolume", o.MusicVolume}};
  // True if either the form or the current day has cheats on. The null test comes before the day
  // is read, since there may be no floor.
  j["cheatMode"] = form.CheatMode() || (form.Floor() != nullptr && form.Floor()->Day.CheatMode);
  // These are the volumes the two players report, whereas "options" above holds the values in the
  // progress record.
  j["volumes"] = {{"sound", form.Sounds().Volume()}, {"music", form.Music().Volume()}};
}

// The profiles: the listed names and the selected one ("" when none), and the live progress
// record field by field (its option fields are the options, written by "options").
void AddProfiles(ordered_json& j, const TFormMain& form) {
  j["profiles"] = {{"names", form.Profiles().Names()}, {"selected", form.CurrentPlayerName()}};
  const TProgressRec& p = form.Progress();
  // Generic so that one helper serves the record's different flag containers, including the single
  // rows of BoutiqueOpen. Reading each element as a bool makes it come out as true or false.
  auto bools = [](const auto& flags) {
    ordered_json out = ordered_json::array();
    for (bool b : flags) out.push_back(b);
    return out;
  };
  ordered_json best = ordered_json::array(), boutiques = ordered_json::array();
  // Both tables become arrays of arrays, with the city as the outer position, counted from 0 as in
  // the record.
  for (const auto& city : p.BestEarnings) best.push_back(city);
  for (const auto& city : p.BoutiqueOpen) boutiques.push_back(bools(city));
  j["progress"] = {{"openingStoryTold", p.OpeningStoryTold},
                   {"bestEarnings", std::move(best)},
                   {"jasmineSales", p.JasmineSales},
                   {"rivalSales", p.RivalSales},
                   {"boutiqueOpen", std::move(boutiques)},
                   {"cityWon", bools(p.CityWon)},
                   {"shopItems", p.ShopItems},
                   {"tokens", p.Tokens},
                   {"modelKindIntroduced", bools(p.ModelKindIntroduced)},
                   {"conceptIntroduced", bools(p.ConceptIntroduced)},
                   {"tutorialShown", bools(p.TutorialShown)},
                   {"countryTrophies", bools(p.CountryTrophies)},
                   {"customerTrophies", bools(p.CustomerTrophies)},
                   {"flowerTrophies", bools(p.FlowerTrophies)},
                   {"moneyTrophies", bools(p.MoneyTrophies)},
                   {"happyCustomerCount", p.HappyCustomerCount},
                   {"stagedCustomerCount", p.StagedCustomerCount}};
}

// Shared by the world map and the city map; any medal but gold or silver becomes "mkNone".
const char* MedalName(TMedalKind medal) {
  return medal == mkGold ? "mkGold" : medal == mkSilver ? "mkSilver" : "mkNone";
}

// The world map's cities as it last rebuilt them (kept while other scenes show), and the won
// city while its portrait shows.
void AddCampaign(ordered_json& j, const TFormMain& form) {
  ordered_json unlocked = ordered_json::array(), medals = ordered_json::array();
  // These are the values reported while no world map scene exists; "unlocked" and "medals" are
  // then empty arrays, so check their length before indexing.
  int selected = 1, hover = 0;
  if (const TWorldMapScene* map = form.WorldMapScene()) {
    const TWorldMapCities& cities = map->Cities;
    // Cities and levels count from 1 in the game but their JSON positions start at 0: the medal of
    // city 2, level 3 is at medals[1][2].
    for (int city = 1; city <= kCityCount; ++city) {
      unlocked.push_back(cities.IsUnlocked(city));
      ordered_json row = ordered_json::array();
      for (int level = 1; level <= kLevelsPerCity; ++level)
        row.push_back(MedalName(cities.Medal(city, level)));
      medals.push_back(std::move(row));
    }
    selected = cities.SelCityIdx;
    hover = cities.HoverCityIdx;
  }
  j["worldMap"] = {{"unlocked", std::move(unlocked)},
                   {"selected", selected},
                   {"hover", hover},
                   {"medals", std::move(medals)}};
  // The scene test matters as well as the pointer: the victory scene object may exist while
  // another scene shows, and "victory" must then be absent.
  if (form.Scene() == gsCityVictoryPortrait && form.CityVictoryScene())
    j["victory"] = {{"city", form.CityVictoryScene()->City()}};
}

// The city map as it stands: the shown city's dots, both bars, the objectives and boutiques.
void AddCityMap(ordered_json& j, const TFormMain& form) {
  const TCityMapScene* map = form.CityMapScene();
  // Without a city map scene the whole "cityMap" key is left out, unlike "worldMap" and "shop",
  // which fall back to defaults.
  if (map == nullptr) return;
  ordered_json dots = ordered_json::array();
  for (const TLevelDot& d : map->Dots.Dots())
    dots.push_back({{"locked", d.Locked},
                    {"completed", d.Completed},
                    {"medal", MedalName(d.Medal)},
                    {"bestEarning", d.BestEarning}});
  ordered_json boutiques = ordered_json::array();
  for (const TBoutiqueView& b : map->Sales.Boutiques())
    boutiques.push_back({{"slot", b.Slot}, {"open", b.Open}, {"building", b.Building}});
  j["cityMap"] = {{"city", map->City()},
                  {"selectedDot", map->Dots.SelDotIdx()},
                  {"dots", std::move(dots)},
                  {"jasmineTotal", map->Bars.JasmineTotal},
                  {"rivalTotal", map->Bars.RivalTotal},
                  {"jasmineShown", map->Bars.JasmineShown},
                  {"rivalShown", map->Bars.RivalShown},
                  {"objectives",
                   {{"boutiques", map->Objectives.Met.Boutiques},
                    {"levels", map->Objectives.Met.Levels},
                    {"rival", map->Objectives.Met.Rival}}},
                  {"cityWon", map->Objectives.IsCityWon()},
                  {"bannerActive", map->WinText.Active()},
                  {"businessRunning", map->Sales.SalesRunningOrBuilding()},
                  {"season", map->Season.SeasonNumber()},
                  {"background", map->BackgroundName()},
                  {"boutiques", std::move(boutiques)}};
}

// The upgrade shop: every item in save-file order with its owned level, whether this city offers
// it now, and the price and title of the level to buy (0 and "" when none is for sale); the
// purse, the highlighted item, the card and the buy window.
void AddShop(ordered_json& j, const TFormMain& form) {
  const TUpgradeShopScene* scene = form.UpgradeShopScene();
  ordered_json items = ordered_json::array();
  // Before the shop scene exists, the purse is read from the progress record and "items" is empty.
  // "card" and "buyWindow" are missing in this form, so readers must not expect them.
  if (scene == nullptr) {
    j["shop"] = {{"items", std::move(items)}, {"tokens", form.Progress().Tokens}, {"highlighted", 0}};
    return;
  }
  const TUpgradeShop& shop = scene->Shop;
  // Items count from 1, so "index" is one more than the array position. The same number selects
  // both the item's view and its hit area.
  for (int item = 1; item <= kUpgradeItemCount; ++item) {
    const TUpgradeItemView v = shop.ItemView(item);
    const TRect hit = scene->ItemHitArea(item);
    items.push_back({{"index", item},
                     {"kind", static_cast<int>(v.Kind)},
                     {"level", v.Level},
                     {"offered", v.Shown},
                     {"price", v.NextPrice},
                     {"title", std::string(UpgradeItemTexts(v.Kind, v.NextLevel).Title)},
                     {"rect", Rect(hit)}});
  }
  // Card and buy window are written whether or not they are up; "shown" and "open" say if their
  // other values apply.
  const TShopPopInfo& card = scene->Card;
  const TShopBuyWindow& w = scene->BuyWindow;
  j["shop"] = {{"items", std::move(items)},
               {"tokens", shop.Tokens()},
               {"highlighted", scene->Highlighted()},
               {"card",
                {{"shown", card.Shown()},
                 {"kind", card.Kind()},
                 {"level", card.Level()},
                 {"price", card.Price()},
                 {"short", card.Short()}}},
               {"buyWindow",
                {{"open", w.IsOpen()},
                 {"resting", w.Resting()},
                 {"kind", w.Kind()},
                 {"level", w.Level()},
                 {"price", w.Price()},
                 {"buyEnabled", w.BuyButton.Enabled},
                 {"short", w.Short()}}}};
}

}  // namespace

// Keys appear in the order in which they are first assigned, so the order of the calls sets the
// layout of the output. Assigning an existing key replaces its value without warning, and the
// helpers all write into the same object, so a new section needs a top-level name that no other
// one uses. "result" and "miniGame" are set here and not in AddFloor, which returns early without
// a floor, so they are present in every snapshot and read "none" in that case.
ordered_json GameStateJson(const TFormMain& form, int64_t tick, uint64_t seed) {
  ordered_json j;
  j["tick"] = tick;
  j["scene"] = std::string(GameSceneName(form.Scene()));
  j["seed"] = seed;
  j["transition"] = {{"running", form.Transition().Running()},
                     {"blocking", form.Transition().IsBlockingInput()}};
  j["loadingBar"] = {{"loaded", form.Loading().LoadedCount()},
                     {"toLoad", form.Loading().ImageCountToLoad},
                     {"finished", form.Loading().LoadingFinished()}};
  j["fullScreen"] = form.IsFullScreen();
  j["surface"] = {
      {"width", form.Screen().Width}, {"height", form.Screen().Height}, {"offsetX", form.Screen().OffsetX}};
  AddFloor(j, form);
  j["result"] = form.Floor() ? OutcomeName(form.Floor()->Day.Outcome()) : "none";
  j["miniGame"] = form.Floor() ? MainGameMiniGameName(form.Floor()->MiniGame) : "none";
  AddWindows(j, form);
  AddFrontEnd(j, form);
  AddCampaign(j, form);
  j["missingPictures"] = {{"draws", form.Images().MissedDraws()}, {"names", form.Images().MissedNames()}};
  j["soundsPlayed"] = SoundsPlayedJson(form.Sounds());
  j["log"] = LogJson(form.Failures());
  AddProfiles(j, form);
  AddCityMap(j, form);
  AddShop(j, form);
  return j;
}

// Writes the same set of keys with or without a floor, using 0, false or "none" when there is
// none, so summaries of different runs can be compared key by key. The figures describe the floor
// as it stands at the call; only the tick count comes from the caller.
ordered_json RunSummaryJson(const TFormMain& form, int64_t ticks) {
  const TMainGameScene* floor = form.Floor();
  ordered_json j;
  j["ticks"] = ticks;
  j["scene"] = std::string(GameSceneName(form.Scene()));
  j["city"] = floor ? floor->CityIdx : 0;
  j["level"] = floor ? floor->LevelIdx : 0;
  j["money"] = floor ? floor->Money() : 0;
  j["normalReached"] = floor && floor->ProgressBar.NormalReached();
  j["expertReached"] = floor && floor->ProgressBar.ExpertReached();
  j["served"] = floor ? floor->Served : 0;
  j["lost"] = floor ? floor->Lost : 0;
  j["result"] = floor ? OutcomeName(floor->Day.Outcome()) : "none";
  j["tokens"] = floor ? floor->Day.BonusTokens() : 0;
  j["miniGames"] = {{"flower", floor ? floor->MiniGamesPlayed[mgFlower] : 0},
                    {"vase", floor ? floor->MiniGamesPlayed[mgVase] : 0},
                    {"accessories", floor ? floor->MiniGamesPlayed[mgAccessories] : 0}};
  // How they ended: the customer won a heart, kept hers, or lost one.
  ordered_json outcomes;
  for (TMainGameMiniGame kind : {mgFlower, mgVase, mgAccessories}) {
    // Without a floor the second branch supplies three zeros. The two branches yield a temporary
    // array, and binding it to a const reference keeps it alive to the end of the loop body.
    const auto& o = floor ? floor->MiniGameOutcomes[kind] : std::array<int, 3>{};
    // The array is indexed by result, from worst to best: 0 is a lost heart, 1 no change, 2 a won
    // heart. Stored counts of 1, 0, 4 are written as right 4, neutral 0, wrong 1.
    outcomes[MainGameMiniGameName(kind)] = {{"right", o[2]}, {"neutral", o[1]}, {"wrong", o[0]}};
  }
  j["miniGameOutcomes"] = std::move(outcomes);
  return j;
}

}  // namespace karvo
