#include "FloorStage.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "common/Random.h"
#include "floor/MainGameScene.h"
#include "platform/GameStartup.h"
#include "platform/GameWindow.h"
#include "shell/FormMain.h"
#include "shell/NewModelInfoScene.h"
#include "shell/UpgradeShopScene.h"

namespace karvo::bench {

namespace fs = std::filesystem;

// Game time follows the ticks, as in the harness: runs replay exactly and never wait.
struct FloorStage::Clock final : IClock {
  const int64_t* Ticks = nullptr;
  // The front end's load is timed on the wall clock, as a player waits for it.
  bool Wall = false;
  int64_t Counter() override {
    if (Wall)
      return std::chrono::duration_cast<std::chrono::microseconds>(
                 std::chrono::steady_clock::now().time_since_epoch())
          .count();
    return *Ticks * (Frequency() / TFormMain::kTargetFPS);
  }
  int64_t Frequency() override { return 1'000'000; }
  uint32_t TickCountMs() override { return static_cast<uint32_t>(*Ticks * 0x9E3779B1u); }
};

namespace {

TPoint BodyPoint(const TModel& m) {
  const TRect& r = m.Pose() == mbSitting ? m.KindRec().SittingRect : m.KindRec().StandingRect;
  return {static_cast<int>(m.Position().X) + (r.Left + r.Right) / 2,
          static_cast<int>(m.Position().Y) + (r.Top + r.Bottom) / 2};
}

TPoint Centre(const TSpot& s) {
  return {(s.Clickable.Left + s.Clickable.Right) / 2, (s.Clickable.Top + s.Clickable.Bottom) / 2};
}

}  // namespace

FloorStage::FloorStage(bool gl, int city, int level, bool busy, uint64_t seed)
    : clock_(std::make_unique<Clock>()) {
  programFolder_ = KARVO_GAME_DIR;
  if (!fs::exists(fs::path(programFolder_) / "Images"))
    throw std::runtime_error("no pictures in " + programFolder_ + " (build the artgen target)");
  clock_->Ticks = &ticks_;
  clock_->Wall = city == 0;

  startup_ = std::make_unique<TGameStartup>();
  TStartupOptions startupOptions;
  startupOptions.GameDir = fs::path(programFolder_);
  static int stages = 0;
  saveFolder_ = fs::temp_directory_path() /
                ("karvo-bench-save-" + std::to_string(::getpid()) + "-" + std::to_string(++stages));
  startupOptions.SaveDir = saveFolder_;
  startupOptions.Headless = true;
  if (auto code = startup_->Run(startupOptions)) throw std::runtime_error("the game could not start");

  TGameWindowOptions windowOptions;
  windowOptions.Fixed = true;
  windowOptions.Hidden = true;
  window_ = std::make_unique<TSdlGameWindow>(windowOptions);
  RandomSeed(seed);

  TFormDeps deps;
  deps.Window = window_.get();
  deps.MessageBox = &startup_->MessageBox;
  deps.Clock = clock_.get();
  if (gl) {
    window_->Device().PresentToWindow = false;
    deps.Graphics = &window_->Device();
  } else {
    deps.Graphics = &null_;
  }
  deps.Folders = startup_->Folders;
  form_ = std::make_unique<TFormMain>(deps);
  form_->FormCreate();
  form_->FormShow();

  if (city == 0) return;  // the front end: the menu loads the main set as it ticks
  // The stage is the floor: the shop before the day is a scene of its own on the bench.
  form_->UpgradeShopScene()->SkipShop = true;
  if (!busy) {
    form_->StartLevelDirectly(city, level);
    return;
  }
  TMainGameScene& floor = *form_->Floor();
  // Everything bought, at its best, the staff too.
  floor.OnFloorUpgrades = [](int, int, TFloorUpgrades& u) {
    u.VaseAssistant = u.FlowerAssistant = u.AccessoriesAssistant = u.OfficeBoy = kMaxUpgradeLevel;
  };
  floor.OnApplyPurchases = [](TMainGameScene& s) {
    s.Spots.ForEachSpot([](TSpot& spot) {
      spot.Visible = true;
      spot.SetUpgradeLevel(kMaxUpgradeLevel);
    });
    for (TEntrySpot& e : s.Spots.Entries) e.Visible = true;
    s.Manager.UpgradeLevel = kMaxUpgradeLevel;
    s.LCDTV.UpgradeLevel = 1;
  };
  // The four boosts at level 2 and the field with a trained gardener.
  floor.OnFloorUpgrades = [shop = floor.OnFloorUpgrades](int c, int l, TFloorUpgrades& u) {
    if (shop) shop(c, l, u);
    u.Boosts = {2, 2, 2, 2};
    u.SouvenirTable = 3;
    u.FlowerField = 1;
    u.Gardener = 2;
  };
  // The mini-games are other scenes; here a customer's order is made at once, and well, so the
  // floor goes on working (finished on the next tick, outside the floor's own call). Flower
  // orders may go to the flower window instead (OpenFlowerOrders), vase and accessories orders to
  // theirs (OpenOrdersOf).
  for (size_t kind = 0; kind < floor.OnStartMiniGame.size(); ++kind) {
    std::function<void(const TMiniGameOrder&)> window = std::move(floor.OnStartMiniGame[kind]);
    floor.OnStartMiniGame[kind] = [this, kind, window](const TMiniGameOrder& order) {
      const bool opens =
          (OpenFlowerOrders && kind == mgFlower) || (OpenOrdersOf != mgNone && kind == OpenOrdersOf);
      if (opens && window) {
        window(order);
      } else {
        miniGamePending_ = true;
      }
    };
  }
  form_->StartLevelDirectly(city, level);
  for (int i = 0; i < 3000 && !floor.Model(1).IsActive(); ++i) {
    // A level that brings a new kind of customer introduces her first; OK, as a player would.
    const TNewModelInfoScene* info = form_->NewModelInfoScene();
    if (form_->Scene() == gsNewModelInfo && info && info->Window.OkEnabled()) {
      const TGameButton& ok = info->Window.OkButton();
      const int x = ok.Left + ok.Width / 2, y = ok.Top + ok.Height / 2;
      form_->FormMouseMove(x, y);
      form_->FormMouseDown(TMouseButton::mbLeft, x, y);
      form_->FormMouseUp(TMouseButton::mbLeft, x, y);
    }
    Tick();
  }
  if (!floor.Model(1).IsActive()) throw std::runtime_error("the day never started on the bench floor");
  floor.Clock.Frozen = true;  // the day goes on for as long as the run needs
  for (int i = 0; i < 200; ++i) {
    KeepBusy();
    Tick();
  }
}

FloorStage::~FloorStage() {
  form_.reset();
  window_.reset();
  startup_.reset();
  std::error_code ec;
  fs::remove_all(saveFolder_, ec);
}

void FloorStage::Tick() {
  form_->OmegaTimer1Timer();
  ++ticks_;
}

int FloorStage::ActiveCustomers() const { return form_->Floor()->ActiveCount(); }

void FloorStage::KeepFilled() {
  TMainGameScene& floor = *form_->Floor();
  if (miniGamePending_) {
    miniGamePending_ = false;
    floor.MiniGameFinished(TMiniGameResult{});
  }
  if (ticks_ % 25 != 0) return;
  // Empty slots fill again, at the entry places and about the floor.
  for (int slot = 1; slot <= TMainGameScene::kModelCount; ++slot) {
    TModel& m = floor.Model(slot);
    if (!m.IsActive()) m.Arrive({100.0 + 40 * slot, 200.0 + 10 * slot}, floor.Levels.CurrentLevel());
  }
}

void FloorStage::KeepBusy() {
  KeepFilled();
  if (ticks_ % 25 != 0) return;
  TMainGameScene& floor = *form_->Floor();
  // The boosts run all the time: one that has run out is set up again and clicked once more;
  // the field is harvested whenever it has grown.
  for (TBoostItem& b : floor.Boosts) {
    if (!b.Visible || b.Running()) continue;
    b.Reset();
    const TRect r = b.HitRect();
    b.MouseDownAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, TMouseButton::mbLeft);
  }
  if (floor.FlowerField.State() == ffGrown) floor.FlowerField.Click();
  // Whoever waits at the closed register is let out: the manager is sent there unless she is on
  // her way already. Without it the exit queue fills, the customers waiting for a place in it
  // keep their stations, and a floor whose staff and boosts keep everyone patient locks up.
  if (floor.ExitQueue.AnyoneQueued() && !floor.ExitDoor.IsOpen()) {
    const TManagerTaskOrder& tasks = floor.Manager.Tasks();
    bool going = false;
    for (int i = 1; i <= tasks.Count(); ++i) going = going || tasks.Task(i).SpotKind == skQueue;
    if (!going && !tasks.IsFull()) {
      const TRect r = floor.Casheer.ClickRect();
      const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
      floor.MouseMove(x, y);
      floor.MouseDown(x, y, TMouseButton::mbLeft);
      floor.MouseUp(x, y, TMouseButton::mbLeft);
    }
  }
  // Every 25 ticks one waiting customer goes where she wants and is clicked for service; the
  // drag is a press here and a release there, as the floor's input takes it.
  for (int tries = 0; tries < TMainGameScene::kModelCount; ++tries) {
    const int slot = nextServed_;
    nextServed_ = nextServed_ % TMainGameScene::kModelCount + 1;
    TModel& m = floor.Model(slot);
    if (!m.IsWaitingPlacement()) continue;
    TSpot* spot = nullptr;
    for (int tag = 1; tag <= 4 && !spot; ++tag)
      if (TSpot* s = floor.Spots.Find(m.WantedKind(), tag); s && s->Visible && s->Occupant() == 0) spot = s;
    if (!spot) continue;
    const TPoint from = BodyPoint(m), to = Centre(*spot);
    floor.MouseMove(from.X, from.Y);
    floor.MouseDown(from.X, from.Y, TMouseButton::mbLeft);
    floor.MouseMove(to.X, to.Y);
    floor.MouseUp(to.X, to.Y, TMouseButton::mbLeft);
    if (spot->Occupant() == slot) {
      const TPoint body = BodyPoint(m);
      floor.MouseMove(body.X, body.Y);
      floor.MouseDown(body.X, body.Y, TMouseButton::mbLeft);
      floor.MouseUp(body.X, body.Y, TMouseButton::mbLeft);
    }
    break;
  }
}

}  // namespace karvo::bench
