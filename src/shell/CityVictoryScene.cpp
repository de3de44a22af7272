/*
 * Runs the won city's portrait from the end of the map's banner to the next scene. The banner's
 * event calls Begin, which changes scene, rebinds pictures and starts the portrait; Tick then
 * draws it over the city map until the link calls Next. The city is held by the portrait alone,
 * and Next reads it from there to choose the destination.
 */
#include "shell/CityVictoryScene.h"

#include "shell/FormMain.h"

namespace karvo {

namespace {
constexpr int kNextX = 911, kNextY = 722;
}  // namespace

TCityVictoryScene::TCityVictoryScene(TFormMain& form)
    : Portrait(form.OmegaImageList1, form.OmegaScreen1), Form(form) {}

void TCityVictoryScene::Install() {
  NextLink.OmgImgList = &Form.OmegaImageList1;
  NextLink.HandPointer = &Form.HandPointer;
  NextLink.ImageName = "NextLink";
  NextLink.Left = kNextX;
  NextLink.Top = kNextY;
  NextLink.OnClick = [this](TGameButton&) { Next(); };

  Form.OnCityVictoryBannerDone = [this](int city) { Begin(city); };
  Form.SceneTick(gsCityVictoryPortrait) = [this] { Tick(); };
  TSceneInput& input = Form.SceneInput(gsCityVictoryPortrait);
  input = {};
  // The link ignores the mouse once a transition is running, so a second click cannot request
  // another scene switch.
  auto takesInput = [this] {
    return Form.GameScene.Value() == gsCityVictoryPortrait && !Form.SceneTransition.Running();
  };
  input.MouseDown = [this, takesInput](int x, int y, TMouseButton button) {
    if (takesInput()) NextLink.MouseDown(x, y, button);
  };
  input.MouseMove = [this, takesInput](int x, int y) {
    if (takesInput()) NextLink.MouseMove(x, y);
  };
  input.MouseUp = [this, takesInput](int x, int y, TMouseButton button) {
    if (takesInput()) NextLink.MouseUp(x, y, button);
  };
  Form.AddPictureBinder([this] { BindPictures(); });
}

void TCityVictoryScene::BindPictures() {
  NextLink.BindPictures();
  Portrait.BindPictures();
}

void TCityVictoryScene::Begin(int city) {
  // Clamps to the valid cities: 0 becomes 1 and 9 becomes 6.
  if (city < 1 || city > kLastCity) city = city < 1 ? 1 : kLastCity;
  // The scene change loads the victory pictures; the portrait then measures and starts.
  Form.SetScene(gsCityVictoryPortrait);
  BindPictures();
  NextLink.Enabled = NextLink.Visible = true;
  // Moves the link's pointer to no position, so no hover carries over from an earlier visit.
  NextLink.MouseMove(kNoPos, kNoPos);
  Portrait.Start(city);
  if (OnCountryTrophy) OnCountryTrophy(city);
}

void TCityVictoryScene::Next() {
  // City 6 leads to the final ending, cities 1 to 5 to the world map.
  Form.SwitchScene(Portrait.City() == kLastCity ? gsFinalEnding : gsWorldMap);
}

void TCityVictoryScene::Tick() {
  Form.DrawSceneBelow(gsCityMap);
  Portrait.Draw();
  NextLink.DrawOpaque();
}

}  // namespace karvo
