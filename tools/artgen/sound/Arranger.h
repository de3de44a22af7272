#pragma once
// The arranger: turns a track design into the note events of one loop — chords, bass
// line, the tune in phrases, percussion — all on a beat grid the renderer places.
#include <vector>

#include "Music.h"

namespace artgen::sound {

struct Event {
  double beat = 0;  // start, in beats from the loop start
  double len = 1;   // held length in beats
  double midi = 60;
  Inst inst = Inst::kPluck;
  float vel = 1.0f;
  float pan = 0.0f;  // -1 left .. +1 right
  float reverb = 0.2f;
  float echo = 0.0f;
};

// The loop length in bars.
int Bars(const TrackDesign& s);
// Every note of one loop of `bars` bars; notes may ring past the end (the renderer wraps them).
std::vector<Event> Arrange(const TrackDesign& s, int bars);

}  // namespace artgen::sound
