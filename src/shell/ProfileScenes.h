#pragma once
// The profiles of the front end: the profile window over the menu (gsPlayerSelect) with its
// list and its New, Delete and OK buttons, the name entry over it (gsAddPlayer), the name entry
// of the very first start (gsAddInitialPlayer), the two questions they ask (delete a player, a
// name already taken), the hidden cheat mode, and the saving and loading of the selected
// profile's progress and of the list.
//
// Rules:
// - The profile in play is always the list's SelName; with none (an empty list) the game plays
//   on the default record and nothing is saved.
// - Every write that fails is told once, in a message box, and counted in the failure log as a
//   save; the game goes on with what it holds in memory.
// - Without a save folder the form has no profiles at all and never asks for a name.
// - The first start's name entry ends only with a name added (OK or Return); it has no Cancel.
#include <string_view>

#include "profiles/ProgressRec.h"
#include "shell/GameScene.h"
#include "shell/NameListView.h"
#include "ui/GameButton.h"
#include "ui/GameMenuWindow.h"
#include "ui/NameInput.h"

namespace karvo {

class TFormMain;

class TProfileScenes {
 public:
  static constexpr std::string_view kOkTag = "ADD_PLAYER_OK";
  static constexpr std::string_view kCancelTag = "ADD_PLAYER_CANCEL";
  static constexpr std::string_view kFirstName = "PLAYER";
  static constexpr double kCheatMoneyCountingStep = 100;

  explicit TProfileScenes(TFormMain& form) : Form(form) {}
  TProfileScenes(const TProfileScenes&) = delete;
  TProfileScenes& operator=(const TProfileScenes&) = delete;

  // The profile window and its children; offsets from the window's top-left corner.
  TGameMenuWindow ListWindow;
  TGameButton NewButton, DeleteButton, ListOkButton;
  TNameListView ListView;
  static constexpr int kNewX = 14, kNewY = 352, kDeleteX = 139, kDeleteY = 352, kListOkX = 266,
                       kListOkY = 349;
  static constexpr int kListX = 43, kListY = 82;

  // The name window and its children.
  TGameMenuWindow NameWindow;
  TGameButton NameOkButton, NameCancelButton;
  TNameInput Input;
  static constexpr int kNameOkX = 109, kNameOkY = 180, kNameCancelX = 240, kNameCancelY = 180;
  static constexpr int kInputX = 66, kInputY = 120;

  // Wires the windows, the buttons, the questions, the cheat keys, the scenes' tick and input
  // entries and the form's progress hooks. Once, after the form's components exist.
  void Install();
  void BindPictures();

  // Start-up: reads the list (and drops the names whose save file is gone) and notes whether a
  // name must be asked once loading has finished.
  void LoadList();
  // The selected profile's FullScreen and WideScreenBorders, read without loading anything.
  TProgressRec ReadStartupRecord();

  // The selected profile's progress into the live record (the defaults when it has none), its
  // options applied.
  void LoadProgress();
  // The live record into the selected profile's file; nothing without a profile.
  void SaveProgress();
  // The list into "Players.dat"; nothing without a save folder.
  void SaveList();

  // The profile window comes in over the menu: the progress is saved and the list checked.
  void OpenProfileWindow();
  // The first start's name entry, with "PLAYER" written in.
  void OpenInitialEntry();
  // The name entry over the profile window, empty.
  void OpenNameEntry();

  bool InitialFlow() const { return InitialFlow_; }

 private:
  void RefreshButtons();
  void PlaceListChildren(TPoint pos);
  void PlaceNameChildren(TPoint pos);
  void ListOkClick();
  void NameOkClick();
  void NameWindowGone();
  void ReportSaveFailure(const std::string& message);
  void WireQuestions();
  void ListTick();
  void NameTick(TGameSceneValue scene);
  bool ListTakesInput() const;
  bool NameTakesInput() const;

  TFormMain& Form;
  bool InitialFlow_ = false;
  bool Duplicate_ = false;
};

}  // namespace karvo
