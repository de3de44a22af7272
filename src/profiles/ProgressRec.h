#pragma once
// The per-profile progress record. For now it holds the options the shell reads and edits;
// the profile files fill in the rest of the record with its byte layout.
#include <cstdint>

namespace karvo {

struct TProgressRec {
  bool SoundOn = false;
  bool MusicOn = false;
  bool FullScreen = false;
  bool WideScreenBorders = false;
  bool TutorialOn = false;
  int32_t SoundVolume = 0;
  int32_t MusicVolume = 0;
};

// The option defaults of a new profile.
inline void SetDefaultOptions(TProgressRec& rec) {
  rec.SoundOn = rec.MusicOn = rec.FullScreen = rec.WideScreenBorders = rec.TutorialOn = true;
  rec.SoundVolume = 70;
  rec.MusicVolume = 50;
}

}  // namespace karvo
