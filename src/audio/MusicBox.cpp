#include "audio/MusicBox.h"

#include <algorithm>

#include "common/Random.h"

namespace karvo {

TMusicBox::~TMusicBox() { FreeAll(); }

void TMusicBox::FreeAll() {
  for (auto& track : Tracks) {
    Device->Free(track);
    track = kNoAudio;
  }
}

void TMusicBox::LoadTracks() {
  FreeAll();
  for (int i = 0; i < kTrackCount; ++i) {
    const std::filesystem::path file = Path / std::string(kTracks[i].File);
    Tracks[i] = Device->OpenMusic(file, kTracks[i].Loops);
    if (Tracks[i] == kNoAudio && Device->IsOpen()) NoteTo(Log, lkSound, "cannot open music " + file.string());
    Device->SetVolume(Tracks[i], Level_);
  }
}

int TMusicBox::ChooseTrack(int kind) {
  switch (kind) {
    case 0:
      return kTrackMenu;
    case 1:
      return kTrackStory;
    case 2:
      return kTrackShop;
    case 3:
      return kTrackGame1;
    case 4: {
      // Game1 3 in 7, Game3 2 in 7, Game4 2 in 7.
      const int r = Random(7);
      if (r < 3) return kTrackGame1;
      return r < 5 ? kTrackGame3 : kTrackGame4;
    }
    case 5: {
      // Game1 3 in 10, Game3, Game4 and Game5 2 in 10 each, Game2 1 in 10.
      const int r = Random(10);
      if (r < 3) return kTrackGame1;
      if (r < 5) return kTrackGame3;
      if (r < 7) return kTrackGame4;
      return r < 9 ? kTrackGame5 : kTrackGame2;
    }
    case 6:
      return kTrackGame6;
    case 7:
      return kTrackWin;
    case 8:
      return kTrackCutScene1;
    case 9:
      return kTrackCutScene2;
    default:
      return kTrackMenu;
  }
}

void TMusicBox::Request(int kind) {
  // The draw happens even when the kind does not change, so the random sequence (and
  // with it a replay) does not depend on which music already plays.
  const int track = ChooseTrack(kind);
  if (kind == CurrentKind_) return;
  CurrentKind_ = kind;
  NextTrack_ = track;
  FadingIn_ = false;
}

void TMusicBox::Tick() {
  if (!FadingIn_) {
    // Nothing to fade when no track sounds (none started yet, or Win has ended): the
    // new track starts on this tick instead of after a fade-out of silence.
    const bool sounding = CurrentTrack_ >= 0 && Device->IsPlaying(Tracks[CurrentTrack_]);
    Level_ = sounding ? Level_ - kFadeOutStep : -1;
    if (Level_ < 0) {
      Level_ = 0;
      if (NextTrack_ >= 0) {
        for (auto track : Tracks) Device->Stop(track);
        CurrentTrack_ = NextTrack_;
        // Silence before it starts, so the new track never pops in at the old level.
        Device->SetVolume(Tracks[CurrentTrack_], 0);
        Device->PlayFromStart(Tracks[CurrentTrack_]);
        FadingIn_ = true;
      }
    }
  }
  if (FadingIn_) Level_ += kFadeInStep;
  // Never above the volume, fading out included: pausing the game sets the volume to 0
  // and runs one step, which must silence the music even in the middle of a switch.
  Level_ = std::min(Level_, Volume_);
  for (auto track : Tracks) Device->SetVolume(track, Level_);
}

void TMusicBox::StopAll() {
  for (auto track : Tracks) Device->Stop(track);
}

void TMusicBox::SetVolume(int value) { Volume_ = std::clamp(value, 0, 100); }

}  // namespace karvo
