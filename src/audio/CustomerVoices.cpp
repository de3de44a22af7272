/*
 * Builds sound ids on the stack and hands them to PlaySound. Numbered voice sounds are stateless,
 * while praise phrases depend on the last phrase and a running count that lasts until Reset.
 */
#include "audio/CustomerVoices.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "audio/Sound.h"
#include "common/Random.h"

namespace karvo {

namespace {
constexpr std::string_view kFemalePrefix = "custfemale_", kMalePrefix = "custmale_";
constexpr std::size_t kIdCapacity = 32;
// Measuring with the female prefix covers both, as it is the longer: 11 characters plus
// "excellent" makes 20 of 32.
constexpr bool EveryIdFits() {
  for (std::string_view phrase : TCustomerVoices::kPhrases)
    if (kFemalePrefix.size() + phrase.size() > kIdCapacity) return false;
  return true;
}
static_assert(EveryIdFits());
}  // namespace

void PlayCustomerVoice(bool male, std::string_view suffix) {
  const int voice = 1 + Random(male ? kMaleVoiceCount : kFemaleVoiceCount);
  char id[32];
  const int n = std::snprintf(id, sizeof id, "%s%d%.*s", male ? "custmale" : "custfemale", voice,
                              static_cast<int>(suffix.size()), suffix.data());
  // snprintf returns the untruncated length, so 32 or more means the id was cut and must not be
  // played.
  if (n > 0 && static_cast<size_t>(n) < sizeof id) PlaySound(std::string_view(id, static_cast<size_t>(n)));
}

void TCustomerVoices::Speak(bool female) {
  if (SpokenCount_ >= MaxCustVoicesPerQueue) return;
  ++SpokenCount_;

  // A tuning value above the table would name phrases that do not exist.
  const int choices = std::clamp(MaxCustVoiceIdx, 1, static_cast<int>(kPhrases.size()));
  int p = Random(choices);
  // LastPhrase_ is one-based, so 0 matches no draw. The try limit ends the loop when choices is 1.
  for (int tries = 0; tries < 999 && p + 1 == LastPhrase_; ++tries) p = Random(choices);
  LastPhrase_ = p + 1;

  // A silent turn has already used up one of the queue's phrases and become LastPhrase_.
  if (Random(3) == 0) return;
  // Spoken during the floor's frame, which allocates nothing: the id is put together in place.
  const std::string_view prefix = female ? kFemalePrefix : kMalePrefix;
  const std::string_view phrase = kPhrases[static_cast<size_t>(p)];
  std::array<char, kIdCapacity> id{};
  std::copy(prefix.begin(), prefix.end(), id.begin());
  std::copy(phrase.begin(), phrase.end(), id.begin() + static_cast<std::ptrdiff_t>(prefix.size()));
  PlaySound(std::string_view(id.data(), prefix.size() + phrase.size()));
}

void TCustomerVoices::Reset() {
  LastPhrase_ = 0;
  SpokenCount_ = 0;
}

}  // namespace karvo
