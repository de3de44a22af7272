#pragma once
// Small synthesis toolkit shared by the effects, the voices and the music: a seeded
// random source, table oscillators, filters, envelopes and buffer helpers. Everything is
// plain float mono buffers at one sample rate; the music renders two of them for stereo.
#include <cmath>
#include <cstdint>
#include <vector>

namespace artgen::sound {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// splitmix64: tiny, fast and fully deterministic across platforms.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next();
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  float Bipolar() { return static_cast<float>(Uniform() * 2.0 - 1.0); }
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

// A stable 32-bit hash of a name, used to derive per-file seeds and Ogg serial numbers.
uint32_t HashName(const char* s);

// One period of a waveform built from harmonic amplitudes, read with linear interpolation.
class Wavetable {
 public:
  static constexpr int kSize = 2048;
  // amps[k] is the amplitude of harmonic k + 1.
  explicit Wavetable(const std::vector<double>& amps);
  float At(double phase) const {  // phase in cycles, any value
    double p = (phase - std::floor(phase)) * kSize;
    int i = static_cast<int>(p);
    float f = static_cast<float>(p - i);
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }

 private:
  std::vector<float> table_;  // kSize + 1 entries, the last repeats the first
};

const Wavetable& SineTable();
float FastSin(double phaseCycles);  // sin(2 pi phase) from the shared sine table

// Timbres used by several instruments, each harmonic series band-limited for notes up to
// about 2 kHz so the table never aliases audibly.
const Wavetable& SoftSawTable();      // 1/n harmonics with a gentle high roll-off
const Wavetable& SoftSquareTable();   // odd harmonics, 1/n, rolled off
const Wavetable& OrganTable();        // 1, 2, 3, 4, 6, 8 drawbar-like mix
const Wavetable& VoiceSourceTable();  // glottal-like source, -12 dB per octave

// RBJ cookbook biquad, direct form I; coefficients may be changed while running.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void SetLowPass(double hz, double q);
  void SetHighPass(double hz, double q);
  void SetBandPass(double hz, double q);  // constant 0 dB peak gain
  float Process(float x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
  }
};

struct OnePole {
  double a = 0, z = 0;
  void SetLowPass(double hz) { a = std::exp(-kTwoPi * hz / kSampleRate); }
  float Process(float x) {
    z = x * (1.0 - a) + z * a;
    return static_cast<float>(z);
  }
};

// Amplitude of a struck/plucked note: linear attack, exponential decay with time constant
// `decay`, and a short cosine release over the last `release` seconds of `dur` so every note
// ends at exact silence.
double NoteEnv(double t, double dur, double attack, double decay, double release = 0.01);

// Attack / sustain / release envelope for held notes (pads, strings, organ).
double HeldEnv(double t, double dur, double attack, double release);

// Raised-cosine fades at both ends (in seconds) — keeps one-shot effects click-free.
void FadeEnds(Buffer& b, double fadeIn, double fadeOut);
// Scales so the peak magnitude equals `peak` (nothing happens to a silent buffer).
void Normalise(Buffer& b, float peak);
// Removes DC with a gentle high-pass at `hz`.
void RemoveDc(Buffer& b, double hz = 20.0);
float Peak(const Buffer& b);
double Rms(const Buffer& b);

}  // namespace artgen::sound
