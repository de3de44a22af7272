#pragma once
// The music tracks: a small arranger turns a track description (key, tempo, chord
// progression, instruments, rhythm styles) into note events, and a renderer plays them
// through the instruments into a stereo buffer. Looping tracks wrap every note tail,
// echo and reverb tail around the loop point, so the file loops without a seam.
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
  double minSeconds = 30.5;  // the loop is the shortest whole number of progressions above this
  uint32_t seed = 1;
};

struct StereoBuffer {
  Buffer left, right;
};

// Renders a looping track: exactly its loop length, seamless end to start.
StereoBuffer RenderTrack(const TrackDesign& track);
// The loop length in sample frames (what RenderTrack will produce).
int LoopFrames(const TrackDesign& track);

// The short, non-looping win jingle.
StereoBuffer RenderWinJingle();

// All twelve tracks, in the music box's track order.
const std::vector<TrackDesign>& TrackTable();

}  // namespace artgen::sound
