/*
 * Checks which phrases the customer voices choose, how often they are heard and when a queue falls
 * silent. A real sound player runs on a fake device, whose play log shows whether a Speak call
 * produced sound and from which file. The fixed random seed makes the statistical checks
 * repeatable.
 */
#include "audio/CustomerVoices.h"

#include <gtest/gtest.h>

#include <string>

#include "FakeAudioDevice.h"
#include "SoundFolder.h"
#include "audio/SFXPlayer.h"
#include "audio/Sound.h"
#include "common/Random.h"

namespace karvo {
namespace {

using test::FakeAudioDevice;
using test::SoundFolder;

class CustomerVoicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto phrase : TCustomerVoices::kPhrases) {
      // Both voices need a file for each phrase, as the tests compare the played file by name.
      folder.Add("custmale_" + std::string(phrase) + ".ogg");
      folder.Add("custfemale_" + std::string(phrase) + ".ogg");
    }
    player.Path = folder.Path;
    player.LoadAll();
    SetSoundPlayer(&player);
    RandomSeed(3);
  }
  // The global pointer refers to a fixture member, so it is cleared before that member is
  // destroyed.
  void TearDown() override { SetSoundPlayer(nullptr); }

  SoundFolder folder;
  FakeAudioDevice device;
  TSFXPlayer player{device};
  TCustomerVoices voices;
};

TEST_F(CustomerVoicesTest, PhrasesNeverRepeatInARowAndPlayTwoTimesInThree) {
  const int queues = 1000;
  int spoken = 0;
  for (int q = 0; q < queues; ++q) {
    voices.Reset();
    EXPECT_EQ(voices.LastPhrase(), 0);
    int last = 0;
    for (int i = 0; i < 3; ++i) {
      const bool female = (q + i) % 2 == 0;
      const size_t before = device.PlayLog.size();
      voices.Speak(female);
      const int phrase = voices.LastPhrase();
      ASSERT_GE(phrase, 1);
      ASSERT_LE(phrase, 12);
      EXPECT_NE(phrase, last);
      last = phrase;
      // A call may stay silent, yet the checks above expect it to choose a new phrase.
      if (device.PlayLog.size() > before) {
        ASSERT_EQ(device.PlayLog.size(), before + 1);
        // LastPhrase counts from 1, with 0 for none yet, hence the - 1 for the table.
        const std::string expected = std::string(female ? "custfemale_" : "custmale_") +
                                     std::string(TCustomerVoices::kPhrases[phrase - 1]) + ".ogg";
        EXPECT_EQ(device.FileOf(device.PlayLog.back()), expected);
        ++spoken;
      }
    }
  }
  // Of 3000 calls about 2000 should sound; the tolerance allows 90 more or fewer.
  EXPECT_NEAR(spoken / (3.0 * queues), 2.0 / 3.0, 0.03);
}

TEST_F(CustomerVoicesTest, AQueueSpeaksAtMostItsLimitUntilReset) {
  voices.MaxCustVoicesPerQueue = 2;
  for (int i = 0; i < 10; ++i) voices.Speak(true);
  EXPECT_EQ(voices.SpokenCount(), 2);
  const int last = voices.LastPhrase();
  const size_t played = device.PlayLog.size();
  voices.Speak(false);
  EXPECT_EQ(voices.LastPhrase(), last);
  EXPECT_EQ(device.PlayLog.size(), played);

  voices.Reset();
  EXPECT_EQ(voices.SpokenCount(), 0);
  voices.Speak(false);
  EXPECT_EQ(voices.SpokenCount(), 1);
}

TEST_F(CustomerVoicesTest, TheChoiceStaysInsideTheTableWhateverItsTuning) {
  // Far above the 200 calls per round, so the queue limit does not cut the sampling short.
  voices.MaxCustVoicesPerQueue = 1000;
  for (int maxIdx : {0, 1, 2, 40}) {
    voices.MaxCustVoiceIdx = maxIdx;
    voices.Reset();
    for (int i = 0; i < 200; ++i) {
      voices.Speak(true);
      ASSERT_GE(voices.LastPhrase(), 1);
      // A limit of 0 or 1 must give phrase 1, 2 allows 1 and 2, and 40 is held to the table's 12.
      ASSERT_LE(voices.LastPhrase(), maxIdx >= 2 ? std::min(maxIdx, 12) : 1) << maxIdx;
    }
  }
}

}  // namespace
}  // namespace karvo
