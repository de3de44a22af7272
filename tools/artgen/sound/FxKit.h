#pragma once
// A kit of small instruments for one-shot effects and stingers: struck bells, marimba and
// harp notes, brass, electric piano, knocks, thumps, glides, swishes, snips and bubbles.
// Each adds one event into a mono buffer at a start time in seconds.
#include <initializer_list>

#include "Fx.h"

namespace artgen::sound {

void Bell(Buffer& b, double t, double midi, float gain, double decay = 0.35, double brightness = 1.0);
void Marimba(Buffer& b, double t, double midi, float gain, double decay = 0.22);
void Harp(Buffer& b, double t, double midi, float gain, double decay = 0.5);
void Brass(Buffer& b, double t, double midi, double dur, float gain, double vibrato = 0.0);
void EPiano(Buffer& b, double t, double midi, double dur, float gain);
void Wood(Buffer& b, double t, double hz, float gain, Rng& rng);
void Thump(Buffer& b, double t, double hz, double endHz, double decay, float gain, Rng& rng);
void Glide(Buffer& b, double t, double hz, double endHz, double dur, double decay, float gain,
           std::vector<Partial> partials = {{1, 1, 1}});
void Swish(Buffer& b, double t, double hz, double endHz, double dur, float gain, Rng& rng, double q = 1.0);
void Snip(Buffer& b, double t, float gain, Rng& rng);
void Bubble(Buffer& b, double t, double hz, float gain);

// A rolled chord or melody of one instrument: notes (MIDI) `step` seconds apart.
template <typename Instrument>
void Run(Buffer& b, double t, std::initializer_list<double> notes, double step, float gain, Instrument play) {
  for (double n : notes) {
    play(b, t, n, gain);
    t += step;
  }
}

}  // namespace artgen::sound
