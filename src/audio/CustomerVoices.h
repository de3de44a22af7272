#pragma once
// The spoken praise of a paying customer: a short phrase, never the same one twice in a
// row, and only a few per stretch of the cash register queue.
#include <array>
#include <string_view>

namespace karvo {

// The customers' own sounds, "custmale<n><suffix>" or "custfemale<n><suffix>" ("hihi", "hm",
// "ough"): one of the 5 male or 7 female voices at random. Built in place, so a floor frame that
// plays one allocates nothing; a suffix too long for any sound id plays nothing.
inline constexpr int kMaleVoiceCount = 5, kFemaleVoiceCount = 7;
void PlayCustomerVoice(bool male, std::string_view suffix);

class TCustomerVoices {
 public:
  static constexpr std::array<std::string_view, 12> kPhrases = {"amazing", "awesome", "excellent", "fabulous",
                                                                "goodjob", "great",   "lovely",    "nice",
                                                                "seeyou",  "thanks",  "thebest",   "wow"};

  int MaxCustVoiceIdx = 12;       // phrases to choose from (at most the twelve above)
  int MaxCustVoicesPerQueue = 3;  // phrases until the next Reset

  // Picks the next phrase and, two times in three, plays it through PlaySound as
  // "custfemale_<phrase>" or "custmale_<phrase>".
  void Speak(bool female);
  void Reset();

  int LastPhrase() const { return LastPhrase_; }  // 0 none, else phrase index + 1
  int SpokenCount() const { return SpokenCount_; }

 private:
  int LastPhrase_ = 0;
  int SpokenCount_ = 0;
};

}  // namespace karvo
