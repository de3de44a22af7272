/*
 * Low-level building blocks for synthesis: a seeded generator, a name hash, single-cycle
 * wavetables, filter coefficients, envelopes and whole-buffer operations. Shared tables are built
 * on first use and only read afterwards. The envelopes depend on nothing but their arguments, and
 * the filter setters write coefficients alone, so a filter can be retuned in the middle of a
 * sound.
 */
#include "Synth.h"

#include <algorithm>

namespace artgen::sound {

// SplitMix64: the state only steps by a constant and the mixing happens on a copy, so a seed of 0
// works like any other.
uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint32_t HashName(const char* s) {
  uint32_t h = 2166136261u;  // FNV-1a
  // The cast makes bytes above 127 hash alike whether char is signed or not.
  for (; *s; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 16777619u;
  return h;
}

// Entry k of amps is the strength of harmonic k + 1. The sum is scaled to a peak of 1, and one
// extra sample repeats the first so that interpolation at the end of the cycle has a neighbour.
Wavetable::Wavetable(const std::vector<double>& amps) : table_(kSize + 1) {
  double peak = 0;
  std::vector<double> v(kSize);
  for (int i = 0; i < kSize; ++i) {
    double s = 0;
    for (size_t k = 0; k < amps.size(); ++k) {
      if (amps[k] != 0) s += amps[k] * std::sin(kTwoPi * static_cast<double>(k + 1) * i / kSize);
    }
    v[i] = s;
    peak = std::max(peak, std::abs(s));
  }
  // With no harmonics the table stays silent instead of dividing by zero.
  if (peak <= 0) peak = 1;
  for (int i = 0; i < kSize; ++i) table_[i] = static_cast<float>(v[i] / peak);
  table_[kSize] = table_[0];
}

const Wavetable& SineTable() {
  static const Wavetable t({1.0});
  return t;
}

float FastSin(double phaseCycles) { return SineTable().At(phaseCycles); }

const Wavetable& SoftSawTable() {
  static const Wavetable t = [] {
    std::vector<double> a;
    for (int n = 1; n <= 10; ++n) a.push_back(1.0 / n * std::exp(-0.12 * (n - 1)));
    return Wavetable(a);
  }();
  return t;
}

const Wavetable& SoftSquareTable() {
  static const Wavetable t = [] {
    std::vector<double> a;
    // Even harmonics are stored as zeros because the position in the list sets the harmonic
    // number.
    for (int n = 1; n <= 11; ++n) a.push_back(n % 2 ? 1.0 / n * std::exp(-0.1 * (n - 1)) : 0.0);
    return Wavetable(a);
  }();
  return t;
}

const Wavetable& OrganTable() {
  static const Wavetable t({1.0, 0.55, 0.3, 0.22, 0.0, 0.12, 0.0, 0.08});
  return t;
}

const Wavetable& VoiceSourceTable() {
  static const Wavetable t = [] {
    std::vector<double> a;
    // Strength falls as n to the power 1.5, so harmonic 4 gets one eighth.
    for (int n = 1; n <= 40; ++n) a.push_back(1.0 / (n * std::sqrt(static_cast<double>(n))));
    return Wavetable(a);
  }();
  return t;
}

namespace {
struct Rbj {
  double cosw, alpha;
  Rbj(double hz, double q) {
    // The clamp keeps the frequency below half the sample rate, where alpha stays positive; q must
    // not be 0.
    double w = kTwoPi * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate;
    cosw = std::cos(w);
    alpha = std::sin(w) / (2.0 * q);
  }
};
}  // namespace

void Biquad::SetLowPass(double hz, double q) {
  Rbj r(hz, q);
  double a0 = 1 + r.alpha;
  b0 = (1 - r.cosw) / 2 / a0;
  b1 = (1 - r.cosw) / a0;
  b2 = b0;
  a1 = -2 * r.cosw / a0;
  a2 = (1 - r.alpha) / a0;
}

void Biquad::SetHighPass(double hz, double q) {
  Rbj r(hz, q);
  double a0 = 1 + r.alpha;
  b0 = (1 + r.cosw) / 2 / a0;
  b1 = -(1 + r.cosw) / a0;
  b2 = b0;
  a1 = -2 * r.cosw / a0;
  a2 = (1 - r.alpha) / a0;
}

// Gain at the centre frequency is 1 whatever q is, so q changes only the width.
void Biquad::SetBandPass(double hz, double q) {
  Rbj r(hz, q);
  double a0 = 1 + r.alpha;
  b0 = r.alpha / a0;
  b1 = 0;
  b2 = -r.alpha / a0;
  a1 = -2 * r.cosw / a0;
  a2 = (1 - r.alpha) / a0;
}

// Linear attack, then an exponential fall to 37% after each decay seconds. The release multiplies
// that curve, so it reaches zero at dur; halfway through it the factor is 0.5.
double NoteEnv(double t, double dur, double attack, double decay, double release) {
  if (t < 0 || t >= dur) return 0;
  double e = t < attack ? t / attack : std::exp(-(t - attack) / decay);
  double left = dur - t;
  if (left < release) e *= 0.5 - 0.5 * std::cos(kPi * left / release);
  return e;
}

double HeldEnv(double t, double dur, double attack, double release) {
  if (t < 0 || t >= dur) return 0;
  double e = 1.0;
  if (t < attack) e = 0.5 - 0.5 * std::cos(kPi * t / attack);
  double left = dur - t;
  if (left < release) e *= 0.5 - 0.5 * std::cos(kPi * left / release);
  return e;
}

// Fades are cut to the buffer's length and may overlap. The very last sample is multiplied by 0.
void FadeEnds(Buffer& b, double fadeIn, double fadeOut) {
  int n = static_cast<int>(b.size());
  int fi = std::min(n, Samples(fadeIn));
  int fo = std::min(n, Samples(fadeOut));
  for (int i = 0; i < fi; ++i) b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fi));
  for (int i = 0; i < fo; ++i) b[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fo));
}

float Peak(const Buffer& b) {
  float p = 0;
  for (float x : b) p = std::max(p, std::abs(x));
  return p;
}

double Rms(const Buffer& b) {
  if (b.empty()) return 0;
  double s = 0;
  for (float x : b) s += static_cast<double>(x) * x;
  return std::sqrt(s / static_cast<double>(b.size()));
}

void Normalise(Buffer& b, float peak) {
  float p = Peak(b);
  // Near silence is left alone, since the gain would be enormous.
  if (p <= 1e-9f) return;
  float g = peak / p;
  for (float& x : b) x *= g;
}

void RemoveDc(Buffer& b, double hz) {
  // First-order DC blocker: y = x - x1 + r * y1.
  double r = std::exp(-kTwoPi * hz / kSampleRate);
  double x1 = 0, y1 = 0;
  for (float& x : b) {
    double y = x - x1 + r * y1;
    x1 = x;
    y1 = y;
    x = static_cast<float>(y);
  }
}

}  // namespace artgen::sound
