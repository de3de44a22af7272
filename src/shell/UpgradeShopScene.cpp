#include "shell/UpgradeShopScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "audio/Sound.h"
#include "floor/CityLayout.h"
#include "floor/MainGameScene.h"
#include "shell/CityMapScene.h"
#include "shell/FormMain.h"
#include "shell/KeyCodes.h"
#include "ui/DrawnWidgets.h"

namespace karvo {

namespace {

// Where the shop stands the items that have no floor object yet, per city: the four boosts
// along the back wall, and the gardener by the garden door.
struct TShopCityPlaces {
  TPoint Boosts[4];  // fragrance spray, jazz radio, bouquet rain, butterfly cage
  TPoint Gardener;
};
constexpr TShopCityPlaces kShopPlaces[kCityCount] = {
    {{{448, 236}, {520, 236}, {592, 236}, {664, 236}}, {866, 560}},
    {{{60, 330}, {120, 300}, {860, 330}, {780, 380}}, {866, 560}},
    {{{520, 236}, {592, 236}, {664, 236}, {420, 236}}, {866, 560}},
    {{{620, 150}, {700, 150}, {780, 150}, {860, 150}}, {40, 560}},
    {{{620, 150}, {700, 150}, {780, 150}, {860, 150}}, {40, 560}},
    {{{620, 150}, {700, 150}, {780, 150}, {860, 150}}, {40, 560}},
};
// The people's hit boxes from their place (left, top, width, height).
constexpr TRect kOfficeBoyBox{7, 2, 7 + 46, 2 + 152};
constexpr TRect kGardenerBox{2, 2, 2 + 86, 2 + 102};
constexpr TRect kManagerBox{7, 2, 7 + 42, 2 + 146};
constexpr TRect kLCDTVBox{1, 1, 1 + 119, 1 + 72};
// The assistants stand beside the first station of their kind.
constexpr TPoint kAssistantBeside{-38, -40};

// The names the items go by in the list of drawn widgets: "ShopItem1" .. "ShopItem30".
const char* ItemWidgetName(int item) {
  static const auto names = [] {
    std::array<std::array<char, 12>, kUpgradeItemCount> n{};
    for (int i = 0; i < kUpgradeItemCount; ++i) std::snprintf(n[static_cast<size_t>(i)].data(), 12, "ShopItem%d", i + 1);
    return n;
  }();
  return names[static_cast<size_t>(item - 1)].data();
}

TRect Offset(TRect box, TPoint at) { return {at.X + box.Left, at.Y + box.Top, at.X + box.Right, at.Y + box.Bottom}; }

bool Inside(const TRect& r, int x, int y) { return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom; }

}  // namespace

void TUpgradeShopScene::Install() {
  Card.OmgImgList = BuyWindow.OmgImgList = &Form.OmegaImageList1;
  Card.GlobGameText = BuyWindow.GlobGameText = &Form.GlobalGameText;
  BuyWindow.HandPointer = &Form.HandPointer;
  BuyWindow.Create();
  BuyWindow.OnStartHiding = [this] {
    Form.ScreenDarkener.Lighten();
    if (BuyWindow.Kind() == ukButterflyCage) Butterflies.StopAdding();
  };
  BuyWindow.OnClose = [this](bool buy) { BuyWindowClosed(buy); };
  BuyWindow.OnButterfliesDraw = [this](TShopBuyWindow& window, int level) {
    DrawButterflies(level, window.PictureAt(), true);
  };
  Butterflies.OmgImgList = &Form.OmegaImageList1;
  Butterflies.OnReseedRandom = [this] { Form.RandomizeFromClock(); };
  FinishedButton.OmgImgList = &Form.OmegaImageList1;
  FinishedButton.HandPointer = &Form.HandPointer;
  FinishedButton.ImageName = "ShopFinishedButton";
  FinishedButton.Left = kFinishedLeft;
  FinishedButton.Top = kFinishedTop;
  FinishedButton.OnClick = [this](TGameButton&) { Finish(); };
  ArrowPulse_.Setup(0.93, 1.07, 0.03, 0.008);
  for (TSparklingEffect& s : Sparkles_) s.OmgImgList = &Form.OmegaImageList1;
  Plop_.OmgImgList = &Form.OmegaImageList1;
  Plop_.PuffsPerBurst = 12;
  Plop_.Speed = 3.2;
  Decor_.OmgImgList = &Form.OmegaImageList1;

  // The level start's shop step: from the city map through the iris (leaving the map prepares
  // the floor); a level started directly prepares the floor and opens the shop at once.
  TLevelStart& start = Form.CityMap->LevelStart;
  start.OnOpenShop = [this] {
    if (SkipShop) {
      Form.CityMap->LevelStart.ShopLeft();
      return;
    }
    if (Form.GameScene.Value() == gsCityMap) {
      Form.SwitchScene(gsUpgradeShop);
      return;
    }
    try {
      Form.AssetLoader.SelectCity(Form.SelectedCity);
      if (Form.OnPrepareLevel) Form.OnPrepareLevel();
    } catch (const TextureError&) {
      return;
    }
    Form.GameScene.SetValue(gsUpgradeShop);
  };

  // Progress: a loaded profile hands the shop its block; the record has it before every save.
  std::function<void()> loaded = std::move(Form.OnProgressLoaded);
  Form.OnProgressLoaded = [this, loaded] {
    Shop.TakeFrom(Form.CurrentProgress);
    if (loaded) loaded();
  };
  std::function<void()> save = std::move(Form.OnSaveProgress);
  Form.OnSaveProgress = [this, save] {
    Shop.CopyInto(Form.CurrentProgress);
    if (save) save();
  };
  // Until a profile is loaded the game plays on the shop's start block.
  Shop.CopyInto(Form.CurrentProgress);

  // A won level's bonus goes to the shop's purse, after the window has been told of it.
  TMainGameScene& floor = *Form.MainGame;
  std::function<void(int)> won = std::move(floor.Day.OnLevelWon);
  floor.Day.OnLevelWon = [this, won](int bonusTokens) {
    if (won) won(bonusTokens);
    AddTokens(bonusTokens);
  };
  floor.OnFloorUpgrades = [this](int city, int level, TFloorUpgrades& u) { u = FloorUpgrades(city, level); };

  std::function<void(int)> otherCheats = std::move(Form.OnCheatKey);
  Form.OnCheatKey = [this, otherCheats](int key) {
    if (otherCheats) otherCheats(key);
    if (key == vkF3 && Form.CheatModeOn && Form.GameScene.Value() == gsUpgradeShop) {
      Shop.SetTokens(kCheatTokens);
      RecordChanged();
    }
  };

  Form.SceneTick(gsUpgradeShop) = [this] { Tick(); };
  Form.SceneTick(gsUpgradeShopBuyWindow) = [this] { BuyWindowTick(); };
  Form.SceneHooks(gsUpgradeShop).OnEnter = [this](TGameSceneValue) { Open(Form.SelectedCity, Form.CurrentLevel); };
  TSceneInput& input = Form.SceneInput(gsUpgradeShop);
  input = {};
  input.MouseMove = [this](int x, int y) {
    if (Form.SceneTransition.Running()) return;
    HighlightAt(x, y);
    FinishedButton.MouseMove(x, y);
  };
  input.MouseDown = [this](int x, int y, TMouseButton b) {
    if (Form.SceneTransition.Running()) return;
    if (FinishedButton.HitTest(x, y)) {
      FinishedButton.MouseDown(x, y, b);
      return;
    }
    ClickAt(x, y);
  };
  input.MouseUp = [this](int x, int y, TMouseButton b) {
    if (Form.GameScene.Value() == gsUpgradeShop && !Form.SceneTransition.Running()) FinishedButton.MouseUp(x, y, b);
  };
  TSceneInput& window = Form.SceneInput(gsUpgradeShopBuyWindow);
  window = {};
  window.MouseMove = [this](int x, int y) { BuyWindow.MouseMoveAt(x, y); };
  window.MouseDown = [this](int x, int y, TMouseButton b) { BuyWindow.MouseDownAt(x, y, b); };
  window.MouseUp = [this](int x, int y, TMouseButton b) { BuyWindow.MouseUpAt(x, y, b); };

  Form.AddPictureBinder([this] { BindPictures(); });
}

void TUpgradeShopScene::BindPictures() {
  FinishedButton.BindPictures();
  BuyWindow.BindPictures();
}

void TUpgradeShopScene::RecordChanged() { Shop.CopyInto(Form.CurrentProgress); }

void TUpgradeShopScene::AddTokens(int tokens) {
  Shop.AddTokens(tokens);
  RecordChanged();
}

TFloorUpgrades TUpgradeShopScene::FloorUpgrades(int city, int level) {
  // The level start gives what this point of the campaign gives for free and works out what the
  // city offers; the floor then has what is owned and offered.
  Shop.GrantFreeItems(city, level);
  Shop.ApplyAvailability(city, level);
  RecordChanged();
  TFloorUpgrades u;
  auto levels = [this](auto& out, TUpgradeKind kind) {
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = static_cast<uint8_t>(Shop.FloorLevel(kind, static_cast<int>(i) + 1));
  };
  auto level1 = [this](int item) { return static_cast<uint8_t>(Shop.FloorLevel(item)); };
  levels(u.Entries, ukEntry);
  levels(u.Chairs, ukChair);
  levels(u.Vases, ukVaseStation);
  levels(u.Flowers, ukFlowerStation);
  levels(u.Accessories, ukAccessoriesStation);
  u.DrinkDispenser = level1(kItemDrinkDispenser);
  u.MagazineTable = level1(kItemMagazineTable);
  u.SouvenirTable = level1(kItemSouvenirTable);
  u.Boosts = {level1(kItemFragranceSpray), level1(kItemJazzRadio), level1(kItemBouquetRain),
              level1(kItemButterflyCage)};
  // Every boutique has its flower field: the flower stations are stocked from its harvests.
  u.FlowerField = 1;
  // The staff items stand in the order of their picture folders from the errand boy on.
  std::array<uint8_t, kAssistantFolderCount> staff{};
  for (size_t i = 0; i < staff.size(); ++i) {
    staff[i] = level1(kItemOfficeBoy + static_cast<int>(i));
    u.StaffOnShow[i] = Shop.IsShown(kItemOfficeBoy + static_cast<int>(i));
  }
  u.OfficeBoy = staff[0];
  u.VaseAssistant = staff[1];
  u.FlowerAssistant = staff[2];
  u.AccessoriesAssistant = staff[3];
  u.Gardener = staff[4];
  u.Manager = static_cast<uint8_t>(Shop.ManagerLevel());
  u.LCDTV = level1(kItemLCDTV);
  return u;
}

void TUpgradeShopScene::Open(int city, int level) {
  Shop.GrantFreeItems(city, level);
  Shop.ApplyAvailability(city, level);
  RecordChanged();
  Highlighted_ = 0;
  Card.Hide();
  Plop_.Reset();
  // The staff stand in the shop whether bought or not: of a staff member not bought only the
  // picture the shop shows is loaded, and the level's preparation keeps it while the shop shows
  // him in this city; a bought one has his whole folder.
  try {
    for (int i = 0; i < kAssistantFolderCount; ++i) {
      const int item = kItemOfficeBoy + i;
      if (Shop.Level(item) > 0) {
        Form.AssetLoader.LoadFolderIfEmpty(afOfficeBoy + i);
      } else if (Shop.IsShown(item)) {
        Form.AssetLoader.LoadNamedPicturesIfEmpty(afOfficeBoy + i, {std::string(UpgradeKindInfo(ItemKind(item)).Picture)});
      }
    }
  } catch (const TextureError&) {
    return;
  }
  PlaceItems();
  StartSparkles();
  RestartButterflies();
}

void TUpgradeShopScene::RestartButterflies() {
  Butterflies.Reset();
  Butterflies.StartAt(blCage);
}

void TUpgradeShopScene::DrawButterflies(int level, TPoint cageAt, bool inBuyWindow) {
  if (level < 1 || level > 2) return;
  const auto shown = static_cast<TCommonItemUpgLevelValue>(level);
  if (Butterflies.UpgradeLevel != shown) {
    Butterflies.UpgradeLevel = shown;
    RestartButterflies();
  }
  if (Butterflies.Location() != blCage) return;
  // The cage areas are the floor cage's: moved to where this cage stands.
  const TBoostItem& floorCage = Form.MainGame->Boosts[boButterflyCage];
  const TPoint offset{cageAt.X - floorCage.Left, cageAt.Y - floorCage.Top};
  (inBuyWindow ? Butterflies.BuyWindowOffset : Butterflies.DrawOffset) = offset;
  Butterflies.Draw(inBuyWindow);
}

void TUpgradeShopScene::StartSparkles() {
  for (int item = 1; item <= kUpgradeItemCount; ++item) {
    TSparklingEffect& s = Sparkles_[static_cast<size_t>(item - 1)];
    if (!Shop.ItemView(item).Sparkles) {
      s.Clear();
      continue;
    }
    const TRect& hit = Places_[static_cast<size_t>(item - 1)].Hit;
    const int w = std::max(1, hit.Right - hit.Left), h = std::max(1, hit.Bottom - hit.Top);
    s.SizeRatio = 0.6;
    s.SetArea(hit.Left + 6, hit.Top + 6, std::max(1, w - 12), std::max(1, h - 12), std::max(20, w / 2),
              std::max(20, h / 2));
    s.Start(std::clamp(w * h / 3000, 2, 4));
  }
}

TPoint TUpgradeShopScene::TagPos(int item) const {
  const TRect& hit = Places_[static_cast<size_t>(item - 1)].Hit;
  return {(hit.Left + hit.Right) / 2 - 20, hit.Top - 24};
}

void TUpgradeShopScene::PlaceItems() {
  const TMainGameScene& floor = *Form.MainGame;
  Decor_.TakeTables(floor.DrinkTable, floor.MagazineTable, floor.SouvenirTable, floor.Souvenirs);
  BuyWindow.Decor.TakeTables(floor.DrinkTable, floor.MagazineTable, floor.SouvenirTable, floor.Souvenirs);
  TOmegaImageList& images = Form.OmegaImageList1;
  const int city = std::clamp(Shop.City(), 1, kCityCount);
  const TCityLayout& layout = CityLayout(city);
  const TShopCityPlaces& own = kShopPlaces[city - 1];
  for (int item = 1; item <= kUpgradeItemCount; ++item) {
    TPlace& place = Places_[static_cast<size_t>(item - 1)];
    const TUpgradeKind kind = ItemKind(item);
    const int n = ItemNumberInKind(item);
    place.Picture = images.Find(UpgradeKindInfo(kind).Picture);
    const int w = place.Picture ? place.Picture->TileWidth : 60;
    const int h = place.Picture ? place.Picture->TileHeight : 60;
    // The floor's stations: their place, click area and depth line.
    const TSpot* spot = nullptr;
    switch (kind) {
      case ukChair: spot = &floor.Spots.Chairs[static_cast<size_t>(n - 1)]; break;
      case ukVaseStation: spot = &floor.Spots.Vases[static_cast<size_t>(n - 1)]; break;
      case ukFlowerStation: spot = &floor.Spots.Flowers[static_cast<size_t>(n - 1)]; break;
      case ukAccessoriesStation: spot = &floor.Spots.Accessories[static_cast<size_t>(n - 1)]; break;
      default: break;
    }
    if (spot != nullptr) {
      place.Pos = {spot->Left, spot->Top};
      place.Hit = spot->Clickable;
      place.Depth = spot->DepthLine();
      continue;
    }
    TPoint at{};
    TRect box{0, 0, w, h};
    switch (kind) {
      case ukEntry: {
        const TEntrySpot& e = floor.Spots.Entries[static_cast<size_t>(n - 1)];
        at = {e.Left, e.Top};
        break;
      }
      case ukDrinkDispenser: at = layout.DrinkTable; break;
      case ukMagazineTable: at = layout.MagazineTable; break;
      case ukSouvenirTable: at = layout.SouvenirTable; break;
      case ukFragranceSpray:
      case ukJazzRadio:
      case ukBouquetRain:
      case ukButterflyCage: at = own.Boosts[kind - ukFragranceSpray]; break;
      case ukOfficeBoy:
        at = layout.OfficeBoyHome;
        box = kOfficeBoyBox;
        break;
      case ukVaseAssistant:
      case ukFlowerAssistant:
      case ukAccessoriesAssistant: {
        const TSpot& first = kind == ukVaseAssistant    ? floor.Spots.Vases[0]
                             : kind == ukFlowerAssistant ? floor.Spots.Flowers[0]
                                                         : floor.Spots.Accessories[0];
        at = {std::max(0, first.Left + kAssistantBeside.X), first.Top + kAssistantBeside.Y};
        break;
      }
      case ukGardener:
        at = own.Gardener;
        box = kGardenerBox;
        break;
      case ukManager:
        at = layout.ManagerHome;
        box = kManagerBox;
        break;
      case ukLCDTV:
        at = {floor.LCDTV.Left, floor.LCDTV.Top};
        box = kLCDTVBox;
        break;
      default: break;
    }
    place.Pos = at;
    place.Hit = Offset(box, at);
    place.Depth = at.Y + (kind == ukEntry ? floor.Spots.Entries[static_cast<size_t>(n - 1)].FootStepYAdj : h);
  }
}

void TUpgradeShopScene::HighlightAt(int x, int y) {
  const int before = Highlighted_;
  Highlighted_ = Shop.PickHighlighted([&](int item) { return Inside(Places_[static_cast<size_t>(item - 1)].Hit, x, y); });
  if (Highlighted_ != 0 && before == 0) PlaySound("buttonhighlight");
  if (Highlighted_ == 0) {
    Card.Hide();
    return;
  }
  const TUpgradeItemView view = Shop.ItemView(Highlighted_);
  // The card beside the item, kept on the screen.
  const TPlace& place = Places_[static_cast<size_t>(Highlighted_ - 1)];
  TImageListItem* card = Form.OmegaImageList1.Find("ShopUpgPopInfo");
  const int cw = card ? card->TileWidth : 375, ch = card ? card->TileHeight : 190;
  int cx = (place.Hit.Left + place.Hit.Right) / 2 - cw / 2;
  int cy = place.Hit.Top - ch + 10;
  if (cy < 120) cy = place.Hit.Bottom - 10;
  cx = std::clamp(cx, 0, 1024 - cw);
  cy = std::clamp(cy, 20, 768 - ch);
  Card.ShowItem(view.Kind, view.NextLevel, view.NextPrice, {cx, cy}, Shop.Tokens());
}

void TUpgradeShopScene::ClickAt(int x, int y) {
  HighlightAt(x, y);
  if (Highlighted_ == 0) return;
  PlaySound("buttonclick");
  const TUpgradeItemView view = Shop.ItemView(Highlighted_);
  Form.GameScene.SetValue(gsUpgradeShopBuyWindow);
  Card.Hide();
  BuyWindow.GardenerFlipped = Shop.City() >= 4;
  BuyWindow.Open(view.Kind, view.NextLevel, view.NextPrice, Shop.Tokens(), UpgradeKindInfo(view.Kind).Picture,
                 view.HoverFrame);
  RestartButterflies();
}

void TUpgradeShopScene::BuyWindowClosed(bool buy) {
  Form.GameScene.SetValue(gsUpgradeShop);
  RestartButterflies();
  const int item = Highlighted_;
  if (!buy || item == 0) return;
  const TPoint tag = TagPos(item);
  if (Shop.Buy(item) != brBought) return;
  Highlighted_ = 0;
  Card.Hide();
  Plop_.Spawn(tag.X + 27, tag.Y + 23);
  PlaySound("bigheartstamped");
  RecordChanged();
  // A staff member just hired gets his whole picture folder for the floor.
  if (item >= kItemOfficeBoy && item <= kItemGardener && Shop.Level(item) == 1) {
    try {
      Form.AssetLoader.ReleaseFolder(afOfficeBoy + item - kItemOfficeBoy);
      Form.AssetLoader.LoadFolder(afOfficeBoy + item - kItemOfficeBoy);
      Form.GlobalGameText.RefreshFontIndex();
    } catch (const TextureError&) {
      return;
    }
  }
  // The floor takes its new shape (a bought chair or a station's new level moves places), and
  // preparing it saves the progress.
  Form.MainGame->PrepareLevel(Shop.City(), Shop.LevelIdx());
  PlaceItems();
  StartSparkles();
}

void TUpgradeShopScene::Finish() {
  if (Form.SceneTransition.Running()) return;
  Highlighted_ = 0;
  Card.Hide();
  Form.CityMap->LevelStart.ShopLeft();
}

void TUpgradeShopScene::DrawItem(int item) {
  const TPlace& place = Places_[static_cast<size_t>(item - 1)];
  const TUpgradeItemView view = Shop.ItemView(item);
  if (!view.Shown) return;
  // What can be bought takes the pointer: listed among the frame's widgets.
  if (view.Highlightable) NoteDrawnWidget(ItemWidgetName(item), place.Hit, true, true);
  TOmegaImageList& images = Form.OmegaImageList1;
  const bool lit = item == Highlighted_;
  const int frame = lit ? view.HoverFrame : view.Frame;
  if (frame != kNoItemFrame && place.Picture != nullptr) {
    const bool mirrored = view.Kind == ukGardener && Shop.City() >= 4;
    // The level the picture shows: the next one while previewed.
    const int shown = lit ? view.NextLevel : view.Level;
    const bool staff = view.Kind >= ukOfficeBoy && view.Kind <= ukGardener;
    const bool eyes = view.Kind == ukManager || (staff && (view.Level > 0 || lit));
    Decor_.DrawBehind(view.Kind, shown, place.Pos.X, place.Pos.Y, 0xFFFFFFFF);
    images.DrawEx(place.Picture, place.Pos.X, place.Pos.Y, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, mirrored, frame, 0);
    // While the buy window offers the cage its butterflies fly there, not in the cage below.
    const bool windowHasThem = Form.GameScene.Value() == gsUpgradeShopBuyWindow && BuyWindow.IsOpen() &&
                               BuyWindow.Kind() == ukButterflyCage;
    if (view.Kind == ukButterflyCage && !windowHasThem) DrawButterflies(shown, place.Pos, false);
    Decor_.DrawOver(view.Kind, shown, place.Pos.X, place.Pos.Y, eyes, mirrored, place.Picture->TileWidth,
                    0xFFFFFFFF);
  }
  // The tag over the item: a buy tag, or the pulsing upgrade arrow.
  const TPoint tagAt = TagPos(item);
  const int tx = tagAt.X, ty = tagAt.Y;
  TImageListItem* tag = images.Find("ShopUpgTagArrow");
  if (view.Tag == utBuyTag) {
    images.Draw(tag, tx, ty, lit ? 1 : 0);
  } else if (view.Tag == utUpgradeArrow) {
    const float s = static_cast<float>(ArrowPulse_.Value);
    images.DrawEx(tag, tx, ty, 0, 0.29f, 0.347f, s, s, view.ArrowDimmed ? 0xA0FFFFFF : 0xFFFFFFFF, false, false, 2,
                  0);
  }
}

void TUpgradeShopScene::DrawItemsAtLine(int y) {
  for (int item = 1; item <= kUpgradeItemCount; ++item)
    if (Places_[static_cast<size_t>(item - 1)].Depth == y) DrawItem(item);
}

void TUpgradeShopScene::DrawShop() {
  TMainGameScene& floor = *Form.MainGame;
  TOmegaImageList& images = Form.OmegaImageList1;
  ArrowPulse_.Step();
  Decor_.Advance();
  floor.DrawShopBackground();
  images.DrawByName("ShopPanelLeft", 0, 0, 0);
  images.DrawByName("ShopPanelRight", 778, 0, 0);
  char tokens[16];
  std::snprintf(tokens, sizeof tokens, "%d", static_cast<int>(Shop.Tokens()));
  Form.GlobalGameText.DrawText(kTokensX, kTokensY, tokens, 1.1, 0, 0, 0, 245, 245, 255);
  for (int y = TMainGameScene::kFirstLine; y <= TMainGameScene::kLastLine; ++y) {
    floor.DrawShopLine(y);
    DrawItemsAtLine(y);
  }
  for (int item = 1; item <= kUpgradeItemCount; ++item) Sparkles_[static_cast<size_t>(item - 1)].Draw(1.0);
  Plop_.Draw();
  FinishedButton.DrawOpaque();
  images.Draw(images.Find("DayNumber"), 986, 94, Shop.LevelIdx() - 1);
  if (Highlighted_ != 0) Form.HandPointer.Request();
}

void TUpgradeShopScene::Tick() {
  DrawShop();
  Card.Draw();
}

void TUpgradeShopScene::BuyWindowTick() {
  Form.DrawSceneBelow(gsUpgradeShop);
  Form.ScreenDarkener.UpdateAndDraw();
  BuyWindow.Draw();
}

}  // namespace karvo
