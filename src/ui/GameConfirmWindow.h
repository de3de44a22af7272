#pragma once
// The game's one yes/no dialog: a title, up to three lines of text and two buttons on a window
// that slides down from above the screen. The owner acts twice: when a button is clicked (for
// what must happen at once) and when the window has gone (OnHidingComplete, to change scene).
#include <array>
#include <functional>
#include <string>

#include "render/OmegaImageList.h"
#include "ui/GameButton.h"
#include "ui/GameMenuWindow.h"
#include "ui/HandPointer.h"
#include "ui/MouseButton.h"

namespace karvo {

class TGlobalGameText;

enum TPositiveButtonKind { pbYes, pbOK };
enum TNegativeButtonKind { nbNo, nbCancel };

// What a confirmation is for; the values are the kinds the game opens the window with.
enum TConfirmKind : int {
  ckReplayLevel = 1,
  ckQuitLevelToMenu = 2,
  ckQuitLevelClosing = 3,
  ckQuitGame = 4,
  ckScreenModeFromMenu = 5,
  ckScreenModeInGame = 6,
  ckDeletePlayer = 7,
  ckProfileExists = 8,
};

struct TConfirmTexts {
  const char* Title = "";
  std::array<const char*, 3> Lines{"", "", ""};
};

// The texts of a kind; all empty for a kind the game does not have.
const TConfirmTexts& ConfirmTextsOf(int kind);

class TGameConfirmWindow {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  THandPointer* HandPointer = nullptr;
  int Left = 281, Top = 230;
  int DescsGap = 24;
  TPositiveButtonKind PositiveButtonKind = pbYes;
  TNegativeButtonKind NegativeButtonKind = nbNo;

  std::function<void(TGameConfirmWindow&)> OnStartShowing;
  std::function<void(TGameConfirmWindow&)> OnStartHiding;
  std::function<void(TGameConfirmWindow&, bool positiveAnswer)> OnHidingComplete;
  std::function<void(TGameConfirmWindow&)> OnPositiveButtonClick;
  std::function<void(TGameConfirmWindow&)> OnNegativeButtonClick;

  // Sets up the inner window and the buttons; once, after Left, Top and the image list are set.
  void CreateParts();
  void BindPictures();
  // Opens the window for a kind; the caller switches to gsConfirmWindow at the same time.
  void Open(int kind, TPositiveButtonKind positiveKind, TNegativeButtonKind negativeKind);
  void UpdateAndDraw();

  void MouseDown(int x, int y, TMouseButton button);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y, TMouseButton button = TMouseButton::mbLeft);

  int ConfirmKind() const { return ConfirmKind_; }
  bool PositiveAnswer() const { return PositiveAnswer_; }
  const std::string& Title() const { return Title_; }
  const std::array<std::string, 3>& Lines() const { return Lines_; }
  int LineCount() const;
  TGameMenuWindow& Window() { return Window_; }
  TGameButton& PositiveButton() { return Positive_; }
  TGameButton& NegativeButton() { return Negative_; }
  const TGameMenuWindow& Window() const { return Window_; }
  const TGameButton& PositiveButton() const { return Positive_; }
  const TGameButton& NegativeButton() const { return Negative_; }

  // Offsets from the window's top-left corner.
  static constexpr int kPositiveX = 109, kPositiveY = 230;
  static constexpr int kNegativeX = 240, kNegativeY = 230;
  static constexpr int kTitleX = 112, kTitleY = 37;
  static constexpr int kTextX = 52, kTextY = 145;

 private:
  // The buttons answer only while the window is coming in or standing; once it hides, a second
  // click must not answer again.
  bool AcceptsInput() const;
  void Answer(bool positive);

  TGameMenuWindow Window_;
  TGameButton Positive_;
  TGameButton Negative_;
  int ConfirmKind_ = 0;
  std::string Title_;
  std::array<std::string, 3> Lines_;
  bool PositiveAnswer_ = false;
};

}  // namespace karvo
