#pragma once
// The music tracks: a small arranger turns a track description (key, tempo, chord
// progression, instruments, rhythm styles, sections) into note events, and a renderer plays
// them through the instruments into a stereo buffer. Looping tracks wrap every note tail,
// echo and reverb tail around the loop point, so the file loops without a seam.
//
// A loop is a plan of sections, so a day does not hear one phrase over and over: by
// default a soft intro (chords only), the tune (A), a contrasting lifted strain on another
// progression with the bell doubling it (B), the tune again, and a break (no kit, the tune
// in the bell) that leads back into the intro — soft into soft, so the loop point is
// as quiet a join as the music has.
#include <string>
#include <vector>

#include "Synth.h"

namespace artgen::sound {

enum class Inst {
  kNone,  // an unused part
  kPluck,
  kEPiano,
  kGlock,
  kFlute,
  kSquareLead,
  kPad,
  kStrings,
  kMarimba,
  kBass,
  kUpright,
  kBrass,
  kOrgan,
  kHarp,
  kPizz,
  kClarinet,
  kKick,
  kSnare,
  kHatClosed,
  kHatOpen,
  kShaker,
  kRim,
  kClap,
  kCrash,
};

// The parts a section lets play.
enum Part : unsigned {
  kLeadPart = 1,
  kCompPart = 2,
  kPadPart = 4,
  kBassPart = 8,
  kKitPart = 16,      // kick, snare, clap, rim, cymbals and fills
  kLightPart = 32,    // hats and shaker
  kSparklePart = 64,  // the bell doubling (or, without the lead, carrying) the tune
  kAllParts = 127,
};

enum class Strain {
  kNone,   // no tune: an intro over the chords
  kA,      // the track's tune, question then answer
  kB,      // a contrasting tune, lifted
  kMotif,  // the tune's first phrase only, over and over (breaks)
};

struct Section {
  int bars = 8;
  Strain strain = Strain::kA;
  unsigned parts = kAllParts;
  float level = 1.0f;         // the section's dynamics, on every part
  bool altChords = false;     // plays the track's second progression
  Inst lead = Inst::kNone;    // kNone: the track's lead
  Inst comp = Inst::kNone;    // kNone: the track's accompaniment
  Inst pad = Inst::kNone;     // kNone: the track's held layer
};

enum class Comp { kArp8, kArp16, kBlock, kOffbeat, kWaltz, kPulse8 };
enum class BassLine { kRootFifth, kOctave8, kWalking, kHalf, kLatin, kDrive8, kWaltz };

struct TrackDesign {
  std::string file;  // "Menu.ogg"
  bool loops = true;
  double bpm = 120;
  int beatsPerBar = 4;
  int root = 60;  // tonic, MIDI
  std::vector<int> scale{0, 2, 4, 5, 7, 9, 11};
  std::vector<int> progression{0, 5, 3, 4};  // chord roots as scale degrees, one per bar
  std::vector<int> progressionB;             // the B strain's; empty: the first, two bars on
  bool sevenths = false;
  Inst lead = Inst::kFlute;
  Inst comp = Inst::kEPiano;
  Comp compStyle = Comp::kArp8;
  Inst pad = Inst::kPad;  // held chord layer (kPad, kStrings, kOrgan) or kNone
  Inst bass = Inst::kBass;
  BassLine bassLine = BassLine::kRootFifth;
  Inst sparkle = Inst::kGlock;  // doubles the tune an octave up in contrasting phrases
  // 16 steps per bar (12 in 3/4): 'x' hit, 'o' softer hit, '.' rest. Empty: no part.
  std::string kick, snare, hat, openHat, shaker, rim, clap;
  double swing = 0.0;    // delay of off-beat eighths, fraction of an eighth
  double density = 0.6;  // how busy the tune is, 0..1
  int leadOctave = 0;    // shifts the tune's register by octaves
  double reverb = 0.25;
  double echo = 0.2;         // dotted-eighth echo on the tune
  std::vector<Section> sections;  // the loop's plan; empty: StandardPlan()
  uint32_t seed = 1;
};

struct StereoBuffer {
  Buffer left, right;
};

// Intro 4, A 8, B 8, A 8, break 4 bars.
std::vector<Section> StandardPlan();

// Renders a looping track: exactly its loop length, seamless end to start.
StereoBuffer RenderTrack(const TrackDesign& track);
// The loop length in sample frames (what RenderTrack will produce).
int LoopFrames(const TrackDesign& track);

// The short, non-looping win jingle.
StereoBuffer RenderWinJingle();

// All twelve tracks, in the music box's track order.
const std::vector<TrackDesign>& TrackTable();

}  // namespace artgen::sound
