/*
 * Builds one-shot sounds by adding samples into a mono buffer, so layers stack when the adders are
 * called one after another. AddTone, AddNoise and AddFm turn seconds into sample positions,
 * lengthen the buffer if needed, then sum oscillator or filtered noise samples shaped by NoteEnv.
 * AddClick and AddSparkles fill in shapes and pass them on. AddRoom works on what the buffer
 * already holds, so it follows the dry layers, and FinishEffect goes last because it trims, levels
 * and fades the whole result.
 */
#include "Fx.h"

#include <algorithm>

namespace artgen::sound {

namespace {
void Ensure(Buffer& b, int end) {
  if (static_cast<int>(b.size()) < end) b.resize(end, 0.0f);
}

// Exponential glide from f0 to f1 over glide seconds, then constant.
double GlideFreq(double f0, double f1, double glide, double t) {
  // An end frequency of zero means no glide. Otherwise the glide is even in pitch, not in hertz:
  // from 400 to 100 Hz it passes 200 Hz halfway, not 250.
  if (f1 <= 0 || f1 == f0) return f0;
  double u = std::min(1.0, t / glide);
  return f0 * std::pow(f1 / f0, u);
}
}  // namespace

void AddTone(Buffer& b, double t0, const ToneShape& s) {
  const int start = Samples(t0);
  const int n = Samples(s.dur);
  Ensure(b, start + n);
  const double glide = s.glideTime > 0 ? s.glideTime : s.dur;
  // One running phase per partial, in cycles. Summing small steps keeps the wave continuous while
  // glide and vibrato change the frequency.
  std::vector<double> phase(s.partials.size(), 0.0);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double f = GlideFreq(s.freq, s.endFreq, glide, t);
    if (s.vibratoCents > 0) f *= std::pow(2.0, s.vibratoCents / 1200.0 * std::sin(kTwoPi * s.vibratoHz * t));
    double v = 0;
    for (size_t k = 0; k < s.partials.size(); ++k) {
      const Partial& p = s.partials[k];
      double pf = f * p.ratio;
      phase[k] += pf / kSampleRate;
      // Partials near half the sample rate would alias, so they are left out. Their phase has
      // already advanced, so one that glides back into range carries on smoothly.
      if (pf >= kSampleRate * 0.45) continue;
      v += p.amp * NoteEnv(t, s.dur, s.attack, s.decay * p.decayScale, s.release) * FastSin(phase[k]);
    }
    b[start + i] += static_cast<float>(v * s.gain);
  }
}

std::vector<Partial> BellPartials(double brightness) {
  return {{1.0, 1.0, 1.0},
          {2.0, 0.35 * brightness, 0.7},
          {2.76, 0.5 * brightness, 0.5},
          {5.40, 0.25 * brightness, 0.3},
          {8.93, 0.12 * brightness, 0.18}};
}

// Harmonic k decays highDecay^(k-1) times as long as the first: with 0.6, the third keeps 0.36 of
// the decay time.
std::vector<Partial> HarmonicPartials(int count, double tilt, double highDecay) {
  std::vector<Partial> p;
  for (int k = 1; k <= count; ++k) {
    p.push_back({static_cast<double>(k), 1.0 / std::pow(k, tilt), std::pow(highDecay, k - 1)});
  }
  return p;
}

void AddNoise(Buffer& b, double t0, const NoiseShape& s, Rng& rng) {
  const int start = Samples(t0);
  const int n = Samples(s.dur);
  Ensure(b, start + n);
  Biquad f1, f2;  // two stages for a steeper, more tonal band
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The sweep retunes the filters every 32 samples to save work. Sample 0 counts, so they are
    // set before their first use.
    if (i % 32 == 0) {
      double hz = GlideFreq(s.hz, s.endHz, s.dur, t);
      switch (s.filter) {
        case NoiseFilter::kBand:
          f1.SetBandPass(hz, s.q);
          f2.SetBandPass(hz, s.q);
          break;
        case NoiseFilter::kHigh:
          f1.SetHighPass(hz, s.q);
          // The second stage stays at 0.707, without a resonant peak, so q shapes the cut-off once
          // rather than twice.
          f2.SetHighPass(hz, 0.707);
          break;
        case NoiseFilter::kLow:
          f1.SetLowPass(hz, s.q);
          f2.SetLowPass(hz, 0.707);
          break;
      }
    }
    double env = NoteEnv(t, s.dur, s.attack, s.decay, s.release);
    if (s.tremoloDepth > 0) env *= 1.0 - s.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * s.tremoloHz * t));
    float x = f2.Process(f1.Process(rng.Bipolar()));
    b[start + i] += static_cast<float>(x * env * s.gain);
  }
}

void AddFm(Buffer& b, double t0, const FmShape& s) {
  const int start = Samples(t0);
  const int n = Samples(s.dur);
  Ensure(b, start + n);
  double pc = 0, pm = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double f = GlideFreq(s.freq, s.endFreq, s.dur, t);
    if (s.vibratoCents > 0) f *= std::pow(2.0, s.vibratoCents / 1200.0 * std::sin(kTwoPi * s.vibratoHz * t));
    double index = s.endIndex + (s.index - s.endIndex) * std::exp(-t / s.indexTau);
    pm += f * s.ratio / kSampleRate;
    pc += f / kSampleRate;
    // The index is in radians and the phases are in cycles, hence the division by kTwoPi.
    double v = FastSin(pc + index * FastSin(pm) / kTwoPi);
    b[start + i] += static_cast<float>(v * NoteEnv(t, s.dur, s.attack, s.decay, s.release) * s.gain);
  }
}

void AddClick(Buffer& b, double t0, double hz, float gain, Rng& rng) {
  NoiseShape s;
  s.dur = 0.012;
  s.attack = 0.0003;
  s.decay = 0.0025;
  s.release = 0.003;
  s.hz = hz;
  s.filter = NoiseFilter::kLow;
  s.q = 0.9;
  s.gain = gain;
  AddNoise(b, t0, s, rng);
}

void AddSparkles(Buffer& b, double t0, double span, int count, double lowHz, double highHz, float gain,
                 Rng& rng) {
  for (int i = 0; i < count; ++i) {
    ToneShape s;
    s.freq = lowHz * std::pow(highHz / lowHz, rng.Uniform());
    s.dur = 0.25;
    s.attack = 0.001;
    s.decay = 0.06;
    s.partials = BellPartials(0.6);
    s.gain = static_cast<float>(gain * rng.Range(0.5, 1.0));
    // Even spacing plus a small random delay. With 5 pings over 1 s the slots are 0.25 s apart and
    // the delay stays below about 0.083 s, so pings keep their order. A single ping skips the
    // division by zero.
    double at = count > 1 ? span * i / (count - 1) : 0.0;
    AddTone(b, t0 + at + rng.Range(0, span / (count + 1) * 0.5), s);
  }
}

void AddRoom(Buffer& b, double mix, double size, double damp) {
  static const int kDelays[4] = {1557, 1617, 1491, 1422};
  int tail = Samples(0.35 * size);
  // The buffer grows first, so the combs have room to ring on after the dry sound ends.
  Ensure(b, static_cast<int>(b.size()) + tail);
  Buffer wet(b.size(), 0.0f);
  for (int d : kDelays) {
    int len = static_cast<int>(d * size);
    std::vector<float> line(len, 0.0f);
    double lp = 0;
    int pos = 0;
    for (size_t i = 0; i < b.size(); ++i) {
      float out = line[pos];
      // A low-pass inside the feedback loop makes highs fade faster than lows; a larger damp dulls
      // the echoes more. The 0.72 feedback stays below 1, so the ringing dies away.
      lp = out * (1 - damp) + lp * damp;
      line[pos] = static_cast<float>(b[i] + lp * 0.72);
      pos = (pos + 1) % len;
      wet[i] += out * 0.25f;
    }
  }
  for (size_t i = 0; i < b.size(); ++i) b[i] += static_cast<float>(wet[i] * mix);
}

void FinishEffect(Buffer& b, float level, double fadeIn, double fadeOut) {
  RemoveDc(b);
  // Trim trailing near-silence so short effects stay short.
  float p = Peak(b);
  size_t end = b.size();
  while (end > 1 && std::abs(b[end - 1]) < p * 0.003f) --end;
  b.resize(std::max<size_t>(end, Samples(0.05)), 0.0f);  // even a tick lasts 50 ms
  const size_t cap = Samples(kMaxEffectSeconds);
  if (b.size() > cap) {
    // The fade fills the last 0.4 s before the cap: full level at 1.6 s, half at 1.8 s, near zero
    // at 2 s.
    const size_t fade = Samples(0.4);
    for (size_t i = cap - fade; i < cap; ++i) {
      b[i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * static_cast<double>(i - (cap - fade)) / fade));
    }
    b.resize(cap);
  }
  // Levelling follows the trim and the long fade, so the peak is measured on the samples that are
  // kept.
  Normalise(b, level);
  FadeEnds(b, fadeIn, fadeOut);
}

}  // namespace artgen::sound
