#include "SoundLevels.h"

#include <algorithm>
#include <stdexcept>

#include "AudioMeasure.h"

namespace artgen::sound {

namespace {

struct Placed {
  const char* id;  // an exact id, or a prefix ending in '*'
  SoundCategory category;
};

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
  if (!pattern.empty() && pattern.back() == '*') return id.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  return pattern == id;
}

// Gain that keeps every sample under `ceiling`: the gain each sample needs, held over
// +-`reach` samples (the lookahead), recovering over about 40 ms, then averaged over the
// same span so it never steps. Every sample's own need is met: all values averaged around
// it are at most its need.
void Limit(Buffer& b, float ceiling) {
  const int n = static_cast<int>(b.size());
  const int reach = Samples(0.002);
  std::vector<double> need(n), held(n);
  for (int i = 0; i < n; ++i) {
    const double a = std::abs(b[i]);
    need[i] = a > ceiling ? ceiling / a : 1.0;
  }
  for (int i = 0; i < n; ++i) {
    double m = 1.0;
    for (int j = std::max(0, i - reach); j <= std::min(n - 1, i + reach); ++j) m = std::min(m, need[j]);
    held[i] = m;
  }
  const double recover = 1.0 - std::exp(-1.0 / (0.04 * kSampleRate));
  for (int i = 1; i < n; ++i) held[i] = std::min(held[i], held[i - 1] + (1.0 - held[i - 1]) * recover);
  std::vector<double> prefix(n + 1, 0.0);
  for (int i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + held[i];
  for (int i = 0; i < n; ++i) {
    const int lo = std::max(0, i - reach), hi = std::min(n - 1, i + reach);
    // Outside the buffer the gain counts as 1, which only lowers the average near the ends.
    const double g = (prefix[hi + 1] - prefix[lo] + (2 * reach + 1 - (hi - lo + 1))) / (2 * reach + 1);
    b[i] *= static_cast<float>(g);
  }
  // The averaging near the ends may pass a little over; a last clamp keeps the promise.
  for (float& x : b) x = std::clamp(x, -ceiling, ceiling);
}

}  // namespace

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
    const double g = std::pow(10.0, (target - lufs) / 20.0);
    for (float& x : b) x *= static_cast<float>(g);
    if (Peak(b) <= ceiling) return;
    Limit(b, ceiling);
    if (std::abs(IntegratedLufs(b, LoudnessBlocks::kEffect) - target) < 0.25) return;
  }
}

}  // namespace artgen::sound
