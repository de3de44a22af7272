#pragma once
// The game-wide way to play an effect by id. The main form registers its effect player
// once at start-up; until then (and in tests that set none) PlaySound does nothing.
#include <string_view>

namespace karvo {

class TSFXPlayer;

void SetSoundPlayer(TSFXPlayer* player);
TSFXPlayer* SoundPlayer();
void PlaySound(std::string_view id);

}  // namespace karvo
