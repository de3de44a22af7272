#include "shell/LevelEndScenes.h"

#include "campaign/CampaignRules.h"
#include "floor/MainGameScene.h"
#include "shell/FormMain.h"
#include "shell/KeyCodes.h"

namespace karvo {

void TLevelEndScenes::Install() {
  TMainGameScene& floor = *Form.MainGame;
  WinWindow.OmgImgList = &Form.OmegaImageList1;
  WinWindow.GlobGameText = &Form.GlobalGameText;
  WinWindow.HandPointer = &Form.HandPointer;
  // The city map records the result; a cut scene comes first once the story is in the game.
  WinWindow.OnHidingComplete = [this](TLevelWinWindow&) { Form.SwitchScene(gsCityMap); };

  floor.OnCustomerServed = [this] { WinWindow.CountServed(); };
  floor.OnCustomerLost = [this] { WinWindow.CountLost(); };
  floor.OnLevelPrepared = [this] { WinWindow.ResetCounts(); };
  floor.Day.OnLevelWon = [this](int bonusTokens) {
    Form.MusicBox.Request(kLevelCompleteMusic);
    // The shop's purse takes the tokens (it chains onto this handler).
    WinWindow.BonusTokens = bonusTokens;
  };
  floor.OnShowResult = [this](int money, int medal) {
    Form.GameScene.SetValue(gsLevelWin);
    WinWindow.Show(money, medal);
    // The day's money is the level's best earning from now on, so the save holds it even if the
    // city map is never seen again; the map shows it on its dot when it is entered.
    RecordLevelEarning(Form.CurrentProgress, Form.MainGame->CityIdx, Form.MainGame->LevelIdx, money);
    if (Form.ProgressLoaded && Form.OnSaveProgress) Form.OnSaveProgress();
  };
  floor.OnReplayQuestion = [this] {
    Form.GameScene.SetValue(gsConfirmWindow);
    Form.ConfirmWindow.Open(ckReplayLevel, pbYes, nbNo);
  };

  std::function<void(int)> otherCheats = std::move(Form.OnCheatKey);
  Form.OnCheatKey = [this, otherCheats](int key) {
    if (otherCheats) otherCheats(key);
    if (key == vkF2 && Form.GameScene.Value() == gsMainGame)
      Form.MainGame->Day.CheatEndLevel(Form.MainGame->FloorPaused);
  };

  Form.AddPictureBinder([this] { WinWindow.BindPictures(); });

  Form.SceneTick(gsLevelWin) = [this] { Tick(); };
  TSceneInput& input = Form.SceneInput(gsLevelWin);
  input = {};
  input.MouseDown = [this](int x, int y, TMouseButton b) { WinWindow.MouseDownAt(x, y, b); };
  input.MouseMove = [this](int x, int y) { WinWindow.MouseMoveAt(x, y); };
  input.MouseUp = [this](int x, int y, TMouseButton b) { WinWindow.MouseUpAt(x, y, b); };
}

void TLevelEndScenes::Tick() {
  Form.DrawSceneBelow(gsMainGame);
  Form.ScreenDarkener.UpdateAndDraw();
  WinWindow.Draw();
}

}  // namespace karvo
