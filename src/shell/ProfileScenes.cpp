/*
 * Runs the two profile windows, the list and the name entry over it, and moves the selected
 * profile's record between the form and its save file. Install hangs handlers on the form, the
 * windows and the buttons; from then on clicks, keys, scene ticks and finished loading drive the
 * code. A click hides a window and leaves a tag on it, and the handler for completed hiding reads
 * that tag to choose the next scene. Install has to run before LoadList, because it gives the name
 * list its file system and its existence check.
 */
#include "shell/ProfileScenes.h"

#include "audio/Sound.h"
#include "floor/MainGameScene.h"
#include "profiles/ProfileName.h"
#include "profiles/ProgressFile.h"
#include "shell/FormMain.h"
#include "shell/KeyCodes.h"
#include "ui/GameWindowPresets.h"

namespace karvo {

namespace {
// A window still coming in already takes input, while one going out does not, so a second click
// during the hiding cannot repeat an action.
bool TakesInput(const TGameMenuWindow& w) {
  return w.State() == TMenuWindowState::Showing || w.State() == TMenuWindowState::Shown;
}
}  // namespace

// The handlers set here capture this object by address, so it must stay alive as long as the form
// can call them.
void TProfileScenes::Install() {
  TNameList& list = Form.NameList;
  list.Fs = Form.Deps_.SaveFs;
  // Asks for SaveFs at each call; without a save folder the answer is that no file exists.
  list.OnSaveFileExistenceQuestion = [this](const std::string& name) {
    return Form.Deps_.SaveFs != nullptr && ProgressFileExists(*Form.Deps_.SaveFs, name);
  };

  ListWindow.OmgImgList = &Form.OmegaImageList1;
  ApplyMenuWindowPreset(ListWindow, TMenuWindowKind::ProfileList);
  ListWindow.OnPosUpdate = [this](TGameMenuWindow&, TPoint pos) { PlaceListChildren(pos); };
  ListWindow.OnStartShowing = [this](TGameMenuWindow&) { Form.ScreenDarkener.Darken(); };
  ListWindow.OnStartHiding = [this](TGameMenuWindow&) { Form.ScreenDarkener.Lighten(); };
  // The scene changes only when the hiding is over, so ListTick goes on drawing the window while
  // it leaves.
  ListWindow.OnHidingComplete = [this](TGameMenuWindow&) { Form.GameScene.SetValue(gsMenu); };
  ListWindow.ResetHidden();
  ListView.List = &list;
  ListView.OmgImgList = &Form.OmegaImageList1;
  ListView.GlobGameText = &Form.GlobalGameText;
  ListView.HandPointer = &Form.HandPointer;

  NameWindow.OmgImgList = &Form.OmegaImageList1;
  ApplyMenuWindowPreset(NameWindow, TMenuWindowKind::NameEntry);
  NameWindow.OnPosUpdate = [this](TGameMenuWindow&, TPoint pos) { PlaceNameChildren(pos); };
  NameWindow.OnStartShowing = [this](TGameMenuWindow&) { Form.ScreenDarkener.Darken(); };
  // Over the profile window the dark stays for it; only the first start's entry lightens.
  NameWindow.OnStartHiding = [this](TGameMenuWindow&) {
    if (Form.GameScene.Value() == gsAddInitialPlayer) Form.ScreenDarkener.Lighten();
  };
  NameWindow.OnHidingComplete = [this](TGameMenuWindow&) { NameWindowGone(); };
  NameWindow.ResetHidden();
  Input.GlobGameText = &Form.GlobalGameText;
  Input.OnEntryChange = [this] { NameOkButton.Enabled = !Input.IsBlank(); };
  // Return takes the same path as the OK button but does not pass through it, which is why
  // NameOkClick tests Enabled itself.
  Input.OnEntryConfirmed = [this] { NameOkClick(); };

  struct TWiring {
    TGameButton& Button;
    const char* Image;
    std::function<void()> Click;
  };
  const TWiring buttons[] = {
      {NewButton, "NameListNewButton", [this] { OpenNameEntry(); }},
      {DeleteButton, "NameListDeleteButton",
       [this] {
         Form.GameScene.SetValue(gsConfirmWindow);
         Form.ConfirmWindow.Open(ckDeletePlayer, pbYes, nbNo);
       }},
      {ListOkButton, "WindowOKButton", [this] { ListOkClick(); }},
      {NameOkButton, "WindowOKButton", [this] { NameOkClick(); }},
      {NameCancelButton, "WindowCancelButton",
       [this] {
         // The tag must be set before the window is gone, since NameWindowGone reads it to tell
         // Cancel from OK.
         NameWindow.Tag = kCancelTag;
         NameWindow.Hide();
       }},
  };
  for (const TWiring& w : buttons) {
    w.Button.OmgImgList = &Form.OmegaImageList1;
    w.Button.HandPointer = &Form.HandPointer;
    w.Button.ImageName = w.Image;
    // Each handler keeps its own copy of the click function, because the table is local to Install
    // and a reference into it would dangle afterwards.
    w.Button.OnClick = [click = w.Click](TGameButton&) { click(); };
  }
  WireQuestions();

  // The hidden cheat keys are their scenes' own: F2 on the floor, F3 in the shop.

  Form.OnLoadProgress = [this] { LoadProgress(); };
  Form.OnSaveProgress = [this] { SaveProgress(); };
  // AskInitialPlayer comes from LoadList. The InitialFlow_ test keeps a later loading from opening
  // the entry a second time while it is under way.
  Form.LoadingBar.OnLoadingFinished = [this](TLoadingBar&) {
    if (Form.AskInitialPlayer && Form.GameScene.Value() == gsMenu && !InitialFlow_) OpenInitialEntry();
  };
  Form.SceneHooks(gsPlayerSelect).OnEnter = [this](TGameSceneValue) { OpenProfileWindow(); };

  Form.SceneTick(gsPlayerSelect) = [this] { ListTick(); };
  TSceneInput& listInput = Form.SceneInput(gsPlayerSelect);
  // Clearing the entry first drops handlers set earlier for this scene, including kinds not set
  // again below.
  listInput = {};
  listInput.MouseDown = [this](int x, int y, TMouseButton b) {
    if (!ListTakesInput()) return;
    ListView.MouseDown(x, y, b);
    for (TGameButton* button : {&NewButton, &DeleteButton, &ListOkButton}) button->MouseDown(x, y, b);
  };
  listInput.MouseMove = [this](int x, int y) {
    if (!ListTakesInput()) return;
    ListView.MouseMove(x, y);
    for (TGameButton* button : {&NewButton, &DeleteButton, &ListOkButton}) button->MouseMove(x, y);
  };
  listInput.MouseUp = [this](int x, int y, TMouseButton b) {
    // A click may open another scene; the buttons after it then stay quiet.
    for (TGameButton* button : {&NewButton, &DeleteButton, &ListOkButton})
      if (Form.GameScene.Value() == gsPlayerSelect && ListTakesInput()) button->MouseUp(x, y, b);
  };
  // Both name scenes share one window and the same input; only the tick needs to know which scene
  // it is, to pick what lies behind.
  for (TGameSceneValue scene : {gsAddPlayer, gsAddInitialPlayer}) {
    Form.SceneTick(scene) = [this, scene] { NameTick(scene); };
    TSceneInput& input = Form.SceneInput(scene);
    input = {};
    input.MouseDown = [this](int x, int y, TMouseButton b) {
      if (!NameTakesInput()) return;
      NameOkButton.MouseDown(x, y, b);
      NameCancelButton.MouseDown(x, y, b);
    };
    input.MouseMove = [this](int x, int y) {
      if (!NameTakesInput()) return;
      NameOkButton.MouseMove(x, y);
      NameCancelButton.MouseMove(x, y);
    };
    input.MouseUp = [this](int x, int y, TMouseButton b) {
      // The state is asked again before Cancel, because a click on OK may have started hiding the
      // window.
      if (NameTakesInput()) NameOkButton.MouseUp(x, y, b);
      if (NameTakesInput()) NameCancelButton.MouseUp(x, y, b);
    };
    input.KeyPress = [this](char key) {
      if (NameTakesInput()) Input.KeyPress(key);
    };
  }

  Form.AddPictureBinder([this] { BindPictures(); });
}

void TProfileScenes::BindPictures() {
  for (TGameButton* b : {&NewButton, &DeleteButton, &ListOkButton, &NameOkButton, &NameCancelButton})
    b->BindPictures();
}

void TProfileScenes::WireQuestions() {
  // The confirmation window's answers are the form's table; the two about profiles call here.
  Form.OnDeleteSelectedPlayer = [this] {
    // The name is copied and its progress file deleted first, because once the list entry is gone
    // the selection no longer names this profile. A progress file that cannot be deleted is only
    // logged, and the name still leaves the list.
    const std::string name = Form.NameList.SelName();
    if (Form.Deps_.SaveFs && !name.empty()) {
      const TFsResult removed = DeleteProgressFile(*Form.Deps_.SaveFs, name);
      if (!removed.Ok)
        Form.Log.Note(lkSave, "could not delete the progress of " + name + ": " + removed.Reason);
    }
    if (Form.Deps_.SaveFs) {
      const TFsResult saved = Form.NameList.DeleteSelName();
      if (!saved.Ok) ReportSaveFailure(PlayersSaveFailureMessage(saved.Reason));
    }
    RefreshButtons();
  };
  Form.OnReopenNameEntry = [this] { OpenNameEntry(); };
}

void TProfileScenes::LoadList() {
  TNameList& list = Form.NameList;
  if (Form.Deps_.SaveFs == nullptr) return;
  const TFsResult created = list.LoadFromFile();
  if (!created.Ok) ReportSaveFailure(PlayersSaveFailureMessage(created.Reason));
  // Revalidating comes before the empty test, so a list whose names have all lost their files also
  // leads to the first name entry.
  list.Revalidate();
  Form.AskInitialPlayer = list.IsEmpty();
}

// Changes nothing on the form; without a save folder it gives the default record. LoadProgress
// builds on it.
TProgressRec TProfileScenes::ReadStartupRecord() {
  if (Form.Deps_.SaveFs == nullptr) return Form.DefaultProgress;
  return LoadProgressFile(*Form.Deps_.SaveFs, Form.NameList.SelName(), Form.DefaultProgress).Rec;
}

void TProfileScenes::LoadProgress() {
  Form.CurrentProgress = ReadStartupRecord();
  // The stored mode is set aside before the next assignment overwrites it. With a profile stored
  // as full screen and the game in a window, StoredFullScreen becomes true and the live record's
  // FullScreen false.
  Form.StoredFullScreen = Form.CurrentProgress.FullScreen;
  // The screen mode is the one the game runs in; a profile's stored mode counts only at start-up.
  Form.CurrentProgress.FullScreen = Form.IsFullScreen();
  Form.ProgressLoaded = true;
  Form.ApplyOptions();
  if (Form.OnProgressLoaded) Form.OnProgressLoaded();
}

void TProfileScenes::SaveProgress() {
  const std::string name = Form.NameList.SelName();
  if (Form.Deps_.SaveFs == nullptr || name.empty()) return;
  Form.CurrentProgress.FullScreen = Form.IsFullScreen();
  // Works on a copy so the stored mode reaches only the file. With KeepStoredFullScreen set, a
  // stored true and a windowed game, the file gets true while the live record keeps false.
  TProgressRec record = Form.CurrentProgress;
  if (Form.KeepStoredFullScreen) record.FullScreen = Form.StoredFullScreen;
  const TFsResult saved = SaveProgressFile(*Form.Deps_.SaveFs, name, record);
  if (!saved.Ok) ReportSaveFailure(SaveFailureMessage(name, saved.Reason));
}

void TProfileScenes::SaveList() {
  if (Form.Deps_.SaveFs == nullptr) return;
  const TFsResult saved = Form.NameList.SaveToFile();
  if (!saved.Ok) ReportSaveFailure(PlayersSaveFailureMessage(saved.Reason));
}

// Common end of the failed saves here: one log note and one message box. Deps_.MessageBox must be
// set wherever a save can fail.
void TProfileScenes::ReportSaveFailure(const std::string& message) {
  Form.Log.Note(lkSave, message);
  Form.Deps_.MessageBox->Show(message, "Message");
}

// Has to follow each change to the list, since the buttons do not watch it themselves.
void TProfileScenes::RefreshButtons() {
  NewButton.Enabled = !Form.NameList.IsFull();
  DeleteButton.Enabled = !Form.NameList.IsEmpty();
}

// The children hold screen positions, so they are moved along with the window. With the window at
// (100, 50), NewButton lands at (114, 402) and the list at (143, 132).
void TProfileScenes::PlaceListChildren(TPoint pos) {
  NewButton.Left = pos.X + kNewX;
  NewButton.Top = pos.Y + kNewY;
  DeleteButton.Left = pos.X + kDeleteX;
  DeleteButton.Top = pos.Y + kDeleteY;
  ListOkButton.Left = pos.X + kListOkX;
  ListOkButton.Top = pos.Y + kListOkY;
  ListView.Left = pos.X + kListX;
  ListView.Top = pos.Y + kListY;
}

void TProfileScenes::PlaceNameChildren(TPoint pos) {
  NameOkButton.Left = pos.X + kNameOkX;
  NameOkButton.Top = pos.Y + kNameOkY;
  NameCancelButton.Left = pos.X + kNameCancelX;
  NameCancelButton.Top = pos.Y + kNameCancelY;
  Input.Left = pos.X + kInputX;
  Input.Top = pos.Y + kInputY;
}

void TProfileScenes::OpenProfileWindow() {
  // Saving comes before the check: it writes the selected profile's file anew, so a profile in
  // play whose file had vanished is not dropped from the list.
  SaveProgress();
  Form.NameList.Revalidate();
  RefreshButtons();
  ListWindow.Tag.clear();
  ListWindow.Show();
  PlaceListChildren(ListWindow.Position());
}

void TProfileScenes::OpenInitialEntry() {
  // Stays set until the entry ends with OK, so NameWindowGone knows there is no profile window to
  // return to, even after several rounds.
  InitialFlow_ = true;
  Form.GameScene.SetValue(gsAddInitialPlayer);
  Input.SetText(kFirstName);
  NameOkButton.Enabled = true;
  NameCancelButton.Enabled = false;
  NameWindow.Tag.clear();
  NameWindow.Show();
  PlaceNameChildren(NameWindow.Position());
}

void TProfileScenes::OpenNameEntry() {
  Form.GameScene.SetValue(gsAddPlayer);
  Input.SetText("");
  // OK stays off until typing makes the entry non-blank, which Input reports through
  // OnEntryChange.
  NameOkButton.Enabled = false;
  NameCancelButton.Enabled = true;
  NameWindow.Tag.clear();
  NameWindow.Show();
  PlaceNameChildren(NameWindow.Position());
}

void TProfileScenes::ListOkClick() {
  if (!ListTakesInput()) return;
  // With no profile selected, OK creates "PLAYER". Saving right after loading gives the profile a
  // file at once, which the existence check of a later Revalidate needs.
  if (Form.NameList.SelName().empty() && Form.Deps_.SaveFs) {
    const TFsResult added = Form.NameList.AddName(kFirstName);
    if (!added.Ok) ReportSaveFailure(PlayersSaveFailureMessage(added.Reason));
    LoadProgress();
    SaveProgress();
  }
  ListWindow.Hide();
  // Picks up the profile now selected, which may differ from the one whose progress was saved when
  // the window opened.
  LoadProgress();
}

void TProfileScenes::NameOkClick() {
  if (!NameTakesInput() || !NameOkButton.Enabled) return;
  const std::string text = Input.Text();
  // Tested before the text is treated as a name, so the code never enters the list. The cancel tag
  // then sends the player back to the profile window, or on the first start to a fresh entry.
  if (IsCheatAccessCode(text)) {
    Form.CheatModeOn = true;
    PlaySound("casheer");
    // The floor may not exist yet, so its settings are changed only when it does; CheatModeOn is
    // set either way.
    if (Form.MainGame) {
      Form.MainGame->ProgressBar.MoneyCountingStep = kCheatMoneyCountingStep;
      Form.MainGame->Day.CheatMode = true;
    }
    NameWindow.Tag = kCancelTag;
    NameWindow.Hide();
    return;
  }
  NameWindow.Tag = kOkTag;
  NameWindow.Hide();
  // The text is classified before AddName, because afterwards it would be found in the list as its
  // own duplicate.
  const TNameEntryOutcome outcome = ClassifyNameEntry(Form.NameList, text);
  // Kept for NameWindowGone, which opens the question about a taken name only after this window
  // has left.
  Duplicate_ = outcome == TNameEntryOutcome::neDuplicate;
  if (outcome == TNameEntryOutcome::neAdd && Form.Deps_.SaveFs) {
    const TFsResult added = Form.NameList.AddName(text);
    if (!added.Ok) ReportSaveFailure(PlayersSaveFailureMessage(added.Reason));
    LoadProgress();
    SaveProgress();
  }
  RefreshButtons();
}

void TProfileScenes::NameWindowGone() {
  // Anything but the cancel tag counts as OK, including an empty tag.
  const bool ok = NameWindow.Tag != kCancelTag;
  if (InitialFlow_) {
    if (ok) {
      // Both flags are cleared before the menu returns, as together with the menu scene they are
      // what makes a finished loading open the first entry.
      InitialFlow_ = false;
      Form.AskInitialPlayer = false;
      Form.GameScene.SetValue(gsMenu);
    } else {
      // The first start has no profile window to return to: the entry asks again.
      OpenInitialEntry();
    }
    return;
  }
  if (ok && Duplicate_) {
    Form.GameScene.SetValue(gsConfirmWindow);
    Form.ConfirmWindow.Open(ckProfileExists, pbOK, nbCancel);
    return;
  }
  Form.GameScene.SetValue(gsPlayerSelect);
  // Returning here does not run OpenProfileWindow, as the scene table calls it only when coming
  // from the menu, so the dark behind the still open list is set directly.
  Form.ScreenDarkener.DarkenFull();
}

bool TProfileScenes::ListTakesInput() const { return TakesInput(ListWindow); }
bool TProfileScenes::NameTakesInput() const { return TakesInput(NameWindow); }

// Draws from back to front: menu, darkness, window, then its children.
void TProfileScenes::ListTick() {
  Form.DrawScene(gsMenu);
  Form.ScreenDarkener.UpdateAndDraw();
  ListWindow.Update();
  ListWindow.Draw();
  // Asked after Update, which can finish the hiding in this very tick; the children must not be
  // drawn without their window.
  if (ListWindow.State() == TMenuWindowState::Hidden) return;
  for (TGameButton* b : {&NewButton, &DeleteButton, &ListOkButton}) b->DrawOpaque();
  ListView.Draw();
}

void TProfileScenes::NameTick(TGameSceneValue scene) {
  // The entry for a further profile lies over the profile window, the first start's over the bare
  // menu.
  Form.DrawScene(scene == gsAddPlayer ? gsPlayerSelect : gsMenu);
  Form.ScreenDarkener.UpdateAndDraw();
  NameWindow.Update();
  NameWindow.Draw();
  Input.UpdateDisplay();
  if (NameWindow.State() == TMenuWindowState::Hidden) return;
  NameOkButton.DrawOpaque();
  NameCancelButton.DrawOpaque();
  Input.Draw();
}

}  // namespace karvo
