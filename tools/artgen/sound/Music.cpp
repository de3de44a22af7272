#include "Music.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "Instruments.h"

namespace artgen::sound {

namespace {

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

// Mix levels of the parts: the tune on top, bass and kick solid, the accompaniment
// beneath, percussion light.
constexpr float kLeadLevel = 0.5f, kCompLevel = 0.22f, kPadLevel = 0.13f, kBassLevel = 0.36f,
                kSparkleLevel = 0.2f;

int Bars(const TrackDesign& s) {
  // A whole number of eight-bar sections and of progressions: every loop holds whole
  // progressions and whole four-bar phrases, with a fill before the restart.
  const int unit = std::lcm(static_cast<int>(s.progression.size()), 8);
  const double barSeconds = s.beatsPerBar * 60.0 / s.bpm;
  int bars = unit;
  while (bars * barSeconds < s.minSeconds) bars += unit;
  return bars;
}

// A scale degree (any integer, 0 = tonic) as a MIDI note above `base`.
double DegreeToMidi(const TrackDesign& s, int base, int degree) {
  int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int d = degree - oct * 7;
  return base + 12 * oct + s.scale[d];
}

bool IsChordTone(int degree, int chordRoot, bool sevenths) {
  int rel = ((degree - chordRoot) % 7 + 7) % 7;
  return rel == 0 || rel == 2 || rel == 4 || (sevenths && rel == 6);
}

int NearestChordTone(int degree, int chordRoot, bool sevenths) {
  for (int d = 0; d < 4; ++d) {
    if (IsChordTone(degree - d, chordRoot, sevenths)) return degree - d;
    if (IsChordTone(degree + d, chordRoot, sevenths)) return degree + d;
  }
  return degree;
}

// Chord tones (as MIDI) voiced inside [low, low + 12).
std::vector<double> Voicing(const TrackDesign& s, int chordRoot, int low, bool sevenths) {
  std::vector<double> notes;
  for (int k = 0; k < (sevenths ? 4 : 3); ++k) {
    double m = DegreeToMidi(s, s.root, chordRoot + 2 * k);
    while (m < low) m += 12;
    while (m >= low + 12) m -= 12;
    notes.push_back(m);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

// Rhythm cells of one bar, in eighths: (start, length).
using Cell = std::vector<std::pair<int, int>>;
const std::vector<Cell>& Cells(int beatsPerBar, bool busy) {
  static const std::vector<Cell> calm4 = {{{0, 2}, {2, 2}, {4, 4}}, {{0, 3}, {3, 1}, {4, 4}},
                                          {{0, 4}, {4, 2}, {6, 2}}, {{0, 6}, {6, 2}},
                                          {{2, 2}, {4, 2}, {6, 2}}, {{0, 2}, {2, 6}}};
  static const std::vector<Cell> busy4 = {{{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 1}, {7, 1}},
                                          {{0, 2}, {2, 1}, {3, 3}, {6, 2}},
                                          {{1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},
                                          {{0, 2}, {2, 2}, {4, 2}, {6, 2}},
                                          {{0, 3}, {3, 3}, {6, 2}},
                                          {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 4}}};
  static const std::vector<Cell> calm3 = {
      {{0, 2}, {2, 2}, {4, 2}}, {{0, 4}, {4, 2}}, {{0, 3}, {3, 1}, {4, 2}}, {{2, 2}, {4, 2}}};
  static const std::vector<Cell> busy3 = {{{0, 1}, {1, 1}, {2, 2}, {4, 2}},
                                          {{0, 2}, {2, 1}, {3, 1}, {4, 2}},
                                          {{0, 3}, {3, 1}, {4, 1}, {5, 1}},
                                          {{0, 2}, {2, 2}, {4, 2}}};
  if (beatsPerBar == 3) return busy ? busy3 : calm3;
  return busy ? busy4 : calm4;
}

struct TuneNote {
  double beat, len;
  int degree;
};

// One four-bar phrase of the tune starting at `bar`. A "question" ends open, on the fifth
// of the phrase's last chord; an "answer" comes to rest on that chord's root.
std::vector<TuneNote> MakePhrase(const TrackDesign& s, int bar, int lift, bool answer, Rng& rng) {
  std::vector<TuneNote> out;
  const int cycle = static_cast<int>(s.progression.size());
  const int lo = -2 + lift, hi = 9 + lift;
  int deg = 2 + lift;
  for (int b = 0; b < 4; ++b) {
    const int chord = s.progression[(bar + b) % cycle];
    const Cell* cell;
    if (b == 3) {
      static const Cell end4 = {{0, 2}, {2, 6}}, end3 = {{0, 2}, {2, 4}};
      static const Cell end4b = {{0, 6}}, end3b = {{0, 6}};
      cell = s.beatsPerBar == 3 ? (rng.Below(2) ? &end3 : &end3b) : (rng.Below(2) ? &end4 : &end4b);
    } else {
      const auto& cells = Cells(s.beatsPerBar, rng.Uniform() < s.density);
      cell = &cells[rng.Below(static_cast<int>(cells.size()))];
    }
    for (size_t k = 0; k < cell->size(); ++k) {
      auto [start, len] = (*cell)[k];
      const bool last = b == 3 && k + 1 == cell->size();
      static const int steps[] = {-2, -1, -1, -1, 0, 1, 1, 1, 2, 3, -3};
      int next = deg + steps[rng.Below(11)];
      if (next > hi) next = deg - 1;
      if (next < lo) next = deg + 1;
      if (last) {
        // Settle on the last chord: its root for an answer, its fifth for a question.
        const int home = chord + (answer ? 0 : 4);
        int best = home;
        for (int h : {home - 7, home, home + 7}) {
          if (std::abs(h - deg) < std::abs(best - deg) && h >= lo - 1 && h <= hi + 1) best = h;
        }
        next = best;
      } else if (start % (s.beatsPerBar == 3 ? 6 : 4) == 0 || len >= 3) {
        next = NearestChordTone(next, chord, s.sevenths);  // strong beats and long notes sit on the chord
      }
      deg = next;
      out.push_back({(bar + b) * s.beatsPerBar + start * 0.5, len * 0.5, deg});
    }
  }
  return out;
}

void AddDrumPart(std::vector<Event>& ev, const std::string& pattern, Inst inst, float level, float pan,
                 const TrackDesign& s, int bars, Rng& rng) {
  if (pattern.empty()) return;
  const int steps = static_cast<int>(pattern.size());
  const double stepBeats = static_cast<double>(s.beatsPerBar) / steps;
  for (int bar = 0; bar < bars; ++bar) {
    for (int i = 0; i < steps; ++i) {
      char c = pattern[i];
      if (c == '.') continue;
      double beat = bar * s.beatsPerBar + i * stepBeats;
      // Swing moves the off-beat eighths late (pattern steps are sixteenths).
      if (steps == 4 * s.beatsPerBar && i % 4 == 2) beat += s.swing * 0.5;
      float v = (c == 'x' ? 1.0f : 0.55f) * level * static_cast<float>(rng.Range(0.88, 1.0));
      ev.push_back({beat, stepBeats, 0, inst, v, pan, inst == Inst::kKick ? 0.05f : 0.15f, 0});
    }
  }
}

std::vector<Event> Arrange(const TrackDesign& s, int bars) {
  std::vector<Event> ev;
  Rng rng(s.seed);
  const int cycle = static_cast<int>(s.progression.size());
  const int bpb = s.beatsPerBar;
  auto swung = [&](double beat) {
    double frac = beat - std::floor(beat);
    return std::abs(frac - 0.5) < 1e-9 ? beat + s.swing * 0.5 : beat;
  };

  // Chords: the held layer and the accompaniment figure.
  for (int bar = 0; bar < bars; ++bar) {
    const int chord = s.progression[bar % cycle];
    const double b0 = bar * bpb;
    if (s.pad != Inst::kNone) {
      for (double m : Voicing(s, chord, 55, s.sevenths)) {
        ev.push_back({b0, static_cast<double>(bpb), m, s.pad, kPadLevel, static_cast<float>((m - 60) / 14.0),
                      0.45f, 0});
      }
    }
    // The accompaniment sits just under the tune's register.
    const int compLow = std::clamp(s.root + 12 * s.leadOctave - 7, 50, 62);
    const std::vector<double> v = Voicing(s, chord, compLow, s.sevenths);
    const int n = static_cast<int>(v.size());
    switch (s.compStyle) {
      case Comp::kArp8:
      case Comp::kArp16: {
        const int per = s.compStyle == Comp::kArp8 ? 2 : 4;
        static const int order[8] = {0, 1, 2, 3, 2, 1, 0, 1};
        for (int i = 0; i < bpb * per; ++i) {
          int k = order[i % 8] % (n + 1);
          double m = k == n ? v[0] + 12 : v[k];
          float vel = kCompLevel * (i % per == 0 ? 1.0f : 0.75f);
          ev.push_back({swung(b0 + static_cast<double>(i) / per), 1.0 / per * 1.6, m, s.comp, vel,
                        static_cast<float>(k - 1) * 0.25f, 0.3f, 0.1f});
        }
        break;
      }
      case Comp::kBlock:
        for (int beat = 0; beat < bpb; beat += 2) {
          for (int k = 0; k < n; ++k) {
            ev.push_back(
                {b0 + beat + 0.012 * k, 1.8, v[k], s.comp, kCompLevel * 0.8f, -0.2f + 0.15f * k, 0.35f, 0});
          }
        }
        break;
      case Comp::kOffbeat:
        for (int beat = 0; beat < bpb; ++beat) {
          for (int k = 0; k < n; ++k) {
            ev.push_back(
                {swung(b0 + beat + 0.5), 0.3, v[k], s.comp, kCompLevel * 0.75f, -0.3f + 0.2f * k, 0.25f, 0});
          }
        }
        break;
      case Comp::kWaltz:
        for (int beat = 1; beat < bpb; ++beat) {
          for (int k = 0; k < n; ++k) {
            ev.push_back({b0 + beat, 0.8, v[k], s.comp, kCompLevel * 0.7f, 0.2f - 0.15f * k, 0.35f, 0});
          }
        }
        break;
      case Comp::kPulse8:
        for (int i = 0; i < bpb * 2; ++i) {
          for (int k = 0; k < n; ++k) {
            float vel = kCompLevel * (i % 2 ? 0.45f : 0.65f);
            ev.push_back({b0 + 0.5 * i, 0.35, v[k], s.comp, vel, -0.35f + 0.25f * k, 0.2f, 0});
          }
        }
        break;
    }

    // Bass.
    const int next = s.progression[(bar + 1) % cycle];
    const double root = DegreeToMidi(s, s.root - 24, chord);
    const double fifth = DegreeToMidi(s, s.root - 24, chord + 4);
    const double third = DegreeToMidi(s, s.root - 24, chord + 2);
    const double nextRoot = DegreeToMidi(s, s.root - 24, next);
    auto bass = [&](double beat, double len, double m, float vel = 1.0f) {
      while (m > s.root - 10) m -= 12;
      while (m < s.root - 30) m += 12;
      ev.push_back({b0 + beat, len, m, s.bass, kBassLevel * vel, 0.0f, 0.05f, 0});
    };
    switch (s.bassLine) {
      case BassLine::kRootFifth:
        for (int beat = 0; beat < bpb; ++beat)
          bass(beat, 0.9, beat % 2 ? fifth : root, beat % 2 ? 0.8f : 1.0f);
        break;
      case BassLine::kOctave8:
        for (int i = 0; i < bpb * 2; ++i)
          bass(swung(i * 0.5), 0.4, i % 2 ? root + 12 : root, i % 2 ? 0.7f : 1.0f);
        break;
      case BassLine::kWalking: {
        const double walk[4] = {root, third, fifth, nextRoot + (nextRoot > fifth ? -1 : 1)};
        for (int beat = 0; beat < bpb; ++beat) bass(beat, 0.85, walk[beat % 4], beat == 0 ? 1.0f : 0.8f);
        break;
      }
      case BassLine::kHalf:
        for (int beat = 0; beat < bpb; beat += 2) bass(beat, 1.8, beat == 0 ? root : fifth);
        break;
      case BassLine::kLatin:
        bass(0, 1.3, root);
        bass(1.5, 0.9, fifth, 0.8f);
        bass(2.5, 0.4, root + 12, 0.7f);
        bass(3.0, 0.9, fifth, 0.85f);
        break;
      case BassLine::kDrive8:
        for (int i = 0; i < bpb * 2; ++i)
          bass(i * 0.5, 0.42, i == bpb * 2 - 1 ? fifth : root, i % 2 ? 0.75f : 1.0f);
        break;
      case BassLine::kWaltz:
        bass(0, 0.9, root);
        if (bpb == 3) bass(2, 0.9, fifth, 0.7f);
        break;
    }
  }

  // The tune: phrases in an A A' B A' form, B a little higher, with a bell doubling it.
  Rng tune(s.seed * 31 + 7);
  const int phrases = bars / 4;
  std::vector<TuneNote> first;
  const int leadBase = s.root + 12 * s.leadOctave;
  for (int p = 0; p < phrases; ++p) {
    const int form = p < 4 ? p : 2 + (p % 2);  // 0 A, 1 A', 2 B, 3 A'
    std::vector<TuneNote> notes;
    if (form == 1 || form == 3) {
      if (first.empty()) first = MakePhrase(s, 0, 0, false, tune);
      // The opening phrase again, its last bar replaced by an answer.
      Rng ending(s.seed * 131 + p);
      std::vector<TuneNote> answer = MakePhrase(s, p * 4, 0, true, ending);
      for (const TuneNote& n : first) {
        if (n.beat < 3 * bpb) notes.push_back({n.beat + p * 4 * bpb, n.len, n.degree});
      }
      for (const TuneNote& n : answer) {
        if (n.beat >= (p * 4 + 3) * bpb) notes.push_back(n);
      }
      // Re-seat the copied strong-beat notes on this phrase's chords.
      for (TuneNote& n : notes) {
        int bar = static_cast<int>(n.beat / bpb);
        double inBar = n.beat - bar * bpb;
        if (inBar == 0.0) n.degree = NearestChordTone(n.degree, s.progression[bar % cycle], s.sevenths);
      }
    } else if (form == 0) {
      first = MakePhrase(s, 0, 0, false, tune);
      notes = first;
    } else {
      notes = MakePhrase(s, p * 4, 2, p % 2 == 1, tune);
    }
    for (const TuneNote& n : notes) {
      double m = DegreeToMidi(s, leadBase, n.degree);
      float vel = kLeadLevel * static_cast<float>(tune.Range(0.85, 1.0));
      ev.push_back({swung(n.beat), n.len * 0.92, m, s.lead, vel, 0.08f, 0.3f, static_cast<float>(s.echo)});
      if (form == 2 && s.sparkle != Inst::kNone) {
        ev.push_back(
            {swung(n.beat), std::min(n.len, 1.0), m + 12, s.sparkle, kSparkleLevel, -0.35f, 0.4f, 0.3f});
      }
    }
  }

  // Percussion, with a fill in the last bar of every eight, leading back into the loop.
  AddDrumPart(ev, s.kick, Inst::kKick, 0.6f, 0.0f, s, bars, rng);
  AddDrumPart(ev, s.snare, Inst::kSnare, 0.38f, 0.05f, s, bars, rng);
  AddDrumPart(ev, s.hat, Inst::kHatClosed, 0.14f, 0.3f, s, bars, rng);
  AddDrumPart(ev, s.openHat, Inst::kHatOpen, 0.1f, 0.3f, s, bars, rng);
  AddDrumPart(ev, s.shaker, Inst::kShaker, 0.12f, -0.35f, s, bars, rng);
  AddDrumPart(ev, s.rim, Inst::kRim, 0.2f, -0.2f, s, bars, rng);
  AddDrumPart(ev, s.clap, Inst::kClap, 0.25f, 0.1f, s, bars, rng);
  // A cymbal marks each contrasting phrase, where the tune lifts.
  if (!s.kick.empty()) {
    for (int p = 2; p < phrases; p += 2) {
      ev.push_back({static_cast<double>(p * 4 * bpb), 1.0, 0, Inst::kCrash, 0.16f, -0.4f, 0.3f, 0});
    }
  }
  if (!s.snare.empty()) {
    for (int bar = 7; bar < bars; bar += 8) {
      for (int i = 0; i < 4; ++i) {
        double beat = bar * bpb + (bpb - 1) + 0.25 * i;
        ev.push_back({beat, 0.25, 0, Inst::kSnare, 0.22f + 0.05f * i, 0.05f, 0.15f, 0});
      }
    }
  }
  // Players are never exactly on the grid: a few milliseconds of looseness on the pitched
  // parts (the drums stay tight, they hold the groove). Never before the loop start.
  Rng feel(s.seed * 977 + 3);
  const double jitter = 0.004 * s.bpm / 60.0;  // +-4 ms, in beats
  for (Event& e : ev) {
    if (!IsDrum(e.inst)) e.beat = std::max(0.0, e.beat + feel.Range(-jitter, jitter));
  }
  return ev;
}

// A stereo reverb in the Schroeder-Moorer manner: damped combs into all-passes, the two
// channels with slightly different delay lengths for width.
class Reverb {
 public:
  explicit Reverb(double size) {
    static const int combs[4] = {1116, 1188, 1277, 1356};
    static const int passes[2] = {556, 441};
    for (int c = 0; c < 2; ++c) {
      for (int i = 0; i < 4; ++i) comb_[c][i].assign(static_cast<size_t>((combs[i] + 23 * c) * size), 0.0f);
      for (int i = 0; i < 2; ++i) pass_[c][i].assign(static_cast<size_t>((passes[i] + 23 * c) * size), 0.0f);
    }
  }
  void Process(float in, float& outL, float& outR) {
    float out[2];
    for (int c = 0; c < 2; ++c) {
      float acc = 0;
      for (int i = 0; i < 4; ++i) {
        auto& line = comb_[c][i];
        size_t& p = combPos_[c][i];
        float y = line[p];
        damp_[c][i] = y * 0.6f + damp_[c][i] * 0.4f;
        line[p] = in + damp_[c][i] * 0.8f;
        if (++p == line.size()) p = 0;
        acc += y;
      }
      for (int i = 0; i < 2; ++i) {
        auto& line = pass_[c][i];
        size_t& p = passPos_[c][i];
        float buf = line[p];
        float y = buf - acc;
        line[p] = acc + buf * 0.5f;
        if (++p == line.size()) p = 0;
        acc = y;
      }
      out[c] = acc * 0.25f;
    }
    outL = out[0];
    outR = out[1];
  }

 private:
  std::vector<float> comb_[2][4], pass_[2][2];
  size_t combPos_[2][4] = {}, passPos_[2][2] = {};
  float damp_[2][4] = {};
};

// Ping-pong echo with feedback.
class Echo {
 public:
  explicit Echo(int delay) : l_(delay, 0.0f), r_(delay, 0.0f) {}
  void Process(float in, float& outL, float& outR) {
    float dl = l_[pos_], dr = r_[pos_];
    l_[pos_] = in + dr * 0.42f;
    r_[pos_] = dl * 0.9f;
    if (++pos_ == l_.size()) pos_ = 0;
    outL = dl;
    outR = dr;
  }

 private:
  std::vector<float> l_, r_;
  size_t pos_ = 0;
};

struct Mixdown {
  StereoBuffer dry;
  Buffer reverbSend, echoSend;
};

// Places every event; when `wrap` is set, everything past the end folds back to the start.
Mixdown Render(const std::vector<Event>& events, int frames, double samplesPerBeat, bool wrap,
               uint32_t seed) {
  Mixdown m;
  m.dry.left.assign(frames, 0.0f);
  m.dry.right.assign(frames, 0.0f);
  m.reverbSend.assign(frames, 0.0f);
  m.echoSend.assign(frames, 0.0f);
  Rng rng(seed);
  for (const Event& e : events) {
    Buffer note = RenderNote(e.inst, e.midi, e.len * samplesPerBeat / kSampleRate, e.vel, rng);
    const long start = std::lround(e.beat * samplesPerBeat);
    const float gl = static_cast<float>(std::cos((e.pan + 1) * kPi / 4) * std::sqrt(2.0));
    const float gr = static_cast<float>(std::sin((e.pan + 1) * kPi / 4) * std::sqrt(2.0));
    for (size_t i = 0; i < note.size(); ++i) {
      long at = start + static_cast<long>(i);
      if (wrap) {
        at %= frames;
      } else if (at >= frames) {
        break;
      }
      float x = note[i];
      m.dry.left[at] += x * gl;
      m.dry.right[at] += x * gr;
      m.reverbSend[at] += x * e.reverb;
      m.echoSend[at] += x * e.echo;
    }
  }
  return m;
}

// Runs the effect returns over the buffer; for a loop, a first pass (its output dropped)
// fills the reverb and echo with the loop's end, so the second pass starts with the tail that the
// end of the loop leaves behind — that is what makes the loop point seamless.
void ApplyReturns(Mixdown& m, double reverbLevel, int echoDelay, bool wrap, double roomSize) {
  Reverb reverb(roomSize);
  Echo echo(echoDelay);
  const int frames = static_cast<int>(m.dry.left.size());
  for (int pass = wrap ? 0 : 1; pass < 2; ++pass) {
    for (int i = 0; i < frames; ++i) {
      float el, er, rl, rr;
      echo.Process(m.echoSend[i], el, er);
      reverb.Process(m.reverbSend[i] + (el + er) * 0.3f, rl, rr);
      if (pass == 1) {
        m.dry.left[i] += el * 0.5f + rl * static_cast<float>(reverbLevel);
        m.dry.right[i] += er * 0.5f + rr * static_cast<float>(reverbLevel);
      }
    }
  }
}

// Gentle peak control, then normalisation leaving headroom for the encoder; tracks whose
// peaks allow it are held to one loudness, so switching music never jumps in level.
void Master(StereoBuffer& b, float peak, double targetRms = 0.18) {
  float p = std::max(Peak(b.left), Peak(b.right));
  if (p <= 0) return;
  const float knee = 0.6f * p;
  auto soft = [&](float x) {
    float a = std::abs(x);
    if (a <= knee) return x;
    float over = (a - knee) / (p - knee);
    float y = knee + (p - knee) * 0.6f * std::tanh(over / 0.6f);
    return x < 0 ? -y : y;
  };
  for (float& x : b.left) x = soft(x);
  for (float& x : b.right) x = soft(x);
  const float q = std::max(Peak(b.left), Peak(b.right));
  const double rms = std::sqrt(0.5 * (Rms(b.left) * Rms(b.left) + Rms(b.right) * Rms(b.right)));
  const float g = static_cast<float>(std::min<double>(peak / q, targetRms / std::max(rms, 1e-9)));
  for (float& x : b.left) x *= g;
  for (float& x : b.right) x *= g;
}

}  // namespace

int LoopFrames(const TrackDesign& s) {
  const int bars = Bars(s);
  return static_cast<int>(std::lround(bars * s.beatsPerBar * 60.0 / s.bpm * kSampleRate));
}

StereoBuffer RenderTrack(const TrackDesign& s) {
  const int bars = Bars(s);
  const int frames = LoopFrames(s);
  const double spb = static_cast<double>(frames) / (bars * s.beatsPerBar);
  Mixdown m = Render(Arrange(s, bars), frames, spb, true, s.seed);
  ApplyReturns(m, s.reverb, static_cast<int>(spb * 0.75), true, 1.0);
  Master(m.dry, 0.85f);
  // The encoder sees silence before the first sample and after the last, so the loop
  // point codes best where the waveform is small: start up to 3 ms early (the end of the
  // last bar moves to the front), at the quietest point of both channels.
  const int reach = Samples(0.003);
  int best = 0;
  double bestCost = 1e9;
  for (int o = 0; o < reach; ++o) {
    const int i = (frames - o) % frames, j = (frames - o - 1 + frames) % frames;
    double cost = std::abs(m.dry.left[i]) + std::abs(m.dry.right[i]) + std::abs(m.dry.left[j]) +
                  std::abs(m.dry.right[j]);
    if (cost < bestCost) bestCost = cost, best = o;
  }
  std::rotate(m.dry.left.begin(), m.dry.left.end() - best, m.dry.left.end());
  std::rotate(m.dry.right.begin(), m.dry.right.end() - best, m.dry.right.end());
  return std::move(m.dry);
}

StereoBuffer RenderWinJingle() {
  // A bright brass fanfare with a rolling snare, settling on a ringing tonic chord.
  const double bpm = 132;
  const double spb = 60.0 / bpm * kSampleRate;
  std::vector<Event> ev;
  auto brass = [&](double beat, double len, double midi, float vel = 0.4f) {
    ev.push_back({beat, len, midi, Inst::kBrass, vel, 0.1f, 0.35f, 0});
  };
  const double tune[][3] = {{0, 0.5, 67}, {0.5, 0.5, 72}, {1, 0.5, 76}, {1.5, 1.0, 79}, {2.5, 0.5, 76},
                            {3, 0.5, 79}, {3.5, 0.5, 81}, {4, 0.5, 83}, {4.5, 3.5, 84}};
  for (auto& n : tune) brass(n[0], n[1], n[2], 0.45f);
  for (double m : {60.0, 64.0, 67.0}) brass(1.5, 1.0, m, 0.22f);
  for (double m : {62.0, 65.0, 69.0}) brass(3.0, 1.5, m, 0.22f);
  for (double m : {60.0, 64.0, 67.0, 72.0}) {
    brass(4.5, 3.5, m, 0.22f);
    ev.push_back({4.5, 2.0, m + 24, Inst::kGlock, 0.12f, -0.3f, 0.5f, 0});
  }
  for (double m : {48.0, 36.0}) ev.push_back({4.5, 3.0, m, Inst::kBass, 0.4f, 0, 0.1f, 0});
  ev.push_back({0, 1.0, 36, Inst::kBass, 0.35f, 0, 0.1f, 0});
  ev.push_back({1.5, 1.0, 43, Inst::kBass, 0.35f, 0, 0.1f, 0});
  ev.push_back({3.0, 1.5, 41, Inst::kBass, 0.35f, 0, 0.1f, 0});
  for (int i = 0; i < 8; ++i)
    ev.push_back({3.5 + 0.125 * i, 0.125, 0, Inst::kSnare, 0.12f + 0.03f * i, 0.05f, 0.2f, 0});
  ev.push_back({4.5, 1, 0, Inst::kKick, 0.8f, 0, 0.05f, 0});
  ev.push_back({4.5, 2, 0, Inst::kCrash, 0.3f, 0.3f, 0.3f, 0});
  ev.push_back({0, 1, 0, Inst::kKick, 0.6f, 0, 0.05f, 0});
  const int frames = static_cast<int>(spb * 8.0 + kSampleRate * 1.6);
  Mixdown m = Render(ev, frames, spb, false, HashName("Win.ogg"));
  ApplyReturns(m, 0.3, static_cast<int>(spb * 0.75), false, 1.0);
  Master(m.dry, 0.85f);
  FadeEnds(m.dry.left, 0.003, 0.8);
  FadeEnds(m.dry.right, 0.003, 0.8);
  return std::move(m.dry);
}

}  // namespace artgen::sound
