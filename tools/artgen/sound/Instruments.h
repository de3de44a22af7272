#pragma once
// The music's instrument voices. Each renders one note as a mono buffer, including its
// release tail, so the arranger can place it anywhere (and wrap it around a loop).
#include "Music.h"
#include "Synth.h"

namespace artgen::sound {

// `seconds` is how long the note is held; the returned buffer is longer by the release.
Buffer RenderNote(Inst inst, double midi, double seconds, float velocity, Rng& rng);

bool IsDrum(Inst inst);

}  // namespace artgen::sound
