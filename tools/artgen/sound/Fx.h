#pragma once
// Building blocks for one-shot effects. Each adds a sound event into a mono buffer at a
// start time in seconds, growing the buffer when the event runs past its end.
#include <vector>

#include "Synth.h"

namespace artgen::sound {

struct Partial {
  double ratio = 1.0;  // frequency relative to the fundamental
  double amp = 1.0;
  double decayScale = 1.0;  // multiplies the note's decay time for this partial
};

// A pitched note made of partials, with an exponential pitch glide and optional vibrato.
struct ToneShape {
  double freq = 440.0;
  double endFreq = 0.0;    // 0: no glide
  double glideTime = 0.0;  // 0: glide over the whole note
  double dur = 0.3;
  double attack = 0.004;
  double decay = 1e9;  // time constant of the exponential decay (seconds)
  double release = 0.015;
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  std::vector<Partial> partials{{1.0, 1.0, 1.0}};
  float gain = 1.0f;
};
void AddTone(Buffer& b, double t0, const ToneShape& s);

// Inharmonic struck-metal partials (small bells, glass, chimes).
std::vector<Partial> BellPartials(double brightness = 1.0);
// Harmonic partials falling off as 1/n^tilt.
std::vector<Partial> HarmonicPartials(int count, double tilt, double highDecay = 0.7);

enum class NoiseFilter { kBand, kHigh, kLow };

// Filtered white noise with a centre/cut-off frequency sweeping from hz to endHz.
struct NoiseShape {
  double dur = 0.2;
  double attack = 0.002;
  double decay = 1e9;
  double release = 0.02;
  double hz = 2000.0;
  double endHz = 0.0;  // 0: no sweep
  double q = 1.0;
  NoiseFilter filter = NoiseFilter::kBand;
  double tremoloHz = 0.0;     // amplitude flutter (wings, rattles)
  double tremoloDepth = 0.0;  // 0..1
  float gain = 1.0f;
};
void AddNoise(Buffer& b, double t0, const NoiseShape& s, Rng& rng);

// Two-operator FM: a sine carrier modulated by a sine at freq * ratio, with the
// modulation index falling from index to endIndex with time constant indexTau.
struct FmShape {
  double freq = 440.0;
  double endFreq = 0.0;
  double ratio = 1.0;
  double index = 2.0;
  double endIndex = 0.0;
  double indexTau = 0.2;
  double dur = 0.5;
  double attack = 0.005;
  double decay = 1e9;
  double release = 0.02;
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  float gain = 1.0f;
};
void AddFm(Buffer& b, double t0, const FmShape& s);

// A very short broadband tick, low-passed at `hz`.
void AddClick(Buffer& b, double t0, double hz, float gain, Rng& rng);

// A run of sparkle pings: `count` tiny bells at random high pitches over `span` seconds.
void AddSparkles(Buffer& b, double t0, double span, int count, double lowHz, double highHz, float gain,
                 Rng& rng);

// Adds a simple mono room (a few damped combs) to give one-shots a little space.
void AddRoom(Buffer& b, double mix, double size = 1.0, double damp = 0.4);

// Effects never run longer than this; a longer ring-out is faded away before it.
constexpr double kMaxEffectSeconds = 2.0;

// Final touch for every effect: DC removal, trimming of the silent tail (and of anything
// past kMaxEffectSeconds, faded), peak normalisation to `level`, click-free ends. The
// loudness the game hears is set afterwards, by category (SoundLevels.h).
void FinishEffect(Buffer& b, float level, double fadeIn = 0.003, double fadeOut = 0.008);

}  // namespace artgen::sound
