/*
 * Synthesises the game's one-shot effects and spoken reactions from code, with no recorded
 * samples. The table pairs each id with a closure, and no sound is made until that closure is
 * called. A recipe mixes tones, noise and notes into an empty buffer at times given in seconds,
 * then room and a working peak are applied, and last the loudness of the id's category. The id
 * also seeds the random source, so renaming an effect changes its random details as well as its
 * file name.
 */
#include "SoundTable.h"

#include <array>

#include "Fx.h"
#include "FxKit.h"
#include "SoundLevels.h"
#include "Voice.h"

namespace artgen::sound {

namespace {

// --- recipes that need more than a line or two --------------------------------------------

Buffer Water(uint32_t seed, double dur, int bubbles, double lowHz, double highHz) {
  // A low-passed noise bed with a 13 Hz flutter carries the stream, and bubbles are scattered over
  // it. Bubble starts are drawn between 0.02 and dur - 0.1, so dur has to be above 0.12 s for that
  // range to run forwards.
  Rng rng(seed);
  Buffer b;
  NoiseShape n;
  n.dur = dur;
  n.attack = 0.06;
  n.release = 0.25;
  n.hz = 1100;
  n.filter = NoiseFilter::kLow;
  n.tremoloHz = 13;
  n.tremoloDepth = 0.6;
  n.gain = 0.25f;
  AddNoise(b, 0, n, rng);
  for (int i = 0; i < bubbles; ++i) {
    Bubble(b, rng.Range(0.02, dur - 0.1), rng.Range(lowHz, highHz), static_cast<float>(rng.Range(0.3, 0.7)));
  }
  return b;
}

// A spoken phrase, finished at a working peak; the voice category's level is set last
// (EffectTable), like every effect's.
Buffer Voice(const Speaker& who, const std::vector<Phone>& phrase, const std::string& id,
             float level = 0.65f) {
  // Seeding from the id gives each phrase its own variation, even when one speaker says several.
  Buffer b = Speak(who, phrase, HashName(id.c_str()));
  FinishEffect(b, level);
  return b;
}

// Three sounds in a row: a rising slurp from 0, a falling gulp at 0.36 s, and a spoken sigh laid
// in from 0.5 s. Unlike the Fx recipes it adds no room.
Buffer Drink(const Speaker& who, const std::string& id) {
  Rng rng(HashName(id.c_str()));
  Buffer b;
  NoiseShape slurp;
  slurp.dur = 0.32;
  slurp.attack = 0.05;
  slurp.release = 0.08;
  slurp.hz = 900;
  slurp.endHz = 2600;
  slurp.q = 3.0;
  slurp.tremoloHz = 24;
  slurp.tremoloDepth = 0.7;
  slurp.gain = 0.5f;
  AddNoise(b, 0, slurp, rng);
  Glide(b, 0.36, 320, 170, 0.09, 0.03, 0.7f);  // the gulp
  // The + 1 gives the speech a different seed from the slurp noise, which uses the plain hash.
  Buffer ah = Speak(who, SatisfiedAhPhrase(), HashName(id.c_str()) + 1);
  // The parts are scaled separately before mixing, which fixes their balance: the sigh peaks at
  // 0.8 against 0.55 for the slurp and gulp, however loud each came out.
  Normalise(ah, 0.8f);
  Normalise(b, 0.55f);
  const size_t at = Samples(0.5);
  // 0.5 s is sample 22050. The buffer is grown with silence when the sigh runs past its end,
  // because the loop below writes by index and does not extend it.
  if (b.size() < at + ah.size()) b.resize(at + ah.size(), 0.0f);
  for (size_t i = 0; i < ah.size(); ++i) b[at + i] += ah[i];
  // Where the sigh overlaps the gulp's tail the sum can rise above either peak, so finishing has
  // to follow the mix.
  FinishEffect(b, 0.65f);
  return b;
}

using Recipe = std::function<void(Buffer&, Rng&)>;

// An effect from a recipe: `level` is the peak the recipe finishes at; the loudness the
// game hears is set after it, by the effect's category (EffectTable).
EffectEntry Fx(std::string id, float level, double room, Recipe recipe) {
  // Everything is captured by value because the closure outlives these parameters. Each call makes
  // a fresh Rng and Buffer, so a second render starts from the same state as the first. Room goes
  // in before finishing, so the peak is set on the sound with its reverberation; a room of 0
  // leaves it dry.
  return {id, [id, level, room, recipe] {
            Rng rng(HashName(id.c_str()));
            Buffer b;
            recipe(b, rng);
            if (room > 0) AddRoom(b, room);
            FinishEffect(b, level);
            return b;
          }};
}

// Run plays its notes through a callable taking buffer, time, note and gain. These wrappers fix
// that shape, leaving the optional last argument that Bell and Marimba accept at its default.
auto kBell = [](Buffer& b, double t, double n, float g) { Bell(b, t, n, g); };
auto kMarimba = [](Buffer& b, double t, double n, float g) { Marimba(b, t, n, g); };
auto kHarp = [](Buffer& b, double t, double n, float g) { Harp(b, t, n, g); };

// The order of the push_back calls is the order of the table, and so of the rows measured from it.
// Entries built with Fx get their seed, room and finish there; those pushed as a bare pair must do
// that work in their own closure.
std::vector<EffectEntry> BuildTable() {
  std::vector<EffectEntry> t;

  // Widgets and windows: short, soft, high — they sound dozens of times a minute.
  t.push_back(Fx("buttonhighlight", 0.4f, 0, [](Buffer& b, Rng&) {
    Glide(b, 0, 1500, 2000, 0.07, 0.022, 1.0f, {{1, 1, 1}, {2, 0.15, 0.5}});
  }));
  t.push_back(Fx("buttonclick", 0.6f, 0.1, [](Buffer& b, Rng& r) {
    AddClick(b, 0, 3500, 0.6f, r);
    Glide(b, 0.002, 720, 430, 0.1, 0.03, 1.0f, {{1, 1, 1}, {2, 0.3, 0.5}});
  }));
  t.push_back(Fx("click", 0.45f, 0, [](Buffer& b, Rng& r) {
    AddClick(b, 0, 6000, 0.8f, r);
    Glide(b, 0.001, 2600, 2400, 0.035, 0.008, 0.6f);
  }));
  t.push_back(Fx("popupappear", 0.55f, 0.15, [](Buffer& b, Rng& r) {
    // The window opens on a rising sweep and tone; popupdisappear mirrors it with falling ones.
    Swish(b, 0, 600, 3500, 0.3, 0.6f, r, 1.5);
    Glide(b, 0.1, 480, 1100, 0.22, 0.1, 0.5f, {{1, 1, 1}, {2, 0.2, 0.6}});
  }));
  t.push_back(Fx("popupdisappear", 0.5f, 0.15, [](Buffer& b, Rng& r) {
    Swish(b, 0, 3200, 500, 0.28, 0.6f, r, 1.5);
    Glide(b, 0.02, 950, 380, 0.2, 0.07, 0.5f, {{1, 1, 1}, {2, 0.2, 0.6}});
  }));

  // Floor and customers.
  t.push_back(Fx("spotclicked", 0.6f, 0.1, [](Buffer& b, Rng& r) { Wood(b, 0, 820, 1.0f, r); }));
  t.push_back(Fx("junkclean", 0.6f, 0.1, [](Buffer& b, Rng& r) {
    Swish(b, 0, 2500, 5000, 0.18, 0.8f, r, 0.8);
    Swish(b, 0.19, 5000, 2600, 0.2, 0.8f, r, 0.8);
    AddSparkles(b, 0.36, 0.15, 3, 3000, 6000, 0.25f, r);
  }));
  t.push_back(Fx("proc-vase", 0.6f, 0.15, [](Buffer& b, Rng& r) {
    Bell(b, 0, 91, 0.35f, 0.08);  // the vase set down on the counter
    // The water's seed is drawn from this effect's own stream, cut to the 32 bits that Water
    // takes.
    Buffer w = Water(r.Next() & 0xffffffff, 0.9, 12, 300, 900);
    // The water starts 0.08 s (3528 samples) in, just after the vase lands. The bell may be
    // shorter than that, so the buffer is lengthened before the indexed mix.
    if (b.size() < w.size() + Samples(0.08)) b.resize(w.size() + Samples(0.08), 0.0f);
    for (size_t i = 0; i < w.size(); ++i) b[i + Samples(0.08)] += w[i];
  }));
  t.push_back(Fx("proc-flower", 0.6f, 0.1, [](Buffer& b, Rng& r) {
    Snip(b, 0, 1.0f, r);
    Snip(b, 0.22, 0.9f, r);
    NoiseShape leaf;
    leaf.dur = 0.35;
    leaf.attack = 0.05;
    leaf.release = 0.15;
    leaf.hz = 3000;
    leaf.q = 0.7;
    leaf.tremoloHz = 30;
    leaf.tremoloDepth = 0.6;
    leaf.gain = 0.35f;
    // The rustle waits until 0.38 s so that both snips, at 0 and 0.22 s, are heard first.
    AddNoise(b, 0.38, leaf, r);
  }));
  t.push_back(Fx("proc-accessories", 0.6f, 0.15, [](Buffer& b, Rng& r) {
    for (int i = 0; i < 14; ++i) {  // paper and ribbon crinkle
      NoiseShape c;
      c.dur = 0.03;
      c.decay = 0.008;
      // Pitch, gain and start are drawn anew for each burst, so the crinkle has no rhythm. The
      // latest burst ends by 0.53 s, ahead of the first bell at 0.55.
      c.hz = r.Range(2000, 6500);
      c.q = 1.5;
      c.gain = static_cast<float>(r.Range(0.3, 0.8));
      AddNoise(b, r.Range(0, 0.5), c, r);
    }
    Bell(b, 0.55, 100, 0.3f, 0.15);
    Bell(b, 0.62, 104, 0.25f, 0.15);
  }));
  t.push_back(Fx("customercoming", 0.7f, 0.2, [](Buffer& b, Rng& r) {
    Bell(b, 0, 88, 0.8f, 0.4);  // the door's two-tone chime
    Bell(b, 0.28, 84, 0.8f, 0.5);
    AddSparkles(b, 0.02, 0.2, 4, 4000, 7000, 0.08f, r);
  }));
  t.push_back(Fx("customerseated", 0.55f, 0.1, [](Buffer& b, Rng& r) {
    Thump(b, 0, 160, 90, 0.05, 0.9f, r);
    Marimba(b, 0.04, 79, 0.35f, 0.12);
  }));
  t.push_back(Fx("bounceback", 0.6f, 0.1, [](Buffer& b, Rng&) {
    ToneShape s;
    s.freq = 520;
    s.endFreq = 210;
    s.dur = 0.42;
    s.decay = 0.16;
    s.vibratoHz = 17;
    // 130 cents is more than a semitone each way, which makes the falling tone wobble like a
    // spring.
    s.vibratoCents = 130;
    s.partials = HarmonicPartials(3, 1.5);
    AddTone(b, 0, s);
  }));
  t.push_back(Fx("souvenir", 0.6f, 0.2, [](Buffer& b, Rng& r) {
    Bell(b, 0, 91, 0.6f, 0.3);
    AddSparkles(b, 0.03, 0.3, 6, 2500, 6500, 0.3f, r);
  }));
  t.push_back(Fx("juicerrefill", 0.6f, 0.15, [](Buffer& b, Rng& r) {
    // Six gurgles climb as the jug fills: the first glides from 190 to 420 Hz at 0.05 s, the last
    // from 315 to 620 Hz at 0.60 s. Each lasts 0.08 s in a 0.11 s step, leaving a short gap
    // between them.
    for (int i = 0; i < 6; ++i) Glide(b, 0.05 + 0.11 * i, 190 + 25 * i, 420 + 40 * i, 0.08, 0.03, 0.8f);
    NoiseShape n;
    n.dur = 0.8;
    n.attack = 0.05;
    n.release = 0.3;
    n.hz = 900;
    n.filter = NoiseFilter::kLow;
    n.tremoloHz = 10;
    n.tremoloDepth = 0.5;
    n.gain = 0.2f;
    AddNoise(b, 0, n, r);
  }));
  t.push_back(Fx("juiceglasscoming", 0.55f, 0.15, [](Buffer& b, Rng&) {
    // Note numbers are doubles, so 98.5 sits halfway between two semitones, and the clinks stay
    // off the musical scale.
    Bell(b, 0, 98.5, 0.8f, 0.12);
    Bell(b, 0.09, 100.5, 0.55f, 0.12);
  }));
  t.push_back(Fx("casheer", 0.8f, 0.2, [](Buffer& b, Rng& r) {
    Thump(b, 0, 130, 60, 0.03, 0.8f, r);  // key and drawer
    Swish(b, 0.04, 900, 400, 0.2, 0.4f, r, 1.2);
    Bell(b, 0.12, 96, 0.7f, 0.35);  // ka-ching
    Bell(b, 0.12, 100, 0.5f, 0.3);
    AddSparkles(b, 0.2, 0.3, 5, 3000, 7000, 0.12f, r);
  }));
  // Maps a variant to a speaker: 0, 1 and 2 give male 2, female 2 and male 4. The test for 3 must
  // come first, since 3 is odd and would otherwise give female 4, the voice of the female praise
  // phrases.
  auto okay = [](int v) {
    return v == 3 ? FemaleSpeaker(6) : v % 2 ? FemaleSpeaker(v + 1) : MaleSpeaker(v + 2);
  };
  for (int v = 0; v < 4; ++v) {
    std::string id = "okay" + std::to_string(v + 1);
    // Ids count from 1 while phrases count from 0. The captures are copies because the closure
    // runs long after v and id are gone.
    t.push_back({id, [v, id, okay] { return Voice(okay(v), OkayPhrase(v), id); }});
  }
  for (int v = 0; v < 3; ++v) {
    std::string id = "yes" + std::to_string(v + 1);
    // The third yes skips to speaker variant 3, so yes3 is spoken by female 6 rather than male 4.
    t.push_back({id, [v, id, okay] { return Voice(okay(v == 2 ? 3 : v), YesPhrase(v), id); }});
  }

  // The customers' own reactions: a numbered voice each (five men, seven women).
  for (int g = 0; g < 2; ++g) {
    const bool female = g == 1;
    const std::string prefix = female ? "custfemale" : "custmale";
    // Per group this yields three reactions for each voice, one drink and twelve praises: 28 male
    // and 34 female entries, 62 in all.
    const int voices = female ? 7 : 5;
    for (int v = 0; v < voices; ++v) {
      const Speaker who = female ? FemaleSpeaker(v) : MaleSpeaker(v);
      const std::string n = prefix + std::to_string(v + 1);
      // n carries the prefix and number, as in custfemale1hm. The full id is spelled twice, once
      // for the table and once as the seed, and the two should stay alike. These reactions finish
      // at 0.55 rather than the default 0.65.
      t.push_back({n + "hm", [who, v, n] { return Voice(who, HmPhrase(v), n + "hm", 0.55f); }});
      t.push_back({n + "hihi", [who, v, n] { return Voice(who, GigglePhrase(v), n + "hihi", 0.55f); }});
      t.push_back({n + "ough", [who, v, n] { return Voice(who, OughPhrase(v), n + "ough", 0.55f); }});
    }
    const Speaker drinker = female ? FemaleSpeaker(1) : MaleSpeaker(0);
    t.push_back({prefix + "drink", [drinker, prefix] { return Drink(drinker, prefix + "drink"); }});
    // Praise phrases at payment.
    for (const char* word : {"amazing", "awesome", "excellent", "fabulous", "goodjob", "great", "lovely",
                             "nice", "seeyou", "thanks", "thebest", "wow"}) {
      const std::string id = prefix + "_" + word;
      const Speaker who = female ? FemaleSpeaker(4) : MaleSpeaker(2);
      // word is captured as a bare pointer, which holds because string literals live for the whole
      // run; a temporary string would not do here.
      t.push_back({id, [who, word, id] { return Voice(who, PraisePhrase(word), id); }});
    }
  }

  // Level clock and results.
  t.push_back(Fx("levelstart", 0.8f, 0.25, [](Buffer& b, Rng& r) {
    Swish(b, 0, 500, 4000, 0.3, 0.3f, r);
    // The four notes start at 0.12 s and come 0.09 s apart, so the last falls at 0.39, where the
    // two bells join it.
    Run(b, 0.12, {72, 76, 79, 84}, 0.09, 0.7f, kMarimba);
    Bell(b, 0.39, 88, 0.5f, 0.4);
    Bell(b, 0.39, 91, 0.35f, 0.4);
  }));
  t.push_back(Fx("clocktimeup", 0.8f, 0.15, [](Buffer& b, Rng& r) {
    // Three ticks, high, low, high, lead into the alarm at 0.75 s.
    for (int i = 0; i < 3; ++i) Wood(b, 0.25 * i, i % 2 ? 1900 : 2300, 0.6f, r);
    // The alarm alternates two notes every 0.045 s, ending at 1.335 s. Only the last stroke gets
    // the extra 0.4, so it rings out while the others stay short.
    for (int i = 0; i < 14; ++i)
      Bell(b, 0.75 + 0.045 * i, i % 2 ? 91 : 93, 0.45f, 0.08 + (i == 13 ? 0.4 : 0));
  }));
  t.push_back(Fx("normalgoal", 0.7f, 0.25, [](Buffer& b, Rng&) {
    Bell(b, 0, 79, 0.7f, 0.35);
    Marimba(b, 0, 79, 0.4f);
    Bell(b, 0.16, 86, 0.7f, 0.45);
    Marimba(b, 0.16, 86, 0.4f);
  }));
  t.push_back(Fx("expertgoal", 0.8f, 0.25, [](Buffer& b, Rng& r) {
    Run(b, 0, {84, 88, 91}, 0.12, 0.7f, kBell);
    Bell(b, 0.36, 96, 0.6f, 0.5);
    AddSparkles(b, 0.4, 0.5, 8, 3000, 8000, 0.2f, r);
  }));
  t.push_back(Fx("levelcomplete", 0.9f, 0.3, [](Buffer& b, Rng& r) {
    // Three short pickup notes 0.15 s apart lead to 0.45 s, where the held top note, the chord
    // under it, the drum and the cymbal all land together. Moving that beat means changing each of
    // those times.
    Brass(b, 0.0, 67, 0.14, 0.9f);
    Brass(b, 0.15, 72, 0.14, 0.9f);
    Brass(b, 0.30, 76, 0.14, 0.9f);
    Brass(b, 0.45, 79, 1.1, 0.7f, 14);
    for (double n : {60.0, 64.0, 67.0}) Brass(b, 0.45, n, 1.1, 0.35f);
    Thump(b, 0.45, 98, 92, 0.18, 0.45f, r);
    NoiseShape cym;
    cym.dur = 1.3;
    cym.decay = 0.45;
    cym.hz = 6500;
    cym.filter = NoiseFilter::kHigh;
    cym.gain = 0.25f;
    AddNoise(b, 0.45, cym, r);
    AddSparkles(b, 0.5, 0.8, 8, 3000, 8000, 0.15f, r);
  }));
  t.push_back(Fx("levelloss", 0.8f, 0.25, [](Buffer& b, Rng&) {
    const double notes[4] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
      FmShape s;
      s.freq = MidiToHz(notes[i]);
      // Derived from s.freq, so the pitch has to be set first. The last note sags to 0.97 of its
      // pitch, about half a semitone; the other three pass 0.
      s.endFreq = i == 3 ? s.freq * 0.97 : 0;
      s.index = 2.2;
      s.endIndex = 0.9;
      s.indexTau = 0.12;
      s.dur = i == 3 ? 0.9 : 0.3;
      s.attack = 0.03;
      s.release = 0.08;
      s.vibratoHz = 5;
      s.vibratoCents = i == 3 ? 35 : 0;
      s.gain = 0.7f;
      AddFm(b, 0.33 * i, s);
      // Doubles each note two octaves lower (24 semitones) to give the fall some weight.
      Marimba(b, 0.33 * i, notes[i] - 24, 0.4f, 0.3);
    }
  }));
  t.push_back({"jasminehihi", [] { return Voice(JasmineSpeaker(), GigglePhrase(2), "jasminehihi"); }});
  t.push_back({"jasmineough", [] { return Voice(JasmineSpeaker(), OughPhrase(0), "jasmineough"); }});
  t.push_back(Fx("stararrive", 0.5f, 0.15, [](Buffer& b, Rng& r) {
    Bell(b, 0, 100, 0.7f, 0.1);
    AddSparkles(b, 0.02, 0.1, 2, 5000, 8000, 0.3f, r);
  }));
  t.push_back(Fx("scorecount", 0.35f, 0, [](Buffer& b, Rng& r) {
    ToneShape s;  // a coin tick short enough to repeat every other frame
    s.freq = 3000;
    s.dur = 0.045;
    s.attack = 0.0005;
    s.decay = 0.012;
    s.release = 0.008;
    s.partials = BellPartials(0.8);
    AddTone(b, 0, s);
    AddClick(b, 0, 7000, 0.3f, r);
  }));

  // Bouquets and mini-games.
  t.push_back(Fx("correctchoice", 0.7f, 0.2, [](Buffer& b, Rng& r) {
    Run(b, 0, {84, 88}, 0.08, 0.7f, kBell);
    Marimba(b, 0.08, 88, 0.3f);
    AddSparkles(b, 0.1, 0.2, 3, 4000, 8000, 0.12f, r);
  }));
  t.push_back(Fx("wrongchoice", 0.55f, 0.1, [](Buffer& b, Rng&) {
    // Two buzzes 0.18 s apart, each 0.14 s long, leave 0.04 s of silence between them. The 7 Hz
    // between the tones grows with the harmonic, 21 Hz at the third and 77 Hz at the eleventh, and
    // that beating is the roughness.
    for (int i = 0; i < 2; ++i) {
      for (double hz : {140.0, 147.0}) {
        ToneShape s;  // two detuned odd-harmonic tones: a rough, unmistakable buzz
        s.freq = hz;
        s.dur = 0.14;
        s.attack = 0.004;
        s.decay = 0.5;
        s.release = 0.02;
        s.partials = {{1, 1, 1}, {3, 0.45, 1}, {5, 0.28, 1}, {7, 0.18, 1}, {9, 0.12, 1}, {11, 0.08, 1}};
        s.gain = 0.5f;
        AddTone(b, 0.18 * i, s);
      }
    }
  }));
  t.push_back(Fx("flowercut", 0.6f, 0.1, [](Buffer& b, Rng& r) {
    Snip(b, 0, 1.0f, r);
    Swish(b, 0.04, 3500, 2000, 0.14, 0.2f, r, 0.7);
  }));
  t.push_back(Fx("minigameperfect", 0.8f, 0.3, [](Buffer& b, Rng& r) {
    Run(b, 0, {84, 88, 91, 96, 100}, 0.06, 0.6f, kBell);
    // Shares the bells' 0.06 s step an octave below them, so the two runs stay in unison until the
    // fifth bell at 0.24 s, which sounds alone before the sparkles.
    Run(b, 0, {72, 76, 79, 84}, 0.06, 0.4f, kMarimba);
    AddSparkles(b, 0.25, 0.7, 10, 3500, 9000, 0.2f, r);
  }));
  t.push_back(Fx("bigheartstamped", 0.8f, 0.2, [](Buffer& b, Rng& r) {
    Thump(b, 0, 110, 55, 0.08, 1.0f, r);
    Marimba(b, 0.04, 72, 0.4f, 0.3);
    Bell(b, 0.05, 79, 0.35f, 0.35);
    Bell(b, 0.05, 84, 0.3f, 0.35);
  }));
  t.push_back(Fx("newfeature", 0.7f, 0.3, [](Buffer& b, Rng& r) {
    // Ten notes 0.04 s apart, close enough to blur into a sweep; the last starts at 0.36 s and the
    // bell answers at 0.42.
    Run(b, 0, {72, 74, 76, 79, 81, 84, 86, 88, 91, 93}, 0.04, 0.5f, kHarp);
    Bell(b, 0.42, 96, 0.4f, 0.45);
    AddSparkles(b, 0.4, 0.5, 6, 4000, 9000, 0.12f, r);
  }));
  t.push_back(Fx("shopfinished", 0.8f, 0.3, [](Buffer& b, Rng& r) {
    for (double n : {67.0, 71.0, 74.0}) Brass(b, 0, n, 0.13, 0.45f);
    for (double n : {72.0, 76.0, 79.0}) Brass(b, 0.16, n, 0.7, 0.45f, 10);
    Bell(b, 0.16, 96, 0.35f, 0.4);
    AddSparkles(b, 0.2, 0.4, 5, 3000, 8000, 0.12f, r);
  }));

  // Boosts and shop.
  t.push_back(Fx("butterflycage", 0.6f, 0.25, [](Buffer& b, Rng& r) {
    NoiseShape wings;
    wings.dur = 0.9;
    wings.attack = 0.2;
    wings.release = 0.3;
    wings.hz = 1800;
    wings.q = 1.2;
    // A deep 22 Hz tremolo chops the steady noise into wingbeats.
    wings.tremoloHz = 22;
    wings.tremoloDepth = 0.9;
    wings.gain = 0.6f;
    AddNoise(b, 0, wings, r);
    Run(b, 0.1, {96, 93, 91, 88, 86, 84}, 0.07, 0.3f, kHarp);
  }));
  t.push_back(Fx("fragrancespray", 0.6f, 0.15, [](Buffer& b, Rng& r) {
    // A short puff, then a longer one at 0.32 s; the first is over by 0.25, so they are heard as
    // two presses.
    for (int i = 0; i < 2; ++i) {
      NoiseShape s;
      s.dur = i ? 0.4 : 0.25;
      s.attack = 0.01;
      s.decay = i ? 0.2 : 0.12;
      s.release = 0.08;
      s.hz = 3500;
      s.q = 0.7;
      s.filter = NoiseFilter::kHigh;
      AddNoise(b, 0.32 * i, s, r);
    }
    AddSparkles(b, 0.5, 0.3, 3, 4000, 8000, 0.1f, r);
  }));
  t.push_back({"jazzradio", [] {
                 // This entry does not go through Fx, so it seeds itself; the string repeats the
                 // id to follow the same rule.
                 Rng r(HashName("jazzradio"));
                 Buffer b;
                 AddClick(b, 0, 4000, 0.8f, r);  // the switch, then the dial sweeping onto a station
                 Glide(b, 0.02, 2200, 700, 0.18, 0.5, 0.15f);
                 Swish(b, 0.02, 3000, 1000, 0.2, 0.3f, r, 0.8);
                 const double chords[3][4] = {{62, 65, 69, 72}, {55, 59, 62, 65}, {60, 64, 67, 71}};
                 // One bass note per quarter second against one chord per half second, so the
                 // first, third and fifth notes land with the three chords.
                 const double bass[5] = {38, 45, 43, 47, 36};
                 for (int c = 0; c < 3; ++c) {
                   double at = 0.25 + 0.5 * c;
                   for (double n : chords[c])
                     EPiano(b, at + 0.01 * (n - 55) / 4, n, c == 2 ? 1.1 : 0.45, 0.22f);
                 }
                 for (int i = 0; i < 5; ++i) {
                   double at = 0.25 + 0.25 * i + (i % 2 ? 0.04 : 0);  // a little swing
                   Marimba(b, at, bass[i], 0.6f, 0.18);
                 }
                 for (int i = 0; i < 8; ++i) {
                   NoiseShape brush;
                   brush.dur = 0.12;
                   brush.attack = 0.01;
                   brush.decay = 0.05;
                   brush.hz = 6000;
                   brush.filter = NoiseFilter::kHigh;
                   brush.gain = i % 2 ? 0.06f : 0.1f;
                   // The same timing formula as the bass, so the brushes swing with it: 0.25,
                   // 0.54, 0.75, 1.04 s and so on. Change both together.
                   AddNoise(b, 0.25 + 0.25 * i + (i % 2 ? 0.04 : 0), brush, r);
                 }
                 // Through a small speaker: no deep bass, no air.
                 Biquad hp, lp;
                 // One pair of filters runs over the whole mix in order, because each keeps its
                 // past samples. The room is added afterwards, so the radio sounds small but the
                 // space around it does not.
                 hp.SetHighPass(220, 0.7);
                 lp.SetLowPass(3800, 0.8);
                 for (float& x : b) x = lp.Process(hp.Process(x));
                 AddRoom(b, 0.15);
                 FinishEffect(b, 0.75f);
                 return b;
               }});

  // City map and boutiques.
  t.push_back(Fx("balloonappear", 0.55f, 0.15, [](Buffer& b, Rng& r) {
    AddClick(b, 0, 2500, 0.5f, r);
    Glide(b, 0.005, 400, 1200, 0.18, 0.08, 1.0f, {{1, 1, 1}, {2, 0.2, 0.6}});
  }));
  t.push_back(Fx("businessopen", 0.7f, 0.25, [](Buffer& b, Rng& r) {
    Bell(b, 0, 79, 0.6f, 0.3);
    Bell(b, 0.14, 84, 0.7f, 0.45);
    AddSparkles(b, 0.2, 0.3, 4, 4000, 8000, 0.12f, r);
  }));
  t.push_back(Fx("businessclose", 0.65f, 0.25, [](Buffer& b, Rng&) {
    Run(b, 0, {84, 79, 72}, 0.15, 0.6f, kMarimba);
    Bell(b, 0.3, 72, 0.3f, 0.4);
  }));
  t.push_back(Fx("saleoccurs", 0.6f, 0.15, [](Buffer& b, Rng&) {
    Bell(b, 0, 101, 0.7f, 0.15);
    Bell(b, 0.0, 104.5, 0.4f, 0.12);
    // A coin settling: the bounces fall at 0.12, 0.195 and 0.24 s with gains of 0.35, 0.175 and
    // 0.117. The squared term shortens each gap, and from i = 4 on it would move the times
    // backwards, so the loop cannot simply be lengthened.
    for (int i = 0; i < 3; ++i) Bell(b, 0.12 + 0.09 * i - 0.015 * i * i, 101 + i, 0.35f / (i + 1), 0.05);
  }));
  t.push_back(Fx("shopbuilding", 0.7f, 0.2, [](Buffer& b, Rng& r) {
    for (int i = 0; i < 3; ++i) {
      // Each hammer blow is a little lower than the one before, 330, 310 and 290 Hz, with a thump
      // at the same moment for body.
      Wood(b, 0.28 * i, 330 - 20 * i, 0.9f, r);
      Thump(b, 0.28 * i, 150, 100, 0.03, 0.5f, r);
    }
    for (int i = 0; i < 6; ++i) AddClick(b, 0.9 + 0.035 * i, 3000, 0.4f, r);  // a ratchet turn
  }));
  t.push_back(Fx("newcountry", 0.6f, 0.1, [](Buffer& b, Rng& r) {
    AddClick(b, 0, 3000, 0.5f, r);
    Glide(b, 0.002, 650, 180, 0.14, 0.05, 1.0f, {{1, 1, 1}, {2, 0.15, 0.5}});
  }));
  t.push_back(Fx("fireworks", 0.8f, 0.3, [](Buffer& b, Rng& r) {
    ToneShape whistle;
    whistle.freq = 800;
    whistle.endFreq = 2400;
    whistle.dur = 0.6;
    whistle.attack = 0.05;
    whistle.vibratoHz = 9;
    whistle.vibratoCents = 25;
    whistle.gain = 0.25f;
    AddTone(b, 0, whistle);
    Swish(b, 0, 800, 3000, 0.6, 0.25f, r);
    // The whistle and its swish end at 0.6 s, and the burst comes 0.05 s later, so a brief hush
    // sets it off. The crackle then scatters 40 clicks between 0.75 and 1.55 s.
    Thump(b, 0.65, 80, 45, 0.18, 0.9f, r);
    NoiseShape boom;
    boom.dur = 0.6;
    boom.decay = 0.2;
    boom.hz = 1200;
    boom.filter = NoiseFilter::kLow;
    boom.gain = 0.7f;
    AddNoise(b, 0.65, boom, r);
    for (int i = 0; i < 40; ++i) AddClick(b, 0.75 + r.Range(0, 0.8), r.Range(3000, 9000), 0.4f, r);
  }));

  // Story: soft music-box and harp cues that colour the comic's strips and balloons.
  t.push_back(Fx("story1", 0.65f, 0.35, [](Buffer& b, Rng&) {
    Run(b, 0, {84, 88, 91, 88, 96}, 0.28, 0.6f, kBell);
  }));
  t.push_back(Fx("story2", 0.65f, 0.35, [](Buffer& b, Rng&) {
    Run(b, 0, {69, 72, 76, 81}, 0.12, 0.5f, kHarp);
    Run(b, 0.6, {88, 84}, 0.4, 0.4f, kBell);
  }));
  t.push_back(Fx("story3", 0.65f, 0.35, [](Buffer& b, Rng&) {
    Run(b, 0, {89, 93, 96, 93, 91}, 0.25, 0.55f, kBell);
  }));
  t.push_back(Fx("story4", 0.6f, 0.35, [](Buffer& b, Rng&) {
    // Four tones share one slow envelope, 0.6 s in and 0.6 s out, so the chord swells as a single
    // sound; the bell enters at 0.5 s while it is still rising.
    for (double n : {55.0, 62.0, 67.0, 71.0}) {
      ToneShape s;  // a soft string-like swell
      s.freq = MidiToHz(n);
      s.dur = 1.8;
      s.attack = 0.6;
      s.decay = 1.5;
      s.release = 0.6;
      s.vibratoHz = 5;
      s.vibratoCents = 8;
      s.partials = HarmonicPartials(6, 1.3, 0.9);
      s.gain = 0.3f;
      AddTone(b, 0, s);
    }
    Bell(b, 0.5, 86, 0.3f, 0.5);
  }));
  t.push_back(Fx("story5", 0.65f, 0.3, [](Buffer& b, Rng&) {
    Run(b, 0, {76, 79, 84, 79, 76, 72}, 0.14, 0.6f, kMarimba);
  }));
  t.push_back(Fx("story6", 0.55f, 0.35, [](Buffer& b, Rng& r) {
    AddSparkles(b, 0, 1.6, 12, 2000, 5000, 0.4f, r);
    Bell(b, 0.2, 79, 0.3f, 0.6);
  }));
  t.push_back(Fx("story7", 0.65f, 0.3, [](Buffer& b, Rng& r) {
    AddClick(b, 0, 2500, 0.4f, r);
    // The click and upward glide echo balloonappear before the bells begin at 0.15 s; story8 opens
    // the same way with a longer, brighter run.
    Glide(b, 0.005, 500, 1000, 0.15, 0.06, 0.5f);
    Run(b, 0.15, {77, 81, 84}, 0.1, 0.5f, kBell);
  }));
  t.push_back(Fx("story8", 0.7f, 0.3, [](Buffer& b, Rng& r) {
    AddClick(b, 0, 2500, 0.4f, r);
    Glide(b, 0.005, 500, 1100, 0.15, 0.06, 0.5f);
    Run(b, 0.15, {79, 84, 88, 91, 96}, 0.07, 0.5f, kBell);
    AddSparkles(b, 0.5, 0.4, 5, 4000, 9000, 0.12f, r);
  }));
  t.push_back(Fx("story9", 0.7f, 0.35, [](Buffer& b, Rng& r) {
    Run(b, 0, {60, 64, 67, 72, 76, 79, 84}, 0.08, 0.45f, kHarp);
    // The bells strike the harp run's last four notes together, after its final note at 0.48 s.
    for (double n : {72.0, 76.0, 79.0, 84.0}) Bell(b, 0.6, n, 0.3f, 0.6);
    AddSparkles(b, 0.7, 0.8, 8, 3000, 8000, 0.12f, r);
  }));
  return t;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference and
// pointers into it stay valid. C++ guarantees that this initialisation happens once even when
// several threads arrive together.
const std::vector<EffectEntry>& EffectTable() {
  // Each recipe finishes at a working peak; the house level of its category comes last.
  static const std::vector<EffectEntry> table = [] {
    std::vector<EffectEntry> t = BuildTable();
    for (EffectEntry& e : t) {
      const SoundCategory c = CategoryOf(e.id);
      // The recipe is moved into the new closure before render is overwritten, so the wrapper owns
      // what it calls. Capturing e by reference instead would make the closure call itself,
      // through a reference into a local vector.
      e.render = [render = std::move(e.render), c] {
        Buffer b = render();
        // Levelling has to follow the recipe's own finish, which would otherwise reset the
        // loudness to the working peak.
        LevelEffect(b, c);
        return b;
      };
    }
    return t;
  }();
  return table;
}

}  // namespace artgen::sound
