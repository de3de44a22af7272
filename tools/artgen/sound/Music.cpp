#include "Music.h"

#include <algorithm>

#include "Arranger.h"
#include "AudioMeasure.h"
#include "Instruments.h"
#include "SoundLevels.h"

namespace artgen::sound {

namespace {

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

// Mastering: the house music loudness, the peaks limited under the house ceiling. Each
// round the limiter takes less, so a few rounds land on the target.
void Master(StereoBuffer& b) {
  const float ceiling = static_cast<float>(std::pow(10.0, kPeakCeilingDbfs / 20.0));
  for (int round = 0; round < 4; ++round) {
    PcmClip clip;
    clip.channels = {b.left, b.right};
    const double lufs = IntegratedLufs(clip, LoudnessBlocks::kMusic);
    if (lufs <= -69.0) return;
    if (std::abs(lufs - kMusicTargetLufs) < 0.2 && std::max(Peak(b.left), Peak(b.right)) <= ceiling) return;
    const float g = static_cast<float>(std::pow(10.0, (kMusicTargetLufs - lufs) / 20.0));
    for (float& x : b.left) x *= g;
    for (float& x : b.right) x *= g;
    if (std::max(Peak(b.left), Peak(b.right)) > ceiling) LimitPeaks({&b.left, &b.right}, ceiling);
  }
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
  Master(m.dry);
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
  Master(m.dry);
  // End where the ring-out has faded into the noise floor (-46 dBFS), with a short fade
  // over its last breath: no dead air after the chord.
  const float quiet = 0.005f;
  size_t end = m.dry.left.size();
  while (end > 1 && std::abs(m.dry.left[end - 1]) < quiet && std::abs(m.dry.right[end - 1]) < quiet) --end;
  end = std::min(m.dry.left.size(), end + static_cast<size_t>(Samples(0.05)));
  m.dry.left.resize(end);
  m.dry.right.resize(end);
  FadeEnds(m.dry.left, 0.003, 0.25);
  FadeEnds(m.dry.right, 0.003, 0.25);
  return std::move(m.dry);
}

}  // namespace artgen::sound
