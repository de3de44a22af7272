/*
 * Renders one note of an instrument as a mono buffer. RenderNote picks a recipe by instrument:
 * most call the shared FM, partial, wavetable or noise helpers, while flute, brass, bass and kick
 * run their own sample loops. In each of them a Gate fixes the buffer length and the attack and
 * release, and Decay objects add the dying-away of level, brightness or pitch. Velocity is applied
 * once at the end, to all layers together.
 */
#include "Instruments.h"

#include <algorithm>

namespace artgen::sound {

namespace {

// Exponential decay computed incrementally: one multiply per sample.
struct Decay {
  // v is the value the next call returns and k the factor per sample. Next must be called exactly
  // once per sample, or the decay runs at the wrong speed.
  double v = 1.0, k = 1.0;
  // A tau of zero or less gives a constant 1, that is, no decay.
  explicit Decay(double tau) : k(tau > 0 ? std::exp(-1.0 / (tau * kSampleRate)) : 1.0) {}
  double Next() {
    double r = v;
    v *= k;
    return r;
  }
};

// Attack ramp, then hold until `held`, then a cosine release over `release` seconds.
struct Gate {
  // All three are in samples; held counts from the note start and includes the attack.
  int attack, held, release;
  // Attack and release last at least one sample because At divides by them.
  Gate(double a, double h, double r)
      : attack(std::max(1, Samples(a))), held(Samples(h)), release(std::max(1, Samples(r))) {
    // The release never starts before the attack is complete. A pad with a 0.35 s attack asked to
    // hold 0.1 s holds 0.35 s instead, and lasts 0.85 s with its 0.5 s release.
    held = std::max(held, attack);
  }
  int Length() const { return held + release; }
  double At(int i) const {
    double e = i < attack ? static_cast<double>(i) / attack : 1.0;
    if (i >= held) e *= 0.5 + 0.5 * std::cos(kPi * std::min(1.0, static_cast<double>(i - held) / release));
    return e;
  }
};

// Returns a factor for the frequency. The depth grows from nothing over the 0.25 s after delay:
// with 10 cents and a delay of 0.15 s, it is 5 cents at 0.275 s.
double Vibrato(double t, double hz, double cents, double delay) {
  if (cents <= 0) return 1.0;
  double depth = std::clamp((t - delay) / 0.25, 0.0, 1.0) * cents;
  return std::pow(2.0, depth * std::sin(kTwoPi * hz * t) / 1200.0);
}

Buffer Fm(double f, double seconds, double ratio, double index, double indexTau, double ampTau,
          double release, double attack = 0.002) {
  Gate g(attack, seconds, release);
  Buffer b(g.Length());
  Decay amp(ampTau), idx(indexTau);
  double pc = 0, pm = 0;
  for (int i = 0; i < g.Length(); ++i) {
    pc += f / kSampleRate;
    pm += f * ratio / kSampleRate;
    // The modulation index and the level decay separately, so a short indexTau gives a bright
    // start that mellows while the note still sounds.
    b[i] = static_cast<float>(FastSin(pc + index * idx.Next() * FastSin(pm) / kTwoPi) * amp.Next() * g.At(i));
  }
  return b;
}

Buffer Partials(double f, double seconds, std::initializer_list<std::pair<double, double>> ratiosAmps,
                double tau, double release, double attack = 0.002, double highDamp = 0.5) {
  Gate g(attack, seconds, release);
  Buffer b(g.Length());
  int k = 0;
  for (auto [ratio, amp] : ratiosAmps) {
    double pf = f * ratio;
    if (pf < kSampleRate * 0.45) {
      // Each later partial dies faster. With tau 0.28 and highDamp 0.35, the first three get 0.28,
      // 0.098 and 0.034 s.
      Decay d(tau * std::pow(highDamp, k));
      double ph = 0;
      for (int i = 0; i < g.Length(); ++i) {
        ph += pf / kSampleRate;
        b[i] += static_cast<float>(amp * FastSin(ph) * d.Next());
      }
    }
    // Skipped partials count too, so a partial's decay depends on its place in the list and not on
    // the pitch.
    ++k;
  }
  for (int i = 0; i < g.Length(); ++i) b[i] *= static_cast<float>(g.At(i));
  return b;
}

// Sustained table voices (detuned unison), low-passed, with vibrato.
Buffer Sustained(const Wavetable& table, double f, double seconds, int voices, double detuneCents,
                 double attack, double release, double cutoffRatio, double vibHz, double vibCents,
                 double sustainTau, Rng& rng) {
  Gate g(attack, seconds, release);
  Buffer b(g.Length());
  OnePole lp1, lp2;
  // The cut-offs follow the pitch, so high and low notes keep a similar tone, up to a limit of 16
  // kHz. At 440 Hz and a ratio of 7 they are 3080 and 4620 Hz.
  lp1.SetLowPass(std::min(16000.0, f * cutoffRatio));
  lp2.SetLowPass(std::min(16000.0, f * cutoffRatio * 1.5));
  std::vector<double> phase(voices), ratio(voices);
  for (int v = 0; v < voices; ++v) {
    // Random start phases keep the unison voices from starting in step, and vary from note to
    // note.
    phase[v] = rng.Uniform();
    // Spreads the voices evenly from -detuneCents to +detuneCents: three voices at 9 cents get -9,
    // 0 and +9. A single voice stays in tune and avoids dividing by zero.
    double c = voices > 1 ? detuneCents * (2.0 * v / (voices - 1) - 1.0) : 0.0;
    ratio[v] = std::pow(2.0, c / 1200.0);
  }
  Decay sustain(sustainTau);
  // Detuned voices drift in and out of phase, so their power adds rather than their peaks; the
  // square root keeps loudness about equal for any voice count.
  const double norm = 1.0 / std::sqrt(static_cast<double>(voices));
  double fv = f;
  for (int i = 0; i < g.Length(); ++i) {
    // Vibrato is costly and changes slowly, so it is refreshed every 16 samples.
    if (i % 16 == 0) fv = f * Vibrato(static_cast<double>(i) / kSampleRate, vibHz, vibCents, 0.15);
    double s = 0;
    for (int v = 0; v < voices; ++v) {
      phase[v] += fv * ratio[v] / kSampleRate;
      s += table.At(phase[v]);
    }
    // The level sinks towards 75% and stays there until the release, so held notes do not die out.
    double env = g.At(i) * (0.75 + 0.25 * sustain.Next());
    b[i] = lp2.Process(lp1.Process(static_cast<float>(s * norm * env)));
  }
  return b;
}

// seconds is the hold before a fixed 10 ms release, while tau sets how fast the burst fades within
// it.
Buffer Noise(double seconds, double tau, double hz, double q, bool high, Rng& rng, double attack = 0.0005) {
  Gate g(attack, seconds, 0.01);
  Buffer b(g.Length());
  Biquad f1, f2;
  if (high) {
    f1.SetHighPass(hz, q);
    f2.SetHighPass(hz, 0.7);
  } else {
    f1.SetBandPass(hz, q);
    f2.SetBandPass(hz, q);
  }
  Decay d(tau);
  for (int i = 0; i < g.Length(); ++i)
    b[i] = static_cast<float>(f2.Process(f1.Process(rng.Bipolar())) * d.Next() * g.At(i));
  return b;
}

// offset is in samples and must not be negative. The target grows to fit, so mixing into an empty
// buffer works.
void Mix(Buffer& into, const Buffer& add, float gain, int offset = 0) {
  if (into.size() < add.size() + offset) into.resize(add.size() + offset, 0.0f);
  for (size_t i = 0; i < add.size(); ++i) into[i + offset] += add[i] * gain;
}

}  // namespace

// Relies on the order of Inst: drums must stay at kKick or after it, and pitched voices before it.
bool IsDrum(Inst inst) { return inst >= Inst::kKick; }

// Drum voices ignore midi and seconds and use fixed pitches and lengths. kNone gives an empty
// buffer.
Buffer RenderNote(Inst inst, double midi, double seconds, float vel, Rng& rng) {
  const double f = MidiToHz(midi);
  Buffer b;
  switch (inst) {
    case Inst::kNone:
      break;
    case Inst::kPluck:
      b = Fm(f, seconds, 1.0, 2.6, 0.07, 0.35, 0.06);
      break;
    case Inst::kEPiano: {
      b = Fm(f, seconds, 1.0, 2.2, 0.35, 0.9, 0.15, 0.003);
      Mix(b, Fm(f, std::min(seconds, 0.2), 14.0, 0.8, 0.02, 0.05, 0.05), 0.2f);  // the tine's ping
      break;
    }
    // A minimum hold lets short notes ring: one of 0.1 s is held for 0.3 s, then released over
    // 0.25 s.
    case Inst::kGlock:
      b = Partials(f, std::max(seconds, 0.3), {{1, 1.0}, {2.76, 0.4}, {5.4, 0.2}, {8.93, 0.08}}, 0.45, 0.25,
                   0.001);
      break;
    case Inst::kFlute: {
      Gate g(0.045, seconds, 0.09);
      b.assign(g.Length(), 0.0f);
      Biquad breath;
      breath.SetBandPass(f * 2.0, 2.0);
      double ph = rng.Uniform();
      double fv = f;
      for (int i = 0; i < g.Length(); ++i) {
        if (i % 16 == 0) fv = f * Vibrato(static_cast<double>(i) / kSampleRate, 5.0, 14, 0.18);
        ph += fv / kSampleRate;
        double s = FastSin(ph) + 0.35 * FastSin(2 * ph) + 0.14 * FastSin(3 * ph) + 0.05 * FastSin(4 * ph);
        // Breath noise is strong for the first 50 ms and then drops to a faint hiss, which marks
        // the start of the note.
        double chiff = i < Samples(0.05) ? 0.6 : 0.12;
        s += breath.Process(rng.Bipolar()) * chiff;
        b[i] = static_cast<float>(s * g.At(i));
      }
      break;
    }
    case Inst::kSquareLead:
      b = Sustained(SoftSquareTable(), f, seconds, 1, 0, 0.008, 0.06, 7.0, 5.5, 10, 0.4, rng);
      break;
    case Inst::kClarinet:
      b = Sustained(SoftSquareTable(), f, seconds, 2, 4, 0.03, 0.08, 4.0, 4.8, 8, 2.0, rng);
      break;
    case Inst::kPad:
      b = Sustained(SoftSawTable(), f, seconds, 3, 9, 0.35, 0.5, 5.0, 0.3, 6, 4.0, rng);
      break;
    case Inst::kStrings:
      b = Sustained(SoftSawTable(), f, seconds, 3, 7, 0.14, 0.3, 7.0, 5.3, 10, 3.0, rng);
      break;
    // The huge sustain time keeps the level practically constant for as long as the note is held.
    case Inst::kOrgan:
      b = Sustained(OrganTable(), f, seconds, 2, 3, 0.01, 0.06, 10.0, 6.5, 4, 1e9, rng);
      break;
    case Inst::kMarimba:
      b = Partials(f, std::max(seconds, 0.25), {{1, 1.0}, {3.93, 0.3}, {9.8, 0.06}}, 0.28, 0.12, 0.002, 0.35);
      break;
    case Inst::kHarp:
      b = Partials(f, std::max(seconds, 0.6), {{1, 1.0}, {2, 0.45}, {3, 0.25}, {4, 0.12}, {5, 0.06}}, 0.9,
                   0.3, 0.002, 0.7);
      break;
    // The hold is capped here, not raised to a minimum, so long notes still come out short.
    case Inst::kPizz:
      b = Fm(f, std::min(seconds, 0.25), 1.0, 1.8, 0.03, 0.12, 0.05);
      break;
    case Inst::kBrass: {
      Gate g(0.035, seconds, 0.08);
      b.assign(g.Length(), 0.0f);
      double pc = 0, pm = 0;
      double fv = f;
      for (int i = 0; i < g.Length(); ++i) {
        if (i % 16 == 0) fv = f * Vibrato(static_cast<double>(i) / kSampleRate, 5.5, 10, 0.2);
        pc += fv / kSampleRate;
        pm += fv / kSampleRate;
        double e = g.At(i);
        // The envelope drives the modulation index as well as the level, from 0.8 at silence to
        // 3.0 at full, so the tone brightens as it swells.
        b[i] = static_cast<float>(FastSin(pc + (0.8 + 2.2 * e) * FastSin(pm) / kTwoPi) * e);
      }
      break;
    }
    case Inst::kBass: {
      Gate g(0.004, seconds, 0.05);
      b.assign(g.Length(), 0.0f);
      OnePole lp;
      Decay tone(0.12), amp(0.9);
      double ph = 0;
      for (int i = 0; i < g.Length(); ++i) {
        ph += f / kSampleRate;
        // Read for every sample although the filter uses it only on each 16th, because Decay
        // advances per call.
        double bright = tone.Next();
        // The cut-off falls from 7.5 times the pitch towards 1.5 times, and is near 3.7 times
        // after 0.12 s.
        if (i % 16 == 0) lp.SetLowPass(f * (1.5 + 6.0 * bright));
        double s = 0.7 * FastSin(ph) + 0.5 * lp.Process(SoftSawTable().At(ph));
        b[i] = static_cast<float>(s * (0.6 + 0.4 * amp.Next()) * g.At(i));
      }
      break;
    }
    case Inst::kUpright:
      b = Partials(f, seconds, {{1, 1.0}, {2, 0.45}, {3, 0.18}, {4, 0.06}}, 0.45, 0.05, 0.004, 0.6);
      break;
    case Inst::kKick: {
      Gate g(0.0005, 0.35, 0.02);
      b.assign(g.Length(), 0.0f);
      Decay amp(0.15), sweep(0.035);
      double ph = 0;
      for (int i = 0; i < g.Length(); ++i) {
        // The pitch drops from 156 Hz towards 46 Hz and is near 86 Hz after 35 ms.
        ph += (46.0 + 110.0 * sweep.Next()) / kSampleRate;
        b[i] = static_cast<float>(FastSin(ph) * amp.Next() * g.At(i));
      }
      Mix(b, Noise(0.01, 0.003, 3000, 0.7, false, rng), 0.5f);
      break;
    }
    // A short tuned body under a longer, louder burst of high-passed noise.
    case Inst::kSnare:
      b = Partials(190, 0.08, {{1, 1.0}, {1.6, 0.5}}, 0.04, 0.03, 0.0005);
      Mix(b, Noise(0.22, 0.07, 1800, 0.7, true, rng), 1.2f);
      break;
    case Inst::kHatClosed:
      b = Noise(0.06, 0.018, 7500, 0.8, true, rng);
      break;
    case Inst::kHatOpen:
      b = Noise(0.3, 0.12, 7000, 0.8, true, rng);
      break;
    case Inst::kShaker:
      b = Noise(0.08, 0.03, 6500, 1.2, false, rng, 0.012);
      break;
    case Inst::kRim:
      // The second partial lies below the first, at 799 Hz, and decays in half the time.
      b = Partials(1700, 0.05, {{1, 1.0}, {0.47, 0.6}}, 0.012, 0.02, 0.0003);
      break;
    case Inst::kCrash:
      b = Noise(1.6, 0.55, 4500, 0.7, true, rng, 0.001);
      Mix(b, Noise(0.4, 0.12, 3000, 1.5, false, rng), 0.4f);
      break;
    // Three bursts start at 0, 11 and 22 ms, and a longer tail follows at 33 ms, like several
    // hands not quite together.
    case Inst::kClap:
      for (int k = 0; k < 3; ++k)
        Mix(b, Noise(0.015, 0.005, 1400, 1.0, false, rng), 1.0f, Samples(0.011 * k));
      Mix(b, Noise(0.18, 0.06, 1400, 1.0, false, rng), 0.7f, Samples(0.033));
      break;
  }
  for (float& x : b) x *= vel;
  return b;
}

}  // namespace artgen::sound
