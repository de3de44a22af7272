/*
 * Runs the world map from entry to exit. Entered resets the buttons, feeds the medals to the
 * cities, picks a city and sends the panel up; Tick then moves the panel and draws everything from
 * back to front. The panel's position callback carries the buttons along with it. Both buttons end
 * in Leave, which hides the panel and starts the scene switch, and mouse input is ignored while a
 * transition runs.
 */
#include "shell/WorldMapScene.h"

#include "floor/MainGameScene.h"
#include "shell/FormMain.h"
#include "ui/GameWindowPresets.h"

namespace karvo {

namespace {
struct TButtonSpec {
  const char* Image;
  int X, Dy;  // Dy: below the panel's top edge
};
// Indexed by TButtonIdx, so the rows must stay in the enum's order.
constexpr TButtonSpec kButtons[TWorldMapScene::kButtonCount] = {
    {"MapToMenuButton", 12, 37},
    {"MapGoButton", 877, 27},
};
}  // namespace

TWorldMapScene::TWorldMapScene(TFormMain& form) : Form(form) {}

void TWorldMapScene::Install() {
  TOmegaImageList* images = &Form.OmegaImageList1;
  Cities.OmgImgList = images;
  Cities.HandPointer = &Form.HandPointer;
  Objects.OmgImgList = images;
  Waves.OmgImgList = images;
  Plop.OmgImgList = images;
  Dust.OmgImgList = images;
  for (size_t i = 0; i < Buttons.size(); ++i) {
    TGameButton& b = Buttons[i];
    b.OmgImgList = images;
    b.HandPointer = &Form.HandPointer;
    b.ImageName = kButtons[i].Image;
    b.Left = kButtons[i].X;
  }
  Buttons[biToMenu].OnClick = [this](TGameButton&) { Leave(gsMenu); };
  Buttons[biGo].OnClick = [this](TGameButton&) { Go(); };

  ApplyPanelPreset(Panel, TPanelKind::WorldMapPanel);
  Panel.OnPosUpdate = [this](TPanelMover&, TPoint pos) { PlacePanelButtons(pos); };
  // Gives the buttons a position right away, before the panel has reported a move.
  PlacePanelButtons(Panel.Position());

  Form.SceneTick(gsWorldMap) = [this] { Tick(); };
  Form.SceneHooks(gsWorldMap).OnEnter = [this](TGameSceneValue previous) { Entered(previous); };
  TSceneInput& input = Form.SceneInput(gsWorldMap);
  input = {};
  input.MouseDown = [this](int x, int y, TMouseButton button) {
    if (!TakesInput()) return;
    if (button == TMouseButton::mbLeft) Cities.MouseDown(x, y);
    for (TGameButton& b : Buttons) b.MouseDown(x, y, button);
  };
  input.MouseMove = [this](int x, int y) {
    if (!TakesInput()) return;
    Cities.MouseMove(x, y);
    for (TGameButton& b : Buttons) b.MouseMove(x, y);
  };
  input.MouseUp = [this](int x, int y, TMouseButton button) {
    // A click may leave the map; the button after it then stays quiet.
    for (TGameButton& b : Buttons)
      if (TakesInput()) b.MouseUp(x, y, button);
  };
  Form.AddPictureBinder([this] { BindPictures(); });
}

void TWorldMapScene::BindPictures() {
  for (TGameButton& b : Buttons) b.BindPictures();
}

bool TWorldMapScene::TakesInput() const {
  return Form.GameScene.Value() == gsWorldMap && !Form.SceneTransition.Running();
}

// The buttons ride on the panel: with its top at 700, the go button's top is 700 + 27 = 727. A
// panel without a position passes kNoPos on unchanged, since adding the offset would turn the
// marker into an ordinary coordinate.
void TWorldMapScene::PlacePanelButtons(TPoint pos) {
  for (size_t i = 0; i < Buttons.size(); ++i)
    Buttons[i].Top = pos.Y == kNoPos ? kNoPos : pos.Y + kButtons[i].Dy;
}

// The map's group has just been loaded (the buttons' pictures are in it).
void TWorldMapScene::Entered(TGameSceneValue) {
  BindPictures();
  for (TGameButton& b : Buttons) {
    b.Enabled = b.Visible = true;
    b.MouseMove(kNoPos, kNoPos);  // no highlight left over from the last visit
  }
  Plop.Reset();
  PlopPending = false;
  TCampaignMedals medals{};
  // The hook takes precedence over the floor's level list; with neither at hand, a default level
  // manager stands in.
  if (Form.OnCampaignMedals)
    medals = Form.OnCampaignMedals();
  else if (Form.Floor())
    medals = MedalsOf(Form.Progress(), Form.Floor()->Levels);
  else
    medals = MedalsOf(Form.Progress(), TLevelManager());
  // The order matters: the selection works on the medals just set, and the pending puff below is
  // decided for the city selected here.
  Cities.SetMedals(medals);
  Cities.SelectLastUnlocked();
  Objects.PickTransports();
  Panel.Show();
  PlopPending = !Cities.IsStarted(Cities.SelCityIdx);
}

void TWorldMapScene::Go() {
  const int city = Cities.SelCityIdx;
  // The choice is stored and announced before the switch to the city map begins.
  Form.SelectedCity = city;
  if (Form.OnCityChosen) Form.OnCityChosen(city);
  Leave(gsCityMap);
}

// The panel slides away while the iris closes over the map.
void TWorldMapScene::Leave(TGameSceneValue next) {
  Panel.Hide();
  Form.SwitchScene(next);
}

void TWorldMapScene::Tick() {
  // Moved before anything is drawn, so the panel picture and its buttons share one position in
  // this frame.
  Panel.Update();
  TOmegaImageList& images = Form.OmegaImageList1;
  Form.AssetLoader.DrawLazy("WorldMapBG", 0, 0, true);
  Waves.Draw();
  Objects.Draw();
  Cities.Draw();
  if (PlopPending && !Form.SceneTransition.IsBlockingInput()) {
    PlopPending = false;
    Plop.Play(Cities.City(Cities.SelCityIdx).PlopPos);
  }
  Plop.Draw();
  const TPoint panel = Panel.Position();
  if (panel.Y != kNoPos) {
    TImageListItem* picture = images.Find("WorldMapPanel");
    images.Draw(picture, 0, panel.Y, 0);
    images.Draw(picture, kPanelRightX, panel.Y, 1);
  }
  for (TGameButton& b : Buttons) b.DrawOpaque();
  Dust.Draw();
}

}  // namespace karvo
