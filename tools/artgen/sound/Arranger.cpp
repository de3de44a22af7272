#include "Arranger.h"

#include <algorithm>
#include <array>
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

// One four-bar phrase of the tune over `chords` (four bars' chord roots), its beats counted
// from the phrase's start. A "question" ends open, on the fifth of the phrase's last chord;
// an "answer" comes to rest on that chord's root.
std::vector<TuneNote> MakePhrase(const TrackDesign& s, const int* chords, int lift, bool answer, Rng& rng) {
  std::vector<TuneNote> out;
  const int lo = -2 + lift, hi = 9 + lift;
  int deg = 2 + lift;
  for (int b = 0; b < 4; ++b) {
    const int chord = chords[b];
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
      out.push_back({b * s.beatsPerBar + start * 0.5, len * 0.5, deg});
    }
  }
  return out;
}

void AddDrumPart(std::vector<Event>& ev, const std::string& pattern, Inst inst, float level, float pan,
                 const TrackDesign& s, const std::vector<bool>& playing, Rng& rng) {
  if (pattern.empty()) return;
  const int steps = static_cast<int>(pattern.size());
  const double stepBeats = static_cast<double>(s.beatsPerBar) / steps;
  for (int bar = 0; bar < static_cast<int>(playing.size()); ++bar) {
    for (int i = 0; i < steps; ++i) {
      char c = pattern[i];
      if (c == '.') continue;
      // Every bar draws its variations, played or not, so a section's groove does not
      // depend on what the sections before it left out.
      float v = (c == 'x' ? 1.0f : 0.55f) * level * static_cast<float>(rng.Range(0.88, 1.0));
      if (!playing[bar]) continue;
      double beat = bar * s.beatsPerBar + i * stepBeats;
      // Swing moves the off-beat eighths late (pattern steps are sixteenths).
      if (steps == 4 * s.beatsPerBar && i % 4 == 2) beat += s.swing * 0.5;
      ev.push_back({beat, stepBeats, 0, inst, v, pan, inst == Inst::kKick ? 0.05f : 0.15f, 0});
    }
  }
}

std::vector<Section> PlanOf(const TrackDesign& s) { return s.sections.empty() ? StandardPlan() : s.sections; }

// What each bar of the loop plays.
struct BarPlan {
  const Section* section;
  int inSection;  // bar number inside its section
  int chord;      // chord root, a scale degree
};

std::vector<BarPlan> LayOut(const TrackDesign& s, const std::vector<Section>& plan) {
  std::vector<int> alt = s.progressionB;
  if (alt.empty()) {
    alt = s.progression;
    std::rotate(alt.begin(), alt.begin() + std::min<size_t>(2, alt.size() / 2), alt.end());
  }
  std::vector<BarPlan> bars;
  for (const Section& sec : plan) {
    const std::vector<int>& prog = sec.altChords ? alt : s.progression;
    for (int b = 0; b < sec.bars; ++b) bars.push_back({&sec, b, prog[b % prog.size()]});
  }
  return bars;
}

}  // namespace

std::vector<Section> StandardPlan() {
  const unsigned soft = kCompPart | kPadPart | kBassPart | kLightPart;
  Section intro{4, Strain::kNone, soft, 0.65f};
  // The first statement of the tune holds a little back; the lifted strain and the return
  // play out.
  Section a{8, Strain::kA, kAllParts & ~kSparklePart, 0.9f};
  Section b{8, Strain::kB, kAllParts, 1.0f, true};
  Section again = a;
  again.level = 1.0f;
  Section brk{4, Strain::kMotif, soft | kSparklePart, 0.65f};
  return {intro, a, b, again, brk};
}

int Bars(const TrackDesign& s) {
  int bars = 0;
  for (const Section& sec : PlanOf(s)) bars += sec.bars;
  return bars;
}

std::vector<Event> Arrange(const TrackDesign& s, int bars) {
  std::vector<Event> ev;
  Rng rng(s.seed);
  const std::vector<Section> plan = PlanOf(s);
  const std::vector<BarPlan> layout = LayOut(s, plan);
  const int bpb = s.beatsPerBar;
  auto at = [&](int bar) -> const BarPlan& { return layout[((bar % bars) + bars) % bars]; };
  auto swung = [&](double beat) {
    double frac = beat - std::floor(beat);
    return std::abs(frac - 0.5) < 1e-9 ? beat + s.swing * 0.5 : beat;
  };

  // Chords: the held layer and the accompaniment figure.
  for (int bar = 0; bar < bars; ++bar) {
    const Section& sec = *at(bar).section;
    const int chord = at(bar).chord;
    const double b0 = bar * bpb;
    const Inst pad = sec.pad != Inst::kNone ? sec.pad : s.pad;
    if (pad != Inst::kNone && (sec.parts & kPadPart)) {
      for (double m : Voicing(s, chord, 55, s.sevenths)) {
        ev.push_back({b0, static_cast<double>(bpb), m, pad, kPadLevel, static_cast<float>((m - 60) / 14.0),
                      0.45f, 0});
      }
    }
    // The accompaniment sits just under the tune's register.
    const Inst comp = sec.comp != Inst::kNone ? sec.comp : s.comp;
    const int compLow = std::clamp(s.root + 12 * s.leadOctave - 7, 50, 62);
    const std::vector<double> v = Voicing(s, chord, compLow, s.sevenths);
    const int n = static_cast<int>(v.size());
    if (sec.parts & kCompPart) switch (s.compStyle) {
      case Comp::kArp8:
      case Comp::kArp16: {
        const int per = s.compStyle == Comp::kArp8 ? 2 : 4;
        static const int order[8] = {0, 1, 2, 3, 2, 1, 0, 1};
        for (int i = 0; i < bpb * per; ++i) {
          int k = order[i % 8] % (n + 1);
          double m = k == n ? v[0] + 12 : v[k];
          float vel = kCompLevel * (i % per == 0 ? 1.0f : 0.75f);
          ev.push_back({swung(b0 + static_cast<double>(i) / per), 1.0 / per * 1.6, m, comp, vel,
                        static_cast<float>(k - 1) * 0.25f, 0.3f, 0.1f});
        }
        break;
      }
      case Comp::kBlock:
        for (int beat = 0; beat < bpb; beat += 2) {
          for (int k = 0; k < n; ++k) {
            ev.push_back(
                {b0 + beat + 0.012 * k, 1.8, v[k], comp, kCompLevel * 0.8f, -0.2f + 0.15f * k, 0.35f, 0});
          }
        }
        break;
      case Comp::kOffbeat:
        for (int beat = 0; beat < bpb; ++beat) {
          for (int k = 0; k < n; ++k) {
            ev.push_back(
                {swung(b0 + beat + 0.5), 0.3, v[k], comp, kCompLevel * 0.75f, -0.3f + 0.2f * k, 0.25f, 0});
          }
        }
        break;
      case Comp::kWaltz:
        for (int beat = 1; beat < bpb; ++beat) {
          for (int k = 0; k < n; ++k) {
            ev.push_back({b0 + beat, 0.8, v[k], comp, kCompLevel * 0.7f, 0.2f - 0.15f * k, 0.35f, 0});
          }
        }
        break;
      case Comp::kPulse8:
        for (int i = 0; i < bpb * 2; ++i) {
          for (int k = 0; k < n; ++k) {
            float vel = kCompLevel * (i % 2 ? 0.45f : 0.65f);
            ev.push_back({b0 + 0.5 * i, 0.35, v[k], comp, vel, -0.35f + 0.25f * k, 0.2f, 0});
          }
        }
        break;
    }

    // Bass.
    if (!(sec.parts & kBassPart)) continue;
    const int next = at(bar + 1).chord;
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

  // The tune, phrase by phrase. The A strain's phrases are made once and come back (the
  // second with an answering last bar), the B strain's likewise, so each strain is the
  // same tune wherever it returns.
  Rng tune(s.seed * 31 + 7);
  const int leadBase = s.root + 12 * s.leadOctave;
  std::vector<TuneNote> first, answered;
  std::vector<std::vector<TuneNote>> bPhrases;
  auto chordsAt = [&](int bar) {
    std::array<int, 4> c{};
    for (int k = 0; k < 4; ++k) c[k] = at(bar + k).chord;
    return c;
  };
  for (int bar = 0; bar < bars; bar += 4) {
    const Section& sec = *at(bar).section;
    const int index = at(bar).inSection / 4;
    const std::array<int, 4> chords = chordsAt(bar);
    std::vector<TuneNote> notes;
    switch (sec.strain) {
      case Strain::kNone:
        break;
      case Strain::kA:
      case Strain::kMotif: {
        if (first.empty()) {
          first = MakePhrase(s, chords.data(), 0, false, tune);
          Rng ending(s.seed * 131 + 1);
          const std::vector<TuneNote> answer = MakePhrase(s, chords.data(), 0, true, ending);
          for (const TuneNote& n : first) {
            if (n.beat < 3 * bpb) answered.push_back(n);
          }
          for (const TuneNote& n : answer) {
            if (n.beat >= 3 * bpb) answered.push_back(n);
          }
        }
        notes = sec.strain == Strain::kA && index % 2 == 1 ? answered : first;
        break;
      }
      case Strain::kB:
        while (static_cast<int>(bPhrases.size()) <= index % 2)
          bPhrases.push_back(MakePhrase(s, chords.data(), 2, bPhrases.size() % 2 == 1, tune));
        notes = bPhrases[index % 2];
        break;
    }
    const bool lead = (sec.parts & kLeadPart) != 0;
    const bool sparkle = (sec.parts & kSparklePart) && s.sparkle != Inst::kNone;
    const Inst leadInst = sec.lead != Inst::kNone ? sec.lead : s.lead;
    for (TuneNote n : notes) {
      // Strong beats sit on this phrase's own chords.
      const int inBar = static_cast<int>(n.beat) / bpb;
      if (n.beat == inBar * bpb) n.degree = NearestChordTone(n.degree, chords[inBar], s.sevenths);
      const double beat = swung(bar * bpb + n.beat);
      const double m = DegreeToMidi(s, leadBase, n.degree);
      const float vel = kLeadLevel * static_cast<float>(tune.Range(0.85, 1.0));
      if (lead)
        ev.push_back({beat, n.len * 0.92, m, leadInst, vel, 0.08f, 0.3f, static_cast<float>(s.echo)});
      if (sparkle) {
        // Doubling the lead an octave up, or carrying the tune alone a little louder.
        ev.push_back({beat, std::min(n.len, 1.0), m + 12, s.sparkle, kSparkleLevel * (lead ? 1.0f : 1.5f),
                      -0.35f, 0.4f, 0.3f});
      }
    }
  }

  // Percussion: the kit where the section has it, hats and shaker where it has those.
  std::vector<bool> kit(bars), light(bars);
  for (int bar = 0; bar < bars; ++bar) {
    kit[bar] = at(bar).section->parts & kKitPart;
    light[bar] = at(bar).section->parts & (kKitPart | kLightPart);
  }
  AddDrumPart(ev, s.kick, Inst::kKick, 0.6f, 0.0f, s, kit, rng);
  AddDrumPart(ev, s.snare, Inst::kSnare, 0.38f, 0.05f, s, kit, rng);
  AddDrumPart(ev, s.hat, Inst::kHatClosed, 0.14f, 0.3f, s, light, rng);
  AddDrumPart(ev, s.openHat, Inst::kHatOpen, 0.1f, 0.3f, s, kit, rng);
  AddDrumPart(ev, s.shaker, Inst::kShaker, 0.12f, -0.35f, s, light, rng);
  AddDrumPart(ev, s.rim, Inst::kRim, 0.2f, -0.2f, s, kit, rng);
  AddDrumPart(ev, s.clap, Inst::kClap, 0.25f, 0.1f, s, kit, rng);
  // A cymbal opens each section with the kit, a snare fill closes it.
  for (int bar = 0; bar < bars; ++bar) {
    if (!kit[bar]) continue;
    if (at(bar).inSection == 0 && !s.kick.empty())
      ev.push_back({static_cast<double>(bar * bpb), 1.0, 0, Inst::kCrash, 0.16f, -0.4f, 0.3f, 0});
    if (at(bar).inSection == at(bar).section->bars - 1 && !s.snare.empty()) {
      for (int i = 0; i < 4; ++i) {
        double beat = bar * bpb + (bpb - 1) + 0.25 * i;
        ev.push_back({beat, 0.25, 0, Inst::kSnare, 0.22f + 0.05f * i, 0.05f, 0.15f, 0});
      }
    }
  }
  // Each section's dynamics, on everything it starts.
  for (Event& e : ev) e.vel *= at(static_cast<int>(std::floor(e.beat / bpb + 1e-9))).section->level;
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
