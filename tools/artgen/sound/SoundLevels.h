#pragma once
// The house mix: every effect belongs to a category with one loudness target, and is
// levelled to it after synthesis, so a click never jumps out of the floor's sounds and a
// voice never drowns a reward. Loudness is the effect measure of AudioMeasure.h (K-weighted,
// 100 ms gated blocks, LUFS). The music has rules of its own (lengths, sections, seams).
#include <string>
#include <vector>

#include "Synth.h"

namespace artgen::sound {

enum class SoundCategory {
  kUi,      // widgets, windows, balloons, counters: heard dozens of times a minute
  kFloor,   // the boutique's actions: stations, cutting, the door, the till, boosts
  kVoice,   // customers, assistants and Jasmine speaking
  kReward,  // goals, results, fanfares, the day clock: short jingles that crown a moment
  kStory,   // the comic's music-box cues and the radio: colour under a scene
};

struct CategoryLevel {
  SoundCategory category;
  const char* name;
  double targetLufs;
};

// Targets, and how far an effect may lie from its category's.
inline constexpr CategoryLevel kCategoryLevels[] = {
    {SoundCategory::kUi, "ui", -22.0},       {SoundCategory::kFloor, "floor", -19.0},
    {SoundCategory::kVoice, "voice", -18.0}, {SoundCategory::kReward, "reward", -17.0},
    {SoundCategory::kStory, "story", -20.0},
};
inline constexpr double kLevelTolerance = 3.0;  // LU either side of the target
// Sample peak ceiling of a levelled effect before encoding, and what the decoded file may
// reach (the codec's ringing adds up to about 1.5 dB on sharp snips).
inline constexpr double kPeakCeilingDbfs = -2.0;
inline constexpr double kShippedPeakLimitDbfs = -0.5;
// Every music track, the jingle too, is mastered to one loudness (music blocks), so a change
// of music never jumps in level; peaks are limited at the same ceiling as the effects.
inline constexpr double kMusicTargetLufs = -13.0;
inline constexpr double kMusicTolerance = 1.0;

const CategoryLevel& LevelOf(SoundCategory c);
// The category of an effect id; throws std::logic_error for an id nobody has placed.
SoundCategory CategoryOf(const std::string& id);

// A look-ahead peak limiter over channels linked by one gain: every sample ends at or under
// `ceiling`. The gain each sample needs is held 2 ms either side, recovers over about 40 ms
// and is averaged over the same 4 ms, so it never steps; every value averaged around a
// sample is at most that sample's own need.
void LimitPeaks(const std::vector<Buffer*>& channels, float ceiling);

// Scales a finished effect to its category's target; where the peak ceiling stops the
// gain, a soft limiter takes the few loudest peaks down so the body still reaches it.
void LevelEffect(Buffer& b, SoundCategory c);

}  // namespace artgen::sound
