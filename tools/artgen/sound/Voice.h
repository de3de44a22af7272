#pragma once
// A small formant speech synthesiser for the characters' short utterances. A phrase is a
// list of phones with durations and pitch targets; formants, pitch and loudness glide
// between the targets, so the result is a soft, vowel-like babble with the rhythm and
// melody of the word rather than intelligible speech.
#include <string>
#include <vector>

#include "Synth.h"

namespace artgen::sound {

struct Speaker {
  double pitchHz = 120.0;     // speaking fundamental
  double formantScale = 1.0;  // vocal tract length: ~1.0 men, ~1.17 women, more for children
  double breath = 0.08;       // aspiration mixed into voiced sound
  double vibratoCents = 12.0;
  double brightness = 1.0;  // weight of the upper formants
};

struct Phone {
  std::string sym;  // see Voice.cpp for the inventory ("a", "e", "i", "m", "s", "k", "h", ...)
  double ms = 80.0;
  double semitones = 0.0;  // pitch target relative to the speaker's pitch
  double amp = 1.0;
};

// Renders the phrase (mono, unnormalised, with a little silence at each end).
Buffer Speak(const Speaker& who, const std::vector<Phone>& phrase, uint32_t seed);

// The recognisable voices of the game.
Speaker MaleSpeaker(int variant);    // customers, variant 0..6
Speaker FemaleSpeaker(int variant);  // customers, variant 0..6
Speaker JasmineSpeaker();            // the young shop owner

// Phrases used by the sound table.
std::vector<Phone> PraisePhrase(const std::string& word);  // "amazing", ..., "wow"
std::vector<Phone> HmPhrase(int variant);
std::vector<Phone> GigglePhrase(int variant);
std::vector<Phone> OughPhrase(int variant);
std::vector<Phone> SatisfiedAhPhrase();
std::vector<Phone> OkayPhrase(int variant);
std::vector<Phone> YesPhrase(int variant);

}  // namespace artgen::sound
