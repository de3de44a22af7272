#include "audio/CustomerVoices.h"

#include <algorithm>
#include <string>

#include "audio/Sound.h"
#include "common/Random.h"

namespace karvo {

void TCustomerVoices::Speak(bool female) {
  if (SpokenCount_ >= MaxCustVoicesPerQueue) return;
  ++SpokenCount_;

  // A tuning value above the table would name phrases that do not exist.
  const int choices = std::clamp(MaxCustVoiceIdx, 1, static_cast<int>(kPhrases.size()));
  int p = Random(choices);
  for (int tries = 0; tries < 999 && p + 1 == LastPhrase_; ++tries) p = Random(choices);
  LastPhrase_ = p + 1;

  if (Random(3) == 0) return;
  std::string id = female ? "custfemale_" : "custmale_";
  id += kPhrases[p];
  PlaySound(id);
}

void TCustomerVoices::Reset() {
  LastPhrase_ = 0;
  SpokenCount_ = 0;
}

}  // namespace karvo
