#pragma once
// The options window (gsOptions over the menu, gsInGameOptions over the paused level): five
// check boxes (sound, music, full screen, wide-screen borders, tutorial), a volume bar with - and
// + for the sound and for the music, OK and Credits. The sound and music boxes and the volume
// buttons act at once, so the player hears what she sets; everything else waits for OK, which
// stores the controls into the profile's options and applies them. When the window has gone,
// it returns where it was opened from, unless the full-screen box differs from the screen's
// mode: then the screen-mode question comes first. The window has no Escape; only OK closes it.
#include <array>
#include <functional>
#include <string_view>

#include "shell/GameScene.h"
#include "ui/GameButton.h"
#include "ui/GameCheckBox.h"
#include "ui/GameMenuWindow.h"
#include "ui/VolumeBar.h"

namespace karvo {

class TFormMain;
struct TProgressRec;

class TOptionsScene {
 public:
  static constexpr std::string_view kMenuTag = "MENU_OPTIONS";
  static constexpr std::string_view kInGameTag = "INGAME_OPTIONS";
  static constexpr int kVolumeStep = 10;
  enum TBoxIdx { cbSound, cbMusic, cbFullScreen, cbWideScreenBorders, cbTutorial, kBoxCount };
  // In drawing order.
  enum TButtonIdx { obSoundMinus, obSoundPlus, obMusicMinus, obMusicPlus, obOK, obCredits, kButtonCount };

  explicit TOptionsScene(TFormMain& form) : Form(form) {}
  TOptionsScene(const TOptionsScene&) = delete;
  TOptionsScene& operator=(const TOptionsScene&) = delete;

  TGameMenuWindow Window;
  std::array<TGameCheckBox, kBoxCount> Boxes;
  std::array<TGameButton, kButtonCount> Buttons;
  TVolumeBar SoundBar, MusicBar;
  // The credits, once they are in the game: the Credits button leads there. Unset, the button
  // waits greyed out.
  std::function<void()> OnCredits;

  // Wires the window and its controls and fills the two scenes' tick and input entries.
  void Install();
  void BindPictures();

  // The menu's Options button and the in-game menu's: the controls show the profile's options.
  void OpenFromMenu();
  void OpenFromInGameMenu();
  // The controls from the options, and back.
  void LoadControls(const TProgressRec& options);
  void StoreControls(TProgressRec& options) const;
  // OK: the controls become the options, applied; the window lifts.
  void Confirm();
  // Where the window goes back to once it (or the screen-mode question after it) has gone.
  void ReturnToOwner();
  bool TakesInput() const;

 private:
  void Tick(TGameSceneValue scene);
  void PlaceControls(TPoint pos);
  void Open(std::string_view tag);
  void WindowGone();
  void SoundBoxClicked();
  void MusicBoxClicked();
  void StepVolume(bool music, int delta);
  bool InGame() const { return Window.Tag == kInGameTag; }

  TFormMain& Form;
};

}  // namespace karvo
