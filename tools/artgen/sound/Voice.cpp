/*
 * Builds speech by source-filter synthesis: a periodic glottal table and noise excite three
 * parallel formant band-passes, while a second noise path adds hiss and stop bursts. Speak first
 * resolves each phone through a fixed table into targets laid end to end on a sample timeline,
 * then runs one loop in which smoothed controls chase the current target. The speaker builders
 * return only voice parameters and the phrase builders only phone lists, so a caller joins one of
 * each with a seed. Equal inputs and seed repeat the same noise.
 */
#include "Voice.h"

#include <algorithm>
#include <stdexcept>

namespace artgen::sound {

namespace {

// Speak branches only on kAspirate and kStop; for the other kinds the numbers in the table alone
// decide the sound.
enum class Kind { kVowel, kNasal, kLiquid, kFricative, kStop, kAspirate };

// An f1 of 0 marks a phone without formants of its own, which Speak fills from a neighbour. A
// fricHz of 0 goes with a fric of 0, and such values never reach the noise filters.
struct PhoneDef {
  const char* sym;
  Kind kind;
  double f1, f2, f3;  // formant targets for an adult male tract (Hz)
  double voiced;      // glottal source level
  double fric;        // level of the fricative (or stop burst) noise
  double fricHz, fricQ;
};

// Formant values after the classic vowel measurements of adult speakers, simplified.
const PhoneDef kPhones[] = {
    {"i", Kind::kVowel, 270, 2290, 3010, 1.0, 0, 0, 1},
    {"I", Kind::kVowel, 390, 1990, 2550, 1.0, 0, 0, 1},
    {"e", Kind::kVowel, 530, 1840, 2480, 1.0, 0, 0, 1},
    {"ae", Kind::kVowel, 660, 1720, 2410, 1.0, 0, 0, 1},
    {"a", Kind::kVowel, 730, 1090, 2440, 1.0, 0, 0, 1},
    {"O", Kind::kVowel, 570, 840, 2410, 1.0, 0, 0, 1},
    {"o", Kind::kVowel, 450, 800, 2500, 1.0, 0, 0, 1},
    {"U", Kind::kVowel, 440, 1020, 2240, 1.0, 0, 0, 1},
    {"u", Kind::kVowel, 300, 870, 2240, 1.0, 0, 0, 1},
    {"^", Kind::kVowel, 640, 1190, 2390, 1.0, 0, 0, 1},
    {"@", Kind::kVowel, 500, 1500, 2500, 0.85, 0, 0, 1},
    {"m", Kind::kNasal, 280, 1000, 2200, 0.45, 0, 0, 1},
    {"n", Kind::kNasal, 280, 1500, 2500, 0.45, 0, 0, 1},
    {"ng", Kind::kNasal, 280, 2000, 2700, 0.4, 0, 0, 1},
    {"l", Kind::kLiquid, 360, 1300, 2700, 0.6, 0, 0, 1},
    {"r", Kind::kLiquid, 420, 1300, 1600, 0.6, 0, 0, 1},
    {"w", Kind::kLiquid, 300, 650, 2200, 0.55, 0, 0, 1},
    {"y", Kind::kLiquid, 280, 2250, 2950, 0.55, 0, 0, 1},
    {"s", Kind::kFricative, 0, 0, 0, 0.0, 0.30, 6200, 2.5},
    {"z", Kind::kFricative, 0, 0, 0, 0.3, 0.20, 5600, 2.5},
    {"f", Kind::kFricative, 0, 0, 0, 0.0, 0.16, 4200, 0.8},
    {"v", Kind::kFricative, 0, 0, 0, 0.35, 0.08, 3600, 0.8},
    {"th", Kind::kFricative, 0, 0, 0, 0.0, 0.12, 4800, 0.7},
    {"dh", Kind::kFricative, 0, 0, 0, 0.4, 0.06, 4400, 0.7},
    {"sh", Kind::kFricative, 0, 0, 0, 0.0, 0.30, 2900, 2.2},
    {"zh", Kind::kFricative, 0, 0, 0, 0.3, 0.20, 2700, 2.2},
    {"h", Kind::kAspirate, 0, 0, 0, 0.0, 0, 0, 1},
    {"k", Kind::kStop, 0, 0, 0, 0.0, 0.5, 2600, 1.2},
    {"g", Kind::kStop, 0, 0, 0, 0.12, 0.4, 2100, 1.2},
    {"t", Kind::kStop, 0, 0, 0, 0.0, 0.5, 4800, 1.2},
    {"d", Kind::kStop, 0, 0, 0, 0.12, 0.4, 3800, 1.2},
    {"p", Kind::kStop, 0, 0, 0, 0.0, 0.45, 1300, 1.0},
    {"b", Kind::kStop, 0, 0, 0, 0.12, 0.35, 1000, 1.0},
    {"j", Kind::kStop, 0, 0, 0, 0.15, 0.4, 2800, 2.0},
};

// The match is exact and case-sensitive: "i" and "I" are different vowels. The reference points
// into the static table, so Speak can keep its address. An unknown symbol throws rather than
// leaving a gap in the word.
const PhoneDef& Find(const std::string& sym) {
  for (const PhoneDef& p : kPhones) {
    if (sym == p.sym) return p;
  }
  throw std::runtime_error("unknown phone '" + sym + "'");
}

bool HasFormants(const PhoneDef& p) { return p.f1 > 0; }

// One phone resolved to samples, covering begin up to but not including end. A burstFrom of -1
// means the noise runs for the whole phone.
struct Target {
  int begin = 0, end = 0;
  double f[3] = {500, 1500, 2500};
  double voiced = 0, asp = 0, fric = 0, fricHz = 4000, fricQ = 1, pitch = 0;
  int burstFrom = -1;  // stops: the noise burst starts here
};

}  // namespace

Buffer Speak(const Speaker& who, const std::vector<Phone>& phrase, uint32_t seed) {
  const int lead = Samples(0.02);
  std::vector<Target> targets;
  int pos = lead;
  for (size_t i = 0; i < phrase.size(); ++i) {
    const PhoneDef& d = Find(phrase[i].sym);
    Target t;
    t.begin = pos;
    // Each phone starts where the last one ended, so rounding leaves no gaps or overlaps. At 44100
    // Hz, 80 ms becomes 3528 samples.
    t.end = pos + Samples(phrase[i].ms / 1000.0);
    pos = t.end;
    t.pitch = phrase[i].semitones;
    // Consonants without their own formants borrow the nearest vowel-like neighbour's,
    // looking ahead first (the mouth is already shaping the next vowel).
    const PhoneDef* shape = HasFormants(d) ? &d : nullptr;
    // In "thanks", "th" takes its shape from the following "ae".
    for (size_t j = i + 1; !shape && j < phrase.size(); ++j) {
      if (HasFormants(Find(phrase[j].sym))) shape = &Find(phrase[j].sym);
    }
    // The decrement sits in the condition so the unsigned index can visit 0 and then stop. In
    // "thanks", the final "s" has nothing after it, steps back over "k" and takes the shape of
    // "ng".
    for (size_t j = i; !shape && j-- > 0;) {
      if (HasFormants(Find(phrase[j].sym))) shape = &Find(phrase[j].sym);
    }
    // If no phone in the phrase has formants, the neutral 500/1500/2500 defaults stay.
    if (shape) {
      t.f[0] = shape->f1;
      t.f[1] = shape->f2;
      t.f[2] = shape->f3;
    }
    for (double& f : t.f) f *= who.formantScale;
    t.voiced = d.voiced * phrase[i].amp;
    t.fric = d.fric * phrase[i].amp;
    // Noise colour follows tract size less strongly than the formants do: a scale of 1.25 moves
    // "s" from 6200 Hz to about 6930 Hz, not 7750.
    t.fricHz = d.fricHz * std::sqrt(who.formantScale);
    t.fricQ = d.fricQ;
    if (d.kind == Kind::kAspirate) t.asp = 0.5 * phrase[i].amp;
    if (d.kind == Kind::kStop) {
      // The burst fills the last 18 ms and the time before it is the closure: a 45 ms "k" holds
      // for 27 ms, then bursts. A stop shorter than 18 ms is all burst.
      t.burstFrom = std::max(t.begin, t.end - Samples(0.018));
    }
    targets.push_back(t);
  }
  // The extra 60 ms lets the levels and filters die away after the last phone instead of being cut
  // off.
  const int total = pos + Samples(0.06);
  Buffer out(total, 0.0f);
  Rng rng(seed);

  // Smoothed control values, one-pole glides toward the current phone's targets.
  const double kF = 1.0 - std::exp(-1.0 / (0.018 * kSampleRate));
  // Each coefficient covers about 63% of the remaining distance in its time constant: 7 ms for
  // loudness, 3 ms for noise, 40 ms for pitch. Noise is the fastest because an 18 ms burst has to
  // reach its level before the stop ends.
  const double kAmp = 1.0 - std::exp(-1.0 / (0.007 * kSampleRate));
  const double kFric = 1.0 - std::exp(-1.0 / (0.003 * kSampleRate));
  const double kPitch = 1.0 - std::exp(-1.0 / (0.04 * kSampleRate));
  // Formants and pitch start on the first phone's targets, so the word doesn't open with a slide
  // from neutral; the levels start at 0 and fade in.
  double f[3] = {targets.empty() ? 500 : targets[0].f[0], targets.empty() ? 1500 : targets[0].f[1],
                 targets.empty() ? 2500 : targets[0].f[2]};
  double voiced = 0, asp = 0, fric = 0, fricHz = 4000, fricQ = 1.0,
         pitch = targets.empty() ? 0 : targets[0].pitch;
  double phase = 0, jitter = 0;
  Biquad form[3], fricA, fricB;
  const double bw[3] = {90, 120, 180};
  const double weight[3] = {1.0, 0.75 * who.brightness, 0.45 * who.brightness};
  size_t cur = 0;
  for (int n = 0; n < total; ++n) {
    while (cur + 1 < targets.size() && n >= targets[cur].end) ++cur;
    // In the lead-in and the tail there is no target: levels fall to 0 while formants and pitch
    // hold their last values.
    const Target* t = targets.empty() || n < lead || n >= pos ? nullptr : &targets[cur];
    double tv = t ? t->voiced : 0, ta = t ? t->asp : 0;
    double tf = 0;
    if (t) {
      tf = t->burstFrom >= 0 ? (n >= t->burstFrom ? t->fric : 0.0) : t->fric;
      for (int k = 0; k < 3; ++k) f[k] += (t->f[k] - f[k]) * kF;
      pitch += (t->pitch - pitch) * kPitch;
      if (t->fric > 0) fricHz = t->fricHz;  // keep the last noise colour while it fades out
    }
    voiced += (tv - voiced) * kAmp;
    asp += (ta - asp) * kAmp;
    fric += (tf - fric) * kFric;
    // Filters are retuned every 8 samples to save work, and keep their history so the sound stays
    // continuous. Sample 0 qualifies, so they are set before first use. Dividing by bw fixes each
    // formant's width in hertz: 730 Hz over 90 gives a Q of about 8.1.
    if (n % 8 == 0) {
      for (int k = 0; k < 3; ++k) form[k].SetBandPass(f[k], f[k] / bw[k]);
      if (t && t->fric > 0) fricQ = t->fricQ;
      fricA.SetBandPass(fricHz, fricQ);
      fricB.SetBandPass(fricHz, fricQ);
    }
    double time = static_cast<double>(n) / kSampleRate;
    // Each sample draws twice from the generator, here and for the noise; adding or reordering
    // draws changes the output for every seed.
    jitter += (rng.Bipolar() * 0.5 - jitter) * 0.002;  // slow random drift of the pitch
    // Semitones and cents both become frequency ratios: a pitch of 6 lifts 118 Hz to about 167 Hz
    // before vibrato and drift.
    double f0 = who.pitchHz * std::pow(2.0, pitch / 12.0) *
                std::pow(2.0, (who.vibratoCents * std::sin(kTwoPi * 5.3 * time) + 30.0 * jitter) / 1200.0);
    // Accumulating phase keeps the waveform continuous while f0 moves; computing it from time
    // times f0 would jump.
    phase += f0 / kSampleRate;
    double noise = rng.Bipolar();
    // Breath scales with voicing, so it vanishes with the voice. Aspiration passes through the
    // same formants, which makes "h" a whispered form of its neighbouring vowel.
    double excitation = VoiceSourceTable().At(phase) * voiced + noise * (who.breath * voiced + asp);
    double v = 0;
    for (int k = 0; k < 3; ++k) v += weight[k] * form[k].Process(static_cast<float>(excitation));
    // Two identical band-passes in series give steeper skirts, and this path bypasses the
    // formants.
    v += fricB.Process(fricA.Process(static_cast<float>(noise))) * fric * 0.9;
    out[n] = static_cast<float>(v);
  }
  return out;
}

// Variants outside 0..6 are clamped, so 9 gives voice 6: 96 Hz, scale 0.93, 16 cents of vibrato,
// brightness 1.14. The returned values must follow the field order of Speaker.
Speaker MaleSpeaker(int v) {
  static const double pitch[7] = {118, 102, 132, 110, 125, 140, 96};
  static const double scale[7] = {1.0, 0.95, 1.04, 0.98, 1.02, 1.06, 0.93};
  static const double breath[7] = {0.06, 0.10, 0.05, 0.12, 0.08, 0.07, 0.11};
  v = std::clamp(v, 0, 6);
  return {pitch[v], scale[v], breath[v], 10.0 + v, 0.9 + 0.04 * v};
}

Speaker FemaleSpeaker(int v) {
  static const double pitch[7] = {215, 238, 200, 252, 226, 190, 266};
  static const double scale[7] = {1.16, 1.2, 1.13, 1.22, 1.17, 1.12, 1.24};
  static const double breath[7] = {0.10, 0.14, 0.09, 0.16, 0.12, 0.11, 0.15};
  v = std::clamp(v, 0, 6);
  return {pitch[v], scale[v], breath[v], 14.0 + v, 1.0 + 0.03 * v};
}

// Pitch and formant scale both lie above those of every customer voice.
Speaker JasmineSpeaker() { return {275, 1.25, 0.12, 18.0, 1.1}; }

// Rows give symbol, milliseconds and semitones, with amp left at 1. A vowel listed twice bends its
// pitch, as "O" at 6 then 3 does in "awesome". Words match exactly, and an unlisted one throws.
std::vector<Phone> PraisePhrase(const std::string& w) {
  if (w == "amazing")
    return {{"@", 60, 0}, {"m", 50, 1}, {"e", 120, 6},  {"i", 60, 5},
            {"z", 70, 3}, {"I", 80, 1}, {"ng", 110, -2}};
  if (w == "awesome") return {{"O", 130, 6}, {"O", 110, 3}, {"s", 90, 1}, {"@", 70, -1}, {"m", 140, -3}};
  if (w == "excellent")
    return {{"e", 120, 6}, {"k", 45, 4},  {"s", 80, 3},  {"@", 60, 1},
            {"l", 50, 0},  {"@", 60, -1}, {"n", 60, -2}, {"t", 45, -2}};
  if (w == "fabulous")
    return {{"f", 70, 5}, {"ae", 140, 7}, {"b", 40, 4},  {"y", 40, 3},
            {"u", 60, 2}, {"l", 40, 0},   {"@", 60, -1}, {"s", 110, -2}};
  if (w == "goodjob")
    return {{"g", 40, 2},  {"U", 100, 2}, {"d", 45, 2}, {"j", 60, 5},
            {"O", 110, 7}, {"O", 90, 3},  {"b", 60, 0}};
  if (w == "great") return {{"g", 40, 3}, {"r", 60, 4}, {"e", 150, 8}, {"i", 90, 3}, {"t", 55, 1}};
  if (w == "lovely") return {{"l", 60, 3}, {"^", 140, 6}, {"v", 60, 3}, {"l", 50, 1}, {"i", 170, -1}};
  if (w == "nice") return {{"n", 70, 2}, {"a", 130, 6}, {"i", 70, 2}, {"s", 140, 0}};
  if (w == "seeyou") return {{"s", 100, 4}, {"i", 150, 5}, {"y", 50, 4}, {"u", 120, 7}, {"u", 110, 1}};
  if (w == "thanks") return {{"th", 70, 5}, {"ae", 170, 6}, {"ng", 80, 2}, {"k", 45, 1}, {"s", 120, 0}};
  if (w == "thebest")
    return {{"dh", 40, 0}, {"@", 60, 0}, {"b", 40, 2}, {"e", 160, 7}, {"s", 100, 3}, {"t", 45, 1}};
  if (w == "wow") return {{"w", 90, 1}, {"a", 110, 8}, {"a", 60, 6}, {"U", 90, 2}, {"u", 110, -1}};
  throw std::runtime_error("no phrase for '" + w + "'");
}

// Variants repeat every five. In case 2 the quiet middle "m" dips the loudness to separate two
// hums.
std::vector<Phone> HmPhrase(int v) {
  switch (v % 5) {
    case 0:
      return {{"m", 100, 0}, {"m", 160, 5}};
    case 1:
      return {{"^", 60, 2}, {"m", 90, 2}, {"h", 50, 1}, {"m", 170, -1}};
    case 2:
      return {{"m", 90, 3}, {"m", 60, 1, 0.35}, {"m", 150, 6}};
    case 3:
      return {{"h", 50, 1}, {"^", 80, 1}, {"m", 180, 4}};
    default:
      return {{"m", 120, 2}, {"m", 120, 3}, {"m", 110, -1}};
  }
}

// Each "h" and vowel pair is one laugh, lower than the one before, and the last vowel is held
// longer. Variant 5 gives four laughs on "i" at 7.7, 6.1, 4.5 and 2.9 semitones, each with a 50 ms
// "h".
std::vector<Phone> GigglePhrase(int v) {
  const int count = 2 + v % 3;
  const char* vowel = v % 2 ? "i" : "I";
  std::vector<Phone> p;
  for (int i = 0; i < count; ++i) {
    double top = 8.0 - 1.6 * i - 0.3 * (v % 4);
    p.push_back({"h", 40.0 + 5 * (v % 3), top, 0.9});
    p.push_back({vowel, i + 1 == count ? 110.0 : 65.0, top, 1.0});
  }
  return p;
}

std::vector<Phone> OughPhrase(int v) {
  const char* open = v % 2 ? "a" : "O";
  return {{"h", 40, 3}, {open, 100.0 + 10 * (v % 3), 4}, {"o", 110, 0}, {"U", 180, -5, 0.8}};
}

std::vector<Phone> SatisfiedAhPhrase() { return {{"h", 60, 2}, {"a", 120, 3}, {"a", 260, -3, 0.8}}; }

std::vector<Phone> OkayPhrase(int v) {
  double end = v % 2 ? 5 : 1;  // odd variants end on a lift, even ones settle
  return {{"o", 90, 1}, {"U", 40, 1}, {"k", 55, 2}, {"e", 130, 5}, {"i", 100, end}};
}

// Variant 2 peaks at 6 semitones, eases to 4 on the repeated vowel and ends at 0.
std::vector<Phone> YesPhrase(int v) {
  double peak = 4.0 + v % 3;
  return {{"y", 50, 2}, {"e", 150, peak}, {"e", 60, peak - 2}, {"s", 130, 0}};
}

}  // namespace artgen::sound
