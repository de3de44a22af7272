#include "Arranger.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "Instruments.h"

namespace artgen::sound {

namespace {

// Mix levels of the parts: the tune on top, bass and kick solid, the accompaniment
// beneath, percussion light.
constexpr float kLeadLevel = 0.5f, kCompLevel = 0.22f, kPadLevel = 0.13f, kBassLevel = 0.36f,
                kSparkleLevel = 0.2f;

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

}  // namespace

int Bars(const TrackDesign& s) {
  // A whole number of eight-bar sections and of progressions: every loop holds whole
  // progressions and whole four-bar phrases, with a fill before the restart.
  const int unit = std::lcm(static_cast<int>(s.progression.size()), 8);
  const double barSeconds = s.beatsPerBar * 60.0 / s.bpm;
  int bars = unit;
  while (bars * barSeconds < s.minSeconds) bars += unit;
  return bars;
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

}  // namespace artgen::sound
