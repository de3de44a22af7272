/*
 * Sorts effects into loudness categories by id and scales a buffer to its category's target while
 * holding peaks under the ceiling. CategoryOf turns an id into a category; LevelEffect looks up
 * that category's target through LevelOf, then alternates a plain gain with LimitPeaks until the
 * measured loudness is close enough. The music mastering calls LimitPeaks too, with both stereo
 * channels at once. The tables are constant and nothing is kept between calls, so one buffer's
 * result does not depend on another's.
 */
#include "SoundLevels.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "AudioMeasure.h"

namespace artgen::sound {

namespace {

struct Placed {
  const char* id;  // an exact id, or a prefix ending in '*'
  SoundCategory category;
};

// The first matching row wins, so an exact id that a prefix row also covers has to stand above
// that row.
const Placed kPlaced[] = {
    // Widgets, windows, balloons, counters.
    {"buttonhighlight", SoundCategory::kUi},
    {"buttonclick", SoundCategory::kUi},
    {"click", SoundCategory::kUi},
    {"popupappear", SoundCategory::kUi},
    {"popupdisappear", SoundCategory::kUi},
    {"balloonappear", SoundCategory::kUi},
    {"scorecount", SoundCategory::kUi},
    {"stararrive", SoundCategory::kUi},
    {"newcountry", SoundCategory::kUi},
    // The floor's actions.
    {"spotclicked", SoundCategory::kFloor},
    {"junkclean", SoundCategory::kFloor},
    {"proc-vase", SoundCategory::kFloor},
    {"proc-flower", SoundCategory::kFloor},
    {"proc-accessories", SoundCategory::kFloor},
    {"customercoming", SoundCategory::kFloor},
    {"customerseated", SoundCategory::kFloor},
    {"bounceback", SoundCategory::kFloor},
    {"souvenir", SoundCategory::kFloor},
    {"juicerrefill", SoundCategory::kFloor},
    {"juiceglasscoming", SoundCategory::kFloor},
    {"casheer", SoundCategory::kFloor},
    {"flowercut", SoundCategory::kFloor},
    {"wrongchoice", SoundCategory::kFloor},
    {"butterflycage", SoundCategory::kFloor},
    {"fragrancespray", SoundCategory::kFloor},
    {"saleoccurs", SoundCategory::kFloor},
    {"shopbuilding", SoundCategory::kFloor},
    // Voices.
    {"okay*", SoundCategory::kVoice},
    {"yes*", SoundCategory::kVoice},
    {"custmale*", SoundCategory::kVoice},
    {"custfemale*", SoundCategory::kVoice},
    {"jasmine*", SoundCategory::kVoice},
    // Jingles that crown a moment.
    {"levelstart", SoundCategory::kReward},
    {"clocktimeup", SoundCategory::kReward},
    {"normalgoal", SoundCategory::kReward},
    {"expertgoal", SoundCategory::kReward},
    {"levelcomplete", SoundCategory::kReward},
    {"levelloss", SoundCategory::kReward},
    {"correctchoice", SoundCategory::kReward},
    {"minigameperfect", SoundCategory::kReward},
    {"bigheartstamped", SoundCategory::kReward},
    {"newfeature", SoundCategory::kReward},
    {"shopfinished", SoundCategory::kReward},
    {"businessopen", SoundCategory::kReward},
    {"businessclose", SoundCategory::kReward},
    {"fireworks", SoundCategory::kReward},
    // Colour under a scene.
    {"story*", SoundCategory::kStory},
    {"jazzradio", SoundCategory::kStory},
};

bool Matches(const std::string& pattern, const std::string& id) {
  // "okay*" takes every id that begins with okay, the bare word included; an id shorter than the
  // prefix compares unequal.
  if (!pattern.empty() && pattern.back() == '*') return id.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  return pattern == id;
}

}  // namespace

void LimitPeaks(const std::vector<Buffer*>& channels, float ceiling) {
  if (channels.empty()) return;
  // The first channel sets the length for all, so the others must be at least as long.
  const int n = static_cast<int>(channels[0]->size());
  const int reach = Samples(0.002);
  std::vector<double> need(n, 1.0), held(n);
  for (const Buffer* c : channels) {
    for (int i = 0; i < n; ++i) {
      const double a = std::abs((*c)[i]);
      // With a ceiling of 0.8, a sample at 1.6 needs a gain of 0.5. The lowest need over the
      // channels wins, so left and right turn down together and the stereo image stays put.
      if (a > ceiling) need[i] = std::min(need[i], ceiling / a);
    }
  }
  // Sliding minimum over i +- reach, with a queue of rising candidates.
  std::deque<int> q;
  for (int i = 0, j = 0; i < n; ++i) {
    // A candidate no lower than a newer one can never be the minimum again, because the newer one
    // stays in the window longer. The front is therefore the window's minimum.
    for (; j < n && j <= i + reach; ++j) {
      while (!q.empty() && need[q.back()] >= need[j]) q.pop_back();
      q.push_back(j);
    }
    while (q.front() < i - reach) q.pop_front();
    held[i] = need[q.front()];
  }
  const double recover = 1.0 - std::exp(-1.0 / (0.04 * kSampleRate));
  // The gain drops at once but climbs back by a small share of its distance to 1 per sample. This
  // pass can only lower held, so the bound set by the sliding minimum survives it.
  for (int i = 1; i < n; ++i) held[i] = std::min(held[i], held[i - 1] + (1.0 - held[i - 1]) * recover);
  std::vector<double> prefix(n + 1, 0.0);
  for (int i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + held[i];
  for (int i = 0; i < n; ++i) {
    // The window shrinks at both ends and the sum is divided by its real width; a fixed width
    // would fade the first and last samples.
    const int lo = std::max(0, i - reach), hi = std::min(n - 1, i + reach);
    const float g = static_cast<float>((prefix[hi + 1] - prefix[lo]) / (hi - lo + 1));
    for (Buffer* c : channels) (*c)[i] = std::clamp((*c)[i] * g, -ceiling, ceiling);  // the clamp: rounding only
  }
}

const CategoryLevel& LevelOf(SoundCategory c) {
  for (const CategoryLevel& l : kCategoryLevels) {
    if (l.category == c) return l;
  }
  throw std::logic_error("sound category without a level");
}

SoundCategory CategoryOf(const std::string& id) {
  for (const Placed& p : kPlaced) {
    if (Matches(p.id, id)) return p.category;
  }
  throw std::logic_error("effect " + id + " has no loudness category");
}

void LevelEffect(Buffer& b, SoundCategory c) {
  const double target = LevelOf(c).targetLufs;
  const float ceiling = static_cast<float>(std::pow(10.0, kPeakCeilingDbfs / 20.0));
  // Gain to the target, limit, and again: each round the limiter takes less.
  for (int round = 0; round < 6; ++round) {
    const double lufs = IntegratedLufs(b, LoudnessBlocks::kEffect);
    if (lufs <= -69.0) return;  // silence stays silence
    // A reading of -25 against a target of -19 gives 6 dB, a factor of about 2.
    const double g = std::pow(10.0, (target - lufs) / 20.0);
    for (float& x : b) x *= static_cast<float>(g);
    // No limiting was needed, so the plain gain stands and no new measurement is taken.
    if (Peak(b) <= ceiling) return;
    // Limiting comes after the gain in each round, so the ceiling holds even when the rounds run
    // out short of the target.
    LimitPeaks({&b}, ceiling);
    if (std::abs(IntegratedLufs(b, LoudnessBlocks::kEffect) - target) < 0.25) return;
  }
}

}  // namespace artgen::sound
