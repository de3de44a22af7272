#include "BenchScenes.h"

#include <memory>

#include "Bot.h"
#include "FloorStage.h"
#include "common/GameTime.h"
#include "floor/MainGameScene.h"
#include "platform/GlGraphicsDevice.h"
#include "shell/AccessoriesMiniGameScene.h"
#include "shell/CityMapScene.h"
#include "shell/CityVictoryScene.h"
#include "shell/FlowerMiniGameScene.h"
#include "shell/FormMain.h"
#include "shell/InGameMenuScene.h"
#include "shell/KeyCodes.h"
#include "shell/LevelEndScenes.h"
#include "shell/NewModelInfoScene.h"
#include "shell/PlaceholderScenes.h"
#include "shell/UpgradeShopScene.h"
#include "shell/VaseMiniGameScene.h"
#include "shell/WorldMapScene.h"

namespace karvo::bench {

namespace {

// Ticks until `done`, each after `keep`; false when `limit` ticks were not enough.
template <typename Done>
bool TickUntil(FloorStage& stage, int limit, const std::function<void(FloorStage&)>& keep, Done done) {
  for (int i = 0; i < limit && !done(); ++i) {
    if (keep) keep(stage);
    stage.Tick();
  }
  return done();
}

void Ticks(FloorStage& stage, int count, const std::function<void(FloorStage&)>& keep) {
  TickUntil(stage, count, keep, [] { return false; });
}

void Filled(FloorStage& stage) { stage.KeepFilled(); }

TPoint Middle(const TGameButton& b) { return {b.Left + b.Width / 2, b.Top + b.Height / 2}; }

void PointAt(TFormMain& form, TPoint p) { form.FormMouseMove(p.X, p.Y); }

void ClickAt(TFormMain& form, TPoint p) {
  form.FormMouseMove(p.X, p.Y);
  form.FormMouseDown(TMouseButton::mbLeft, p.X, p.Y);
  form.FormMouseUp(TMouseButton::mbLeft, p.X, p.Y);
}

// Back on the floor once the window over it has gone.
std::string BackOnFloor(FloorStage& stage, const char* window) {
  TFormMain& form = stage.Form();
  if (!TickUntil(stage, 600, Filled, [&] { return form.Scene() == gsMainGame; }))
    return std::string("the ") + window + " did not go back to the floor";
  return {};
}

std::string Expect(const TFormMain& form, TGameSceneValue scene) {
  if (form.Scene() == scene) return {};
  return "the script reached " + std::string(GameSceneName(form.Scene())) + ", not " +
         std::string(GameSceneName(scene));
}

std::string Stay(FloorStage&) { return {}; }

TPoint MiddleOf(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// The first item the shop sells whose middle picks it (nothing stands in front of it); 0 if none.
int ShopItemToPoint(TUpgradeShopScene& shop) {
  for (int item = 1; item <= kUpgradeItemCount; ++item) {
    if (!shop.Shop.IsHighlightable(item)) continue;
    const TPoint p = MiddleOf(shop.ItemHitArea(item));
    const int picked = shop.Shop.PickHighlighted([&](int other) {
      const TRect r = shop.ItemHitArea(other);
      return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
    });
    if (picked == item) return item;
  }
  return 0;
}

// Settled in a scene: written and the iris gone.
bool Settled(const TFormMain& form, TGameSceneValue scene) {
  return form.Scene() == scene && !form.Transition().Running();
}

// Where the opening story's skip link is clicked.
constexpr TPoint kSkipLink{911 + 70, 722 + 15};

// Every frame of one iris: closing, opening and the rim fading.
constexpr int kIrisFrames = 59;
// The company logos show for this many ticks at least: the third hands over to the menu at its
// 173rd.
constexpr int kLogosTicks = 170;

}  // namespace

const std::vector<BenchScene>& BenchScenes() {
  static const std::vector<BenchScene> scenes = {
      // The logos of a fresh start, until they move on to the menu.
      {.Name = "logos",
       .Scene = gsCompanyLogos,
       .FrontEnd = true,
       .TicksLimit = kLogosTicks,
       .Enter = [](FloorStage& s) { return Expect(s.Form(), gsCompanyLogos); },
       .Keep = nullptr,
       .Leave =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             TickUntil(s, 2 * kLogosTicks, nullptr, [&] { return form.Scene() != gsCompanyLogos; });
             return Expect(form, gsMenu);
           }},
      // The menu with the main set in, the pointer resting on Play.
      {.Name = "menu",
       .Scene = gsMenu,
       .FrontEnd = true,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             if (!TickUntil(s, 100000, nullptr, [&] { return form.Loading().LoadingFinished(); }))
               return std::string("the menu's loading bar never finished");
             Ticks(s, 40, nullptr);
             PointAt(form, {298, 548});
             return Expect(form, gsMenu);
           },
       .Keep = nullptr,
       .Leave = Stay},
      // Play from the menu (through the opening story a new profile is told), the world map in,
      // the new city's pop over, the pointer on city 1.
      {.Name = "world_map",
       .Scene = gsWorldMap,
       .FrontEnd = true,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             ClickAt(form, {298, 548});
             TickUntil(s, 200, nullptr,
                       [&] { return Settled(form, gsOpeningStory) || Settled(form, gsWorldMap); });
             if (form.Scene() == gsOpeningStory) ClickAt(form, kSkipLink);
             if (!TickUntil(s, 200, nullptr, [&] { return Settled(form, gsWorldMap); }))
               return Expect(form, gsWorldMap);
             Ticks(s, 80, nullptr);
             PointAt(form, {100, 300});
             return std::string();
           },
       .Keep = nullptr,
       .Leave = Stay},
      // Go to city 1's map, the city won there: the portrait faded in over the map, the pointer on
      // the next link.
      {.Name = "city_victory",
       .Scene = gsCityVictoryPortrait,
       .FrontEnd = true,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             const TWorldMapScene* map = form.WorldMapScene();
             ClickAt(form, Middle(map->Buttons[TWorldMapScene::biGo]));
             if (!TickUntil(s, 200, nullptr, [&] { return Settled(form, gsCityMap); }))
               return Expect(form, gsCityMap);
             form.CityVictoryScene()->Begin(1);
             if (std::string why = Expect(form, gsCityVictoryPortrait); !why.empty()) return why;
             Ticks(s, 40, nullptr);
             PointAt(form, Middle(form.CityVictoryScene()->NextLink));
             return std::string();
           },
       .Keep = nullptr,
       .Leave = Stay},
      // The busy floor.
      {.Name = "floor",
       .Enter = [](FloorStage& s) { return Expect(s.Form(), gsMainGame); },
       .Keep = [](FloorStage& s) { s.KeepBusy(); },
       .Leave = Stay},
      // The iris over the busy floor, again and again (a switch to the scene it is in runs the
      // whole iris and loads nothing).
      {.Name = "transition",
       .DumpFrames = kIrisFrames,
       .Enter =
           [](FloorStage& s) {
             s.Form().SwitchScene(gsMainGame);
             return s.Form().Transition().Running() ? Expect(s.Form(), gsMainGame)
                                                    : std::string("the iris did not start");
           },
       .Keep =
           [](FloorStage& s) {
             if (!s.Form().Transition().Running()) s.Form().SwitchScene(gsMainGame);
             s.KeepFilled();
           },
       .Leave =
           [](FloorStage& s) {
             return TickUntil(s, 200, Filled, [&] { return !s.Form().Transition().Running(); })
                        ? std::string()
                        : std::string("the iris never ended");
           }},
      // Escape on the floor: the in-game menu down over the paused floor, the pointer on Resume.
      {.Name = "ingame_menu",
       .Scene = gsInGameMenu,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             form.FormKeyPress(kCharEscape);
             if (std::string why = Expect(form, gsInGameMenu); !why.empty()) return why;
             TickUntil(s, 200, Filled,
                       [&] { return form.InGameMenuScene()->Window.State() == TMenuWindowState::Shown; });
             Ticks(s, 10, Filled);
             PointAt(form, Middle(form.InGameMenuScene()->Buttons[TInGameMenuScene::biResume]));
             return std::string();
           },
       .Keep = Filled,
       .Leave =
           [](FloorStage& s) {
             ClickAt(s.Form(), Middle(s.Form().InGameMenuScene()->Buttons[TInGameMenuScene::biResume]));
             return BackOnFloor(s, "in-game menu");
           }},
      // The window's close button during the day: the quit question over the floor, the pointer
      // on No.
      {.Name = "confirm",
       .Scene = gsConfirmWindow,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             form.FormCloseQuery();
             if (std::string why = Expect(form, gsConfirmWindow); !why.empty()) return why;
             TickUntil(s, 200, Filled,
                       [&] { return form.Confirm().Window().State() == TMenuWindowState::Shown; });
             Ticks(s, 10, Filled);
             PointAt(form, Middle(form.Confirm().NegativeButton()));
             return std::string();
           },
       .Keep = Filled,
       .Leave =
           [](FloorStage& s) {
             ClickAt(s.Form(), Middle(s.Form().Confirm().NegativeButton()));
             return BackOnFloor(s, "quit question");
           }},
      // The next flower order of the busy floor in its window, waiting for the first click, the
      // pointer on a slot.
      {.Name = "flower",
       .Scene = gsFlowerMiniGame,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             s.OpenFlowerOrders = true;
             const bool opened = TickUntil(
                 s, 5000, [](FloorStage& f) { f.KeepBusy(); },
                 [&] { return form.Scene() == gsFlowerMiniGame; });
             s.OpenFlowerOrders = false;
             if (!opened) return std::string("no flower order came in 5000 ticks");
             TickUntil(s, 200, Filled, [&] { return form.FlowerScene()->Flower.View().AcceptsClicks; });
             Ticks(s, 10, Filled);
             const TRect box = form.FlowerScene()->Flower.View().Slots[0].HitBox;
             PointAt(form, {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
             return Expect(form, gsFlowerMiniGame);
           },
       .Keep = Filled,
       .Leave =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             // The order is made as the bot makes it: the wished icon, clicked now and then.
             for (int i = 0; i < 2000 && form.Scene() == gsFlowerMiniGame; ++i) {
               int x = 0, y = 0;
               if (i % 10 == 0 && ChooseFlowerSlot(form.FlowerScene()->Flower.View(), x, y))
                 ClickAt(form, {x, y});
               s.KeepFilled();
               s.Tick();
             }
             return BackOnFloor(s, "flower window");
           }},
      // The next vase order in its window, the pointer resting on a vase (the customer's face
      // answering it).
      {.Name = "vase",
       .Scene = gsVaseMiniGame,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             s.OpenOrdersOf = mgVase;
             const bool opened = TickUntil(
                 s, 5000, [](FloorStage& f) { f.KeepBusy(); },
                 [&] { return form.Scene() == gsVaseMiniGame; });
             s.OpenOrdersOf = mgNone;
             if (!opened) return std::string("no vase order came in 5000 ticks");
             Ticks(s, 10, Filled);
             const TRect box = form.VaseScene()->Vase.View().Slots[1].HitBox;
             PointAt(form, {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
             return Expect(form, gsVaseMiniGame);
           },
       .Keep = Filled,
       .Leave =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             // Chosen as the bot chooses: by her face, pointing at one vase after the other.
             for (int i = 0; i < 2000 && form.Scene() == gsVaseMiniGame; ++i) {
               int x = 0, y = 0;
               bool click = false;
               if (i % 10 == 0 && ChooseVaseGesture(form.VaseScene()->Vase.View(), x, y, click)) {
                 if (click) {
                   ClickAt(form, {x, y});
                 } else {
                   PointAt(form, {x, y});
                 }
               }
               s.KeepFilled();
               s.Tick();
             }
             return BackOnFloor(s, "vase window");
           }},
      // The next accessories order in its window, the pointer on a wished accessory.
      {.Name = "accessories",
       .Scene = gsAccessoriesMiniGame,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             s.OpenOrdersOf = mgAccessories;
             const bool opened = TickUntil(
                 s, 5000, [](FloorStage& f) { f.KeepBusy(); },
                 [&] { return form.Scene() == gsAccessoriesMiniGame; });
             s.OpenOrdersOf = mgNone;
             if (!opened) return std::string("no accessories order came in 5000 ticks");
             Ticks(s, 10, Filled);
             int x = 0, y = 0;
             if (ChooseAccessoryBox(form.AccessoriesScene()->Accessories.View(), x, y)) PointAt(form, {x, y});
             return Expect(form, gsAccessoriesMiniGame);
           },
       .Keep = Filled,
       .Leave =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             for (int i = 0; i < 2000 && form.Scene() == gsAccessoriesMiniGame; ++i) {
               int x = 0, y = 0;
               if (i % 10 == 0 && ChooseAccessoryBox(form.AccessoriesScene()->Accessories.View(), x, y))
                 ClickAt(form, {x, y});
               s.KeepFilled();
               s.Tick();
             }
             return BackOnFloor(s, "accessories window");
           }},
      // The day won at the expert goal: the result window over the floor, counted up, its medal
      // given, the pointer on OK.
      {.Name = "result",
       .Scene = gsLevelWin,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             TMainGameScene& floor = *form.Floor();
             if (floor.Day.OnLevelWon) floor.Day.OnLevelWon(1);
             if (floor.OnShowResult) floor.OnShowResult(floor.Money(), 2);
             if (std::string why = Expect(form, gsLevelWin); !why.empty()) return why;
             Ticks(s, 150, Filled);
             PointAt(form, Middle(form.LevelEndScene()->WinWindow.OkButton()));
             return std::string();
           },
       .Keep = Filled,
       .Leave = Stay},
      // OK on the result: back on the city map with the day's medal on its dot, the panels in,
      // the pointer resting on Start.
      {.Name = "city_map",
       .Scene = gsCityMap,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             ClickAt(form, Middle(form.LevelEndScene()->WinWindow.OkButton()));
             if (!TickUntil(s, 600, nullptr, [&] {
                   return form.Scene() == gsCityMap && !form.Transition().Running() &&
                          form.CityMapScene()->LevelsPanel.State() == TPanelState::Shown;
                 }))
               return Expect(form, gsCityMap);
             Ticks(s, 10, nullptr);
             PointAt(form, Middle(form.CityMapScene()->StartButton));
             return std::string();
           },
       .Keep = nullptr,
       .Leave = Stay},
      // Start on the map: the next level's upgrade shop, its purse filled as won days fill it,
      // the pointer on an item with its card shown.
      {.Name = "shop",
       .Scene = gsUpgradeShop,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             form.UpgradeShopScene()->SkipShop = false;
             ClickAt(form, Middle(form.CityMapScene()->StartButton));
             if (!TickUntil(s, 600, nullptr, [&] { return Settled(form, gsUpgradeShop); }))
               return Expect(form, gsUpgradeShop);
             TUpgradeShopScene& shop = *form.UpgradeShopScene();
             shop.AddTokens(40);
             Ticks(s, 10, nullptr);
             const int item = ShopItemToPoint(shop);
             if (item == 0) return std::string("the shop offers nothing to point at");
             PointAt(form, MiddleOf(shop.ItemHitArea(item)));
             Ticks(s, 20, nullptr);
             if (!shop.Card.Shown()) return std::string("the card did not come up");
             return std::string();
           },
       .Keep = nullptr,
       .Leave = Stay},
      // A click on that item: the buy window dropped in and resting, the pointer on Buy.
      {.Name = "shop_buy_window",
       .Scene = gsUpgradeShopBuyWindow,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             TUpgradeShopScene& shop = *form.UpgradeShopScene();
             ClickAt(form, MiddleOf(shop.ItemHitArea(ShopItemToPoint(shop))));
             if (!TickUntil(s, 100, nullptr, [&] { return shop.BuyWindow.Resting(); }))
               return Expect(form, gsUpgradeShopBuyWindow);
             Ticks(s, 10, nullptr);
             PointAt(form, Middle(shop.BuyWindow.BuyButton));
             return Expect(form, gsUpgradeShopBuyWindow);
           },
       .Keep = nullptr,
       .Leave = Stay},
      // Into a level that brings a new kind of customer: her window resting over the prepared,
      // dimmed floor, the shine turning, the pointer on OK.
      {.Name = "new_customer",
       .Scene = gsNewModelInfo,
       .Enter =
           [](FloorStage& s) {
             TFormMain& form = s.Form();
             form.UpgradeShopScene()->SkipShop = true;  // straight to the day's preparation
             form.StartLevelDirectly(1, 3);
             if (!TickUntil(s, 600, nullptr, [&] {
                   return Settled(form, gsNewModelInfo) && form.NewModelInfoScene()->Window.OkEnabled();
                 }))
               return Expect(form, gsNewModelInfo);
             Ticks(s, 10, nullptr);
             PointAt(form, Middle(form.NewModelInfoScene()->Window.OkButton()));
             return std::string();
           },
       .Keep = nullptr,
       .Leave = Stay},
  };
  return scenes;
}

void SceneFrame(const BenchScene& scene, FloorStage& stage) {
  if (scene.Keep) scene.Keep(stage);
  stage.Tick();
}

void TourScenes(bool gl, const SceneVisitor& visit) {
  std::unique_ptr<FloorStage> stage;
  bool frontEnd = false;
  std::string stuck;  // why the stage cannot go on to its next scene
  for (const BenchScene& scene : BenchScenes()) {
    if (!stage || frontEnd != scene.FrontEnd) {
      stage.reset();
      stage = scene.FrontEnd ? std::make_unique<FloorStage>(gl, 0) : std::make_unique<FloorStage>(gl);
      frontEnd = scene.FrontEnd;
      stuck.clear();
      if (gl) static_cast<GlGraphicsDevice*>(stage->Form().Screen().Device())->PresentToWindow = false;
    }
    if (!stuck.empty()) {
      visit(scene, nullptr, stuck);
      continue;
    }
    if (std::string why = scene.Enter(*stage); !why.empty()) {
      visit(scene, nullptr, why);
      stuck = "the stage could not be brought into the scene before (" + why + ")";
      continue;
    }
    visit(scene, stage.get(), {});
    if (std::string why = scene.Leave(*stage); !why.empty())
      stuck = "the stage could not leave the scene before (" + why + ")";
  }
}

}  // namespace karvo::bench
