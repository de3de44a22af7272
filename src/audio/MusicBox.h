#pragma once
// The music tracks, cross-faded by music kind: a request fades the playing track out,
// switches to the track of the new kind and fades that in.
#include <array>
#include <filesystem>
#include <string_view>

#include "audio/AudioDevice.h"
#include "common/Log.h"

namespace karvo {

class TMusicBox {
 public:
  static constexpr int kTrackCount = 12;
  // Track indexes, in the order of the track table.
  enum : int {
    kTrackMenu = 0,
    kTrackStory,
    kTrackShop,
    kTrackGame1,
    kTrackGame2,
    kTrackGame3,
    kTrackGame4,
    kTrackGame5,
    kTrackGame6,
    kTrackWin,
    kTrackCutScene1,
    kTrackCutScene2,
  };
  static constexpr int kFadeOutStep = 5;
  static constexpr int kFadeInStep = 2;

  struct TTrackInfo {
    std::string_view File;
    bool Loops;
  };
  static constexpr std::array<TTrackInfo, kTrackCount> kTracks = {{
      {"Menu.ogg", true},
      {"Story.ogg", true},
      {"Shop.ogg", true},
      {"Game1.ogg", true},
      {"Game2.ogg", true},
      {"Game3.ogg", true},
      {"Game4.ogg", true},
      {"Game5.ogg", true},
      {"Game6.ogg", true},
      {"Win.ogg", false},
      {"CutScene1.ogg", true},
      {"CutScene2.ogg", true},
  }};

  explicit TMusicBox(IAudioDevice& device) : Device(&device) {}
  ~TMusicBox();
  TMusicBox(const TMusicBox&) = delete;
  TMusicBox& operator=(const TMusicBox&) = delete;

  std::filesystem::path Path;  // the folder holding the tracks
  int CityIdx = 1;             // stored for the caller; the box does not use it
  TLog* Log = nullptr;         // told of every track an open device cannot open

  // Opens the twelve tracks of the table from Path. A track that cannot be opened stays
  // silent; the others keep their places in the table.
  void LoadTracks();
  // Asks for the music of a kind (0 menu, 1 story, 2 shop, 3..6 level music, 7 win,
  // 8 and 9 cut scenes, anything else the menu). The same kind as the current one keeps
  // the music that plays.
  void Request(int kind);
  // Advances the fade by one frame and applies the level to every track.
  void Tick();
  void StopAll();

  int Volume() const { return Volume_; }
  // Clamped to 0..100; the next Tick applies it (lowering at once, raising as a glide).
  void SetVolume(int value);

  // The track a kind starts; for the level kinds 4 and 5 this draws from the game's
  // random generator.
  static int ChooseTrack(int kind);

  int CurrentKind() const { return CurrentKind_; }
  int CurrentTrack() const { return CurrentTrack_; }
  int NextTrack() const { return NextTrack_; }
  int Level() const { return Level_; }
  bool FadingIn() const { return FadingIn_; }
  TAudioHandle TrackStream(int track) const { return Tracks[track]; }

 private:
  void FreeAll();

  IAudioDevice* Device;
  std::array<TAudioHandle, kTrackCount> Tracks{};
  int Volume_ = 70;
  int CurrentKind_ = 6;
  int CurrentTrack_ = -1;
  int NextTrack_ = 0;
  int Level_ = 0;
  bool FadingIn_ = true;
};

}  // namespace karvo
