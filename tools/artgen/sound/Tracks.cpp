#include "Music.h"

namespace artgen::sound {

namespace {

const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kMixolydian{0, 2, 4, 5, 7, 9, 10};

std::vector<TrackDesign> Build() {
  std::vector<TrackDesign> t;
  TrackDesign s;

  // Menu: light and welcoming — flute over an electric-piano arpeggio, F major, 100 bpm.
  s = {};
  s.file = "Menu.ogg";
  s.bpm = 100;
  s.root = 65;
  s.scale = kMajor;
  s.progression = {0, 5, 3, 4};
  s.lead = Inst::kFlute;
  s.comp = Inst::kEPiano;
  s.compStyle = Comp::kArp8;
  s.bassLine = BassLine::kRootFifth;
  s.kick = "x.......x.......";
  s.rim = "....x.......x...";
  s.shaker = "x.o.x.o.x.o.x.o.";
  s.hat = "..o...o...o...o.";
  s.swing = 0.1;
  s.density = 0.45;
  s.reverb = 0.3;
  s.seed = 101;
  t.push_back(s);

  // Story: gentle — a waltz of harp and strings, D major, 84 bpm.
  s = {};
  s.file = "Story.ogg";
  s.bpm = 84;
  s.beatsPerBar = 3;
  s.root = 62;
  s.scale = kMajor;
  s.progression = {0, 3, 5, 4};
  s.lead = Inst::kFlute;
  s.comp = Inst::kHarp;
  s.compStyle = Comp::kArp8;
  s.pad = Inst::kStrings;
  s.bass = Inst::kUpright;
  s.bassLine = BassLine::kWaltz;
  s.shaker = "o.....o.....";
  s.density = 0.25;
  s.reverb = 0.45;
  s.echo = 0.15;
  s.sections = {
      {4, Strain::kNone, kCompPart | kPadPart, 0.65f},  // harp and strings alone
      {8, Strain::kA, kLeadPart | kCompPart | kPadPart | kBassPart | kLightPart, 0.85f},
      // The clarinet takes the lifted strain over pizzicato and a warm pad, the bell above.
      {8, Strain::kB, kAllParts, 1.0f, true, Inst::kClarinet, Inst::kPizz, Inst::kPad},
      // The flute's tune comes back over marimba, fuller.
      {8, Strain::kA, kAllParts, 1.0f, false, Inst::kFlute, Inst::kMarimba},
      {4, Strain::kMotif, kCompPart | kPadPart | kSparklePart, 0.6f},  // a music box to close
  };
  s.seed = 202;
  t.push_back(s);

  // Shop: bouncy — marimba tune, off-beat organ, octave bass, G major, 124 bpm, swung.
  s = {};
  s.file = "Shop.ogg";
  s.bpm = 124;
  s.root = 67;
  s.scale = kMajor;
  s.progression = {0, 3, 1, 4};
  s.lead = Inst::kMarimba;
  s.comp = Inst::kOrgan;
  s.compStyle = Comp::kOffbeat;
  s.pad = Inst::kNone;  // no held layer: keeps it springy
  s.bass = Inst::kUpright;
  s.bassLine = BassLine::kOctave8;
  s.kick = "x.......x.......";
  s.snare = "....x.......x...";
  s.hat = "..x...x...x...x.";
  s.swing = 0.2;
  s.density = 0.75;
  s.reverb = 0.2;
  s.seed = 303;
  t.push_back(s);

  // Game1: lively pop — square lead, sixteenth plucks, C major, 122 bpm.
  s = {};
  s.file = "Game1.ogg";
  s.bpm = 122;
  s.root = 60;
  s.leadOctave = 1;
  s.scale = kMajor;
  s.progression = {0, 4, 5, 3};
  s.lead = Inst::kSquareLead;
  s.comp = Inst::kPluck;
  s.compStyle = Comp::kArp16;
  s.bassLine = BassLine::kOctave8;
  s.kick = "x.....x...x.....";
  s.snare = "....x.......x...";
  s.hat = "x.o.x.o.x.o.x.o.";
  s.openHat = "..............x.";
  s.density = 0.7;
  s.reverb = 0.22;
  s.seed = 404;
  t.push_back(s);

  // Game2: driving minor dance — pluck tune up high, pulsing chords, A minor, 118 bpm.
  s = {};
  s.file = "Game2.ogg";
  s.bpm = 118;
  s.root = 57;
  s.scale = kMinor;
  s.progression = {0, 5, 2, 6};
  s.lead = Inst::kPluck;
  s.leadOctave = 1;
  s.comp = Inst::kEPiano;
  s.compStyle = Comp::kPulse8;
  s.bassLine = BassLine::kDrive8;
  s.kick = "x...x...x...x...";
  s.clap = "....x.......x...";
  s.hat = "..x...x...x...x.";
  s.shaker = "xoxoxoxoxoxoxoxo";
  s.density = 0.65;
  s.reverb = 0.25;
  s.echo = 0.3;
  s.seed = 505;
  t.push_back(s);

  // Game3: a swung shuffle — clarinet, seventh chords, walking bass, E flat major, 112 bpm.
  s = {};
  s.file = "Game3.ogg";
  s.bpm = 112;
  s.root = 63;
  s.scale = kMajor;
  s.progression = {0, 5, 1, 4};
  s.sevenths = true;
  s.lead = Inst::kClarinet;
  s.comp = Inst::kEPiano;
  s.compStyle = Comp::kBlock;
  s.pad = Inst::kNone;
  s.bass = Inst::kUpright;
  s.bassLine = BassLine::kWalking;
  s.sparkle = Inst::kMarimba;
  s.kick = "x.......x.......";
  s.rim = "....x.......x...";
  s.hat = "x...x.x.x...x.x.";
  s.swing = 0.33;
  s.density = 0.6;
  s.reverb = 0.25;
  s.seed = 606;
  t.push_back(s);

  // Game4: sunny and busy — flute and plucked arpeggio, B flat mixolydian, 120 bpm.
  s = {};
  s.file = "Game4.ogg";
  s.bpm = 120;
  s.root = 58;
  s.scale = kMixolydian;
  s.progression = {0, 6, 3, 0};
  s.lead = Inst::kFlute;
  s.leadOctave = 1;
  s.comp = Inst::kPluck;
  s.compStyle = Comp::kArp8;
  s.pad = Inst::kStrings;
  s.bassLine = BassLine::kRootFifth;
  s.sparkle = Inst::kMarimba;
  s.kick = "x..x..x...x..x..";
  s.snare = "....x.......x...";
  s.shaker = "xoxoxoxoxoxoxoxo";
  s.density = 0.75;
  s.reverb = 0.22;
  s.seed = 707;
  t.push_back(s);

  // Game5: a light latin groove — marimba, clave, tumbao bass, E dorian, 108 bpm.
  s = {};
  s.file = "Game5.ogg";
  s.bpm = 108;
  s.root = 64;
  s.scale = kDorian;
  s.progression = {0, 3, 0, 6};
  s.lead = Inst::kMarimba;
  s.comp = Inst::kEPiano;
  s.compStyle = Comp::kArp8;
  s.bass = Inst::kUpright;
  s.bassLine = BassLine::kLatin;
  s.sparkle = Inst::kGlock;
  s.kick = "x.......x.......";
  s.rim = "x..x..x...x.x...";
  s.shaker = "xoooxoooxoooxooo";
  s.density = 0.6;
  s.reverb = 0.25;
  s.seed = 808;
  t.push_back(s);

  // Game6: the special levels — tension: organ tune over a string ostinato, driving bass,
  // D harmonic minor, 124 bpm, brass taking the lifted strain.
  s = {};
  s.file = "Game6.ogg";
  s.bpm = 124;
  s.root = 62;
  s.leadOctave = 1;
  s.scale = kHarmonicMinor;
  s.progression = {0, 5, 3, 4};
  s.lead = Inst::kOrgan;
  s.comp = Inst::kStrings;
  s.compStyle = Comp::kPulse8;
  s.bassLine = BassLine::kDrive8;
  s.sparkle = Inst::kGlock;
  s.kick = "x...x...x...x...";
  s.snare = "....x.......x..o";
  s.hat = "xoxoxoxoxoxoxoxo";
  s.density = 0.8;
  s.reverb = 0.2;
  s.echo = 0.25;
  s.sections = StandardPlan();
  s.sections[2].lead = Inst::kBrass;
  s.seed = 909;
  t.push_back(s);

  // CutScene1: tender — a slow waltz, flute over harp and strings, A flat major, 80 bpm.
  s = {};
  s.file = "CutScene1.ogg";
  s.bpm = 80;
  s.beatsPerBar = 3;
  s.root = 56;
  s.leadOctave = 1;
  s.scale = kMajor;
  s.progression = {0, 2, 3, 4};
  s.lead = Inst::kFlute;
  s.comp = Inst::kHarp;
  s.compStyle = Comp::kArp8;
  s.pad = Inst::kStrings;
  s.bass = Inst::kUpright;
  s.bassLine = BassLine::kWaltz;
  s.density = 0.3;
  s.reverb = 0.45;
  s.echo = 0.15;
  s.sections = {
      {4, Strain::kNone, kCompPart | kPadPart, 0.6f},  // the harp alone over the strings
      {8, Strain::kA, kLeadPart | kCompPart | kPadPart | kBassPart, 0.8f},
      // The strings sing the lifted strain over electric piano and a soft pad, the bell above.
      {8, Strain::kB, kAllParts, 1.0f, true, Inst::kStrings, Inst::kEPiano, Inst::kPad},
      // The tune returns on the clarinet, the harp beneath.
      {8, Strain::kA, kLeadPart | kCompPart | kPadPart | kBassPart, 0.95f, false, Inst::kClarinet},
      {4, Strain::kMotif, kCompPart | kPadPart | kSparklePart, 0.55f},
  };
  s.seed = 1010;
  t.push_back(s);

  // CutScene2: playful — clarinet and pizzicato, A major, 104 bpm, lightly swung.
  s = {};
  s.file = "CutScene2.ogg";
  s.bpm = 104;
  s.root = 57;
  s.leadOctave = 1;
  s.scale = kMajor;
  s.progression = {0, 3, 1, 4};
  s.lead = Inst::kClarinet;
  s.comp = Inst::kPizz;
  s.compStyle = Comp::kOffbeat;
  s.pad = Inst::kNone;
  s.bass = Inst::kUpright;
  s.bassLine = BassLine::kRootFifth;
  s.sparkle = Inst::kGlock;
  s.kick = "x.......x.......";
  s.rim = "....x.......x...";
  s.shaker = "x.o.x.o.x.o.x.o.";
  s.swing = 0.15;
  s.density = 0.7;
  s.reverb = 0.3;
  s.seed = 1111;
  t.push_back(s);

  // Win: the short jingle, rendered by RenderWinJingle; listed here for the track order.
  s = {};
  s.file = "Win.ogg";
  s.loops = false;
  t.insert(t.begin() + 9, s);
  return t;
}

}  // namespace

const std::vector<TrackDesign>& TrackTable() {
  static const std::vector<TrackDesign> table = Build();
  return table;
}

}  // namespace artgen::sound
