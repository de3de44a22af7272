/*
 * Keeps a plain pointer to the registered player and forwards each id to it, never deleting it.
 */
#include "audio/Sound.h"

#include "audio/SFXPlayer.h"

namespace karvo {

namespace {
TSFXPlayer* gSoundPlayer = nullptr;
}

void SetSoundPlayer(TSFXPlayer* player) { gSoundPlayer = player; }
TSFXPlayer* SoundPlayer() { return gSoundPlayer; }

void PlaySound(std::string_view id) {
  if (gSoundPlayer != nullptr) gSoundPlayer->Play(id);
}

}  // namespace karvo
