#pragma once
// Test fixtures for widgets and windows: the recording surface, and an effect player on a fake
// audio device that records the ids played.
#include "RecordingSurface.h"
#include "SoundRecorder.h"

namespace karvo::test {

// Installs an effect player for the ui sounds for the lifetime of the object.
class TSoundRecorder : public TEffectRecorder {
 public:
  TSoundRecorder()
      : TEffectRecorder("ui", {"buttonclick", "buttonhighlight", "click", "popupappear", "popupdisappear"}) {}
};

}  // namespace karvo::test
