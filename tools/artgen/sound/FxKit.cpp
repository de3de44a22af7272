/*
 * Turns a few musical parameters into filled-in tone, FM and noise shapes, and hands them to the
 * adders in Fx, which mix the result into the caller's buffer. Nothing is kept between calls, so
 * instruments can be layered in the same buffer at chosen times. Those with a noise part also
 * advance the caller's random generator, so adding or reordering such calls changes the noise that
 * later ones get.
 */
#include "FxKit.h"

#include <algorithm>

namespace artgen::sound {

void Bell(Buffer& b, double t, double midi, float gain, double decay, double brightness) {
  ToneShape s;
  s.freq = MidiToHz(midi);
  // Four time constants bring the decay down to about 2% of its start, so little is lost where the
  // note stops.
  s.dur = decay * 4.0;
  s.attack = 0.001;
  s.decay = decay;
  s.partials = BellPartials(brightness);
  s.gain = gain;
  AddTone(b, t, s);
}

void Marimba(Buffer& b, double t, double midi, float gain, double decay) {
  ToneShape s;
  s.freq = MidiToHz(midi);
  s.dur = decay * 4.0;
  s.attack = 0.002;
  s.decay = decay;
  // The upper partials get a quarter and a tenth of the decay time. At the default 0.22 s that is
  // 55 ms and 22 ms, a brief knock over a longer fundamental.
  s.partials = {{1, 1, 1}, {3.93, 0.35, 0.25}, {9.8, 0.08, 0.1}};
  s.gain = gain;
  AddTone(b, t, s);
}

void Harp(Buffer& b, double t, double midi, float gain, double decay) {
  ToneShape s;
  s.freq = MidiToHz(midi);
  s.dur = decay * 4.0;
  s.attack = 0.003;
  s.decay = decay;
  s.partials = HarmonicPartials(6, 1.6, 0.6);
  s.gain = gain;
  AddTone(b, t, s);
}

void Brass(Buffer& b, double t, double midi, double dur, float gain, double vibrato) {
  FmShape s;
  s.freq = MidiToHz(midi);
  s.ratio = 1.0;
  s.index = 3.2;
  s.endIndex = 1.6;
  s.indexTau = 0.15;
  s.dur = dur;
  s.attack = 0.025;
  s.decay = 1.5;
  // Short notes get a shorter release so it cannot fill the whole note: a 0.1 s note releases over
  // 0.03 s.
  s.release = std::min(0.08, dur * 0.3);
  s.vibratoHz = 5.5;
  s.vibratoCents = vibrato;
  s.gain = gain;
  AddFm(b, t, s);
}

void EPiano(Buffer& b, double t, double midi, double dur, float gain) {
  FmShape s;
  s.freq = MidiToHz(midi);
  s.ratio = 1.0;
  s.index = 1.8;
  s.endIndex = 0.2;
  s.indexTau = 0.25;
  s.dur = dur;
  s.attack = 0.003;
  s.decay = 0.7;
  s.release = 0.05;
  s.gain = gain;
  AddFm(b, t, s);
}

void Wood(Buffer& b, double t, double hz, float gain, Rng& rng) {
  ToneShape s;
  s.freq = hz;
  s.dur = 0.1;
  s.attack = 0.0005;
  s.decay = 0.022;
  s.partials = {{1, 1, 1}, {2.31, 0.5, 0.6}, {3.92, 0.25, 0.4}};
  s.gain = gain;
  AddTone(b, t, s);
  AddClick(b, t, hz * 3, gain * 0.5f, rng);
}

void Thump(Buffer& b, double t, double hz, double endHz, double decay, float gain, Rng& rng) {
  ToneShape s;
  s.freq = hz;
  s.endFreq = endHz;
  // The pitch drop ends well before the sound does. With a decay of 0.1 s it takes 0.15 s of a 0.5
  // s thump, and the rest rings at endHz.
  s.glideTime = decay * 1.5;
  s.dur = decay * 5;
  s.attack = 0.001;
  s.decay = decay;
  s.gain = gain;
  AddTone(b, t, s);
  NoiseShape n;
  n.dur = decay * 2;
  n.decay = decay * 0.5;
  n.hz = 900;
  n.filter = NoiseFilter::kLow;
  n.gain = gain * 0.6f;
  AddNoise(b, t, n, rng);
}

void Glide(Buffer& b, double t, double hz, double endHz, double dur, double decay, float gain,
           std::vector<Partial> partials) {
  ToneShape s;
  s.freq = hz;
  s.endFreq = endHz;
  // glideTime stays 0, so the sweep lasts the whole of dur.
  s.dur = dur;
  s.attack = 0.004;
  s.decay = decay;
  s.partials = std::move(partials);
  s.gain = gain;
  AddTone(b, t, s);
}

void Swish(Buffer& b, double t, double hz, double endHz, double dur, float gain, Rng& rng, double q) {
  NoiseShape n;
  n.dur = dur;
  // Attack and release scale with dur and take up 95% of it, so the noise swells and fades with
  // almost no steady part. The decay keeps its huge default and has no audible effect.
  n.attack = dur * 0.45;
  n.release = dur * 0.5;
  n.hz = hz;
  n.endHz = endHz;
  n.q = q;
  n.gain = gain;
  AddNoise(b, t, n, rng);
}

void Snip(Buffer& b, double t, float gain, Rng& rng) {
  AddClick(b, t, 9000, gain, rng);
  NoiseShape n;
  n.dur = 0.05;
  n.decay = 0.012;
  n.hz = 4500;
  n.filter = NoiseFilter::kHigh;
  n.gain = gain * 0.8f;
  AddNoise(b, t, n, rng);
  ToneShape s;
  s.freq = 3400;
  s.dur = 0.09;
  s.attack = 0.0005;
  s.decay = 0.02;
  s.partials = BellPartials(0.7);
  s.gain = gain * 0.35f;
  // The metallic ring starts 4 ms after the click and hiss, so the click leads.
  AddTone(b, t + 0.004, s);
}

void Bubble(Buffer& b, double t, double hz, float gain) {
  ToneShape s;
  s.freq = hz;
  // Rising to 1.9 times the start, just under an octave, within 50 ms gives the bubble its upward
  // blip.
  s.endFreq = hz * 1.9;
  s.dur = 0.05;
  s.attack = 0.002;
  s.decay = 0.018;
  s.gain = gain;
  AddTone(b, t, s);
}

}  // namespace artgen::sound
