// The sound meter and the house rules built on it: the meter reads known signals right
// (loudness calibration, gating, weighting, centroid, seams, tails), the leveller lands
// effects on their targets under the peak ceiling, and each rule flags what breaks it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sound/AudioMeasure.h"
#include "sound/SoundLevels.h"
#include "sound/SoundRules.h"

namespace {

using namespace artgen::sound;

// The signals are all generated at this rate, and no call below passes it to the meter, so the
// expected hertz and seconds hold only while the meter assumes the same rate.
constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

// The level sets the wave's peak, not its RMS: -20 dBFS gives an amplitude of 0.1. With phase 0
// the cosine starts on its crest, which the seam cases depend on. The sample count is truncated to
// a whole number.
std::vector<float> Sine(double hz, double dbfs, double seconds, double phase = 0) {
  std::vector<float> x(static_cast<size_t>(seconds * kRate));
  const double a = std::pow(10.0, dbfs / 20.0);
  for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(a * std::cos(kTau * hz * i / kRate + phase));
  return x;
}

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// Parts are butted together with no fade, so a change of level or phase at a joint stays a hard
// step.
std::vector<float> Join(std::initializer_list<std::vector<float>> parts) {
  std::vector<float> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Only the channels are set; the rest of the clip keeps its defaults. One vector makes a mono
// clip, two make a stereo one.
PcmClip Clip(std::vector<std::vector<float>> channels) {
  PcmClip c;
  c.channels = std::move(channels);
  return c;
}

TEST(AudioMeasureTest, LoudnessReadsKnownSignals) {
  struct Case {
    const char* what;
    PcmClip clip;
    LoudnessBlocks blocks;
    double lo, hi;
  };
  const std::vector<float> tone = Sine(1000, -20, 3);
  // A sine's RMS is 3 dB below its peak, so the mono tone reads near -23, and a second identical
  // channel doubles the power and brings it to -20. Without gating, 3 s of tone in 8 s would read
  // about 4.3 dB lower, near -27.3, and miss the third range. Digital silence must give exactly
  // the -70 floor, not minus infinity.
  const Case cases[] = {
      {"1 kHz at -20 dBFS, one channel", Clip({tone}), LoudnessBlocks::kMusic, -23.2, -22.8},
      {"the same in both channels", Clip({tone, tone}), LoudnessBlocks::kMusic, -20.2, -19.8},
      // Only the blocks straddling the tone's edges still count a little silence.
      {"silence around it is gated out", Clip({Join({Silence(2), tone, Silence(3)})}), LoudnessBlocks::kMusic,
       -23.6, -22.8},
      // A sound shorter than a block is heard (and read) softer than its steady level.
      {"a 50 ms blip, effect blocks", Clip({Join({Silence(0.5), Sine(1000, -20, 0.05), Silence(0.5)})}),
       LoudnessBlocks::kEffect, -27.5, -25.5},
      {"10 kHz weighs about 4 dB more", Clip({Sine(10000, -20, 3)}), LoudnessBlocks::kMusic, -20.0, -18.5},
      {"30 Hz weighs far less", Clip({Sine(30, -20, 3)}), LoudnessBlocks::kMusic, -40.0, -24.5},
      {"digital silence", Clip({Silence(1)}), LoudnessBlocks::kEffect, -70.0, -70.0},
  };
  for (const Case& c : cases) {
    const double lufs = IntegratedLufs(c.clip, c.blocks);
    EXPECT_GE(lufs, c.lo) << c.what;
    EXPECT_LE(lufs, c.hi) << c.what;
  }
}

TEST(AudioMeasureTest, FiguresOfToneShapes) {
  // Centroid follows the pitch of a pure tone; the tail counts the silence after the sound.
  const AudioFigures low = Measure(Clip({Join({Sine(500, -10, 2), Silence(1.0)})}), LoudnessBlocks::kEffect);
  const AudioFigures high = Measure(Clip({Sine(4000, -10, 2)}), LoudnessBlocks::kEffect);
  EXPECT_NEAR(low.centroidHz, 500, 40);
  EXPECT_NEAR(high.centroidHz, 4000, 150);
  EXPECT_NEAR(low.trailingSilence, 1.0, 0.01);
  EXPECT_NEAR(high.trailingSilence, 0.0, 0.01);
  EXPECT_NEAR(low.peakDbfs, -10, 0.05);
  EXPECT_NEAR(low.seconds, 3.0, 0.001);
  // Two seconds of tone and one of silence give one entry for each second.
  ASSERT_EQ(low.perSecondLufs.size(), 3u);
  EXPECT_NEAR(low.perSecondLufs[0], low.perSecondLufs[1], 0.1);
  EXPECT_LT(low.perSecondLufs[2], -55.0);  // the weighting filter's ring-out only
}

TEST(AudioMeasureTest, SeamFiguresTellAJoinFromACut) {
  struct Case {
    const char* what;
    std::vector<float> x;
    bool clean;
  };
  // At 441 Hz a period is exactly 100 samples, so one second holds 441 full periods and the sample
  // after the last would be the crest the clip starts on.
  const Case cases[] = {
      // 441 Hz fills one second with whole periods: the end runs on into the start.
      {"whole periods", Sine(441, -6, 1.0), true},
      // 441.5 Hz ends half a period out: the wave jumps from its trough to its crest.
      {"half a period over", Sine(441.5, -6, 1.0), false},
      {"loud end, quiet start", Join({Sine(441, -40, 1.0), Sine(441, -6, 1.0)}), false},
  };
  for (const Case& c : cases) {
    const SeamFigures seam = Measure(Clip({c.x}), LoudnessBlocks::kMusic).seam;
    // The jump limit gets 5 percent of slack for measuring error. The step is signed, so its
    // absolute value is tested: a seam that drops in level is as bad as one that rises.
    const bool clean = seam.jumpRatio <= kMaxSeamJumpRatio * 1.05 && std::abs(seam.loudnessStep) <= kMaxSeamLoudnessStep;
    EXPECT_EQ(clean, c.clean) << c.what << ": jump " << seam.jumpRatio << " x, step " << seam.loudnessStep << " LU";
  }
}

// Loudness movement is a difference in LU, so no change reads 0, while centroid movement is a
// ratio, so no change reads 1. Here -20 against -10 gives 10, and 2000 Hz against 800 Hz gives
// 2.5.
TEST(AudioMeasureTest, SectionMovementComparesStretches) {
  const std::vector<double> flat(16, -14.0);
  std::vector<double> verse(16, -20.0), chorus = verse;
  for (int i = 8; i < 16; ++i) chorus[i] = -10.0;
  EXPECT_NEAR(SectionMovement(flat, 8, true), 0.0, 1e-9);
  EXPECT_NEAR(SectionMovement(chorus, 8, true), 10.0, 1e-9);
  EXPECT_NEAR(SectionMovement(chorus, 4, false), 10.0, 1e-9);
  EXPECT_EQ(SectionMovement(flat, 20, true), 0.0);  // shorter than one stretch
  std::vector<double> dark(16, 800.0), bright = dark;
  for (int i = 0; i < 8; ++i) bright[i] = 2000.0;
  EXPECT_NEAR(CentroidMovement(dark, 8, true), 1.0, 1e-9);
  EXPECT_NEAR(CentroidMovement(bright, 8, true), 2.5, 1e-9);
}

TEST(AudioMeasureTest, LevellingLandsOnTheTargetUnderTheCeiling) {
  std::vector<float> spiky = Sine(700, -40, 0.3);
  // The tone's amplitude is 0.01, so the tick stands about 39 dB above it. Gain alone cannot bring
  // the tone up to a target without pushing the tick far past the ceiling.
  spiky[spiky.size() / 2] = 0.9f;  // one sharp tick over a faint tone
  struct Case {
    const char* what;
    std::vector<float> x;
    SoundCategory category;
  };
  const Case cases[] = {
      {"a faint tone is raised", Sine(900, -45, 0.5), SoundCategory::kUi},
      {"a hot tone is lowered", Sine(300, -1, 0.8), SoundCategory::kVoice},
      {"a tick over a faint tone is limited", spiky, SoundCategory::kReward},
  };
  for (const Case& c : cases) {
    // LevelEffect works in place, so it gets a copy, and that same buffer is then measured.
    artgen::sound::Buffer b(c.x.begin(), c.x.end());
    LevelEffect(b, c.category);
    EXPECT_NEAR(IntegratedLufs(b, LoudnessBlocks::kEffect), LevelOf(c.category).targetLufs, 0.5) << c.what;
    EXPECT_LE(20.0 * std::log10(Peak(b)), kPeakCeilingDbfs + 0.01) << c.what;
  }
}

TEST(AudioMeasureTest, HouseRulesFlagWhatBreaksThem) {
  AudioFigures fine;
  fine.seconds = 0.4;
  // One LU off target must still pass, so this baseline also needs kLevelTolerance to be no
  // smaller than that.
  fine.integratedLufs = LevelOf(SoundCategory::kFloor).targetLufs + 1.0;
  fine.peakDbfs = -3;
  EXPECT_TRUE(CheckEffects({{"spotclicked", SoundCategory::kFloor, fine}}).empty());
  // A default-constructed AudioFigures stands for a sound that was not found.
  AudioFigures quiet = fine, hot = fine, missing;
  quiet.integratedLufs = LevelOf(SoundCategory::kFloor).targetLufs - kLevelTolerance - 1.0;
  hot.peakDbfs = 0.0;
  for (const auto& [figures, word] : {std::pair{quiet, "LUFS"}, std::pair{hot, "peak"}, std::pair{missing, "missing"}}) {
    const auto broken = CheckEffects({{"flowercut", SoundCategory::kFloor, figures}});
    // Exactly one message is expected, so a single fault must not trip a second rule. The message
    // has to name both the sound and the figure at fault.
    ASSERT_EQ(broken.size(), 1u) << word;
    EXPECT_NE(broken[0].find("flowercut"), std::string::npos);
    EXPECT_NE(broken[0].find(word), std::string::npos) << broken[0];
  }

  TrackRow day;
  day.file = "Game1.ogg";
  day.dayTrack = true;
  day.figures.seconds = 64;
  day.figures.integratedLufs = kMusicTargetLufs + 0.5;
  day.figures.peakDbfs = -1.5;
  // The values are positional and follow the member order of SeamFigures; reordering that struct
  // would silently change this row.
  day.figures.seam = {0.01, 0.2, 0.5, 1.05};
  day.sectionLu = kMinSectionLu + 2;
  day.sectionCentroid = kMinSectionCentroidRatio + 0.3;
  // The jingle leaves its seam and section figures at their defaults and must still pass, so those
  // rules may not apply to a track that neither loops nor is a day track.
  TrackRow jingle;
  jingle.file = "Win.ogg";
  jingle.loops = false;
  jingle.figures.seconds = 4;
  jingle.figures.integratedLufs = kMusicTargetLufs - 0.5;
  jingle.figures.peakDbfs = -1.5;
  jingle.figures.trailingSilence = 0.05;
  // Both rows must pass untouched, otherwise the single-fault counts below would prove nothing.
  EXPECT_TRUE(CheckTracks({day, jingle}).empty());

  struct Fault {
    const char* what;
    TrackRow row;
  };
  std::vector<Fault> faults;
  auto fault = [&](const char* what, TrackRow r) { faults.push_back({what, std::move(r)}); };
  // Each case starts again from a passing row and spoils one figure. The lambda takes its row by
  // value, so r can be reassigned afterwards.
  TrackRow r = day;
  r.figures.seconds = 34;
  fault("a short day track", r);
  r = day, r.sectionLu = kMinSectionLu - 1;
  fault("no sections by loudness", r);
  r = day, r.sectionCentroid = 1.05;
  fault("no sections by colour", r);
  r = day, r.figures.seam.jumpRatio = 6;
  fault("a click at the seam", r);
  r = day, r.figures.seam.loudnessStep = -5;
  fault("a level step at the seam", r);
  r = day, r.figures.seam.centroidRatio = 0.3;
  fault("a colour step at the seam", r);
  r = jingle, r.figures.trailingSilence = 1.2;
  fault("dead air after the jingle", r);
  r = jingle, r.figures.integratedLufs = kMusicTargetLufs - 3;
  fault("a quiet track", r);
  for (const Fault& f : faults) EXPECT_EQ(CheckTracks({f.row}).size(), 1u) << f.what;
}

}  // namespace
