// The progress record's byte layout, field by field, and its round trips: a record written by
// a later version, with every block filled, must come back byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

#include "profiles/ProgressRec.h"

namespace karvo {
namespace {

// A record image with every byte clear, the starting point into which a test writes just the bytes
// it expects to differ.
std::vector<uint8_t> Zeros() { return std::vector<uint8_t>(TProgressRec::kSize, 0); }

// Writes the low `size` bytes of `v` from `off` on, lowest byte first: 1234 is 0x04D2, so size 4
// gives D2 04 00 00. The size must not exceed 4, since a shift by 32 is undefined for a 32-bit
// value, and `off + size` must stay inside `b`, which is not checked.
void PutLE(std::vector<uint8_t>& b, std::size_t off, std::size_t size, uint32_t v) {
  for (std::size_t i = 0; i < size; ++i) b[off + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Each case sets one field in a fresh record and expects a zero image with only that field's bytes
// filled in. Because whole images are compared, a field that also disturbs a neighbour fails as
// surely as one at the wrong offset.
TEST(ProgressRec, EachFieldSitsAtItsOffsetAndNothingElseMoves) {
  struct Case {
    const char* field;
    std::size_t offset, size;
    uint32_t value;
    std::function<void(TProgressRec&)> set;
  };
  // Arrays are checked at their first and last elements, which pins both start and stride.
  // BestEarnings runs level by level within a city: [1][2] lies at 4 + 4 * (1 * 10 + 2) = 52.
  // Negative numbers are listed as their two's complement, so Tokens -2 is 0xFFFFFFFE.
  const Case cases[] = {
      {"OpeningStoryTold", 0, 1, 1, [](TProgressRec& r) { r.OpeningStoryTold = true; }},
      {"BestEarnings city 1 level 1", 4, 4, 1234, [](TProgressRec& r) { r.BestEarnings[0][0] = 1234; }},
      {"BestEarnings city 2 level 3", 52, 4, 500, [](TProgressRec& r) { r.BestEarnings[1][2] = 500; }},
      {"BestEarnings city 6 level 10", 240, 4, 0x01020304,
       [](TProgressRec& r) { r.BestEarnings[5][9] = 0x01020304; }},
      {"JasmineSales city 1", 244, 4, 77, [](TProgressRec& r) { r.JasmineSales[0] = 77; }},
      {"JasmineSales city 6", 264, 4, 78, [](TProgressRec& r) { r.JasmineSales[5] = 78; }},
      {"RivalSales city 1", 268, 4, 79, [](TProgressRec& r) { r.RivalSales[0] = 79; }},
      {"RivalSales city 6", 288, 4, 80, [](TProgressRec& r) { r.RivalSales[5] = 80; }},
      {"BoutiqueOpen city 1 boutique 3", 292, 1, 1, [](TProgressRec& r) { r.BoutiqueOpen[0][0] = true; }},
      {"BoutiqueOpen city 2 boutique 4", 296, 1, 1, [](TProgressRec& r) { r.BoutiqueOpen[1][1] = true; }},
      {"BoutiqueOpen city 6 boutique 5", 309, 1, 1, [](TProgressRec& r) { r.BoutiqueOpen[5][2] = true; }},
      {"CityWon city 1", 310, 1, 1, [](TProgressRec& r) { r.CityWon[0] = true; }},
      {"CityWon city 6", 315, 1, 1, [](TProgressRec& r) { r.CityWon[5] = true; }},
      {"ShopItems 1", 316, 1, 0xAB, [](TProgressRec& r) { r.ShopItems[0] = 0xAB; }},
      {"ShopItems 30", 345, 1, 0xCD, [](TProgressRec& r) { r.ShopItems[29] = 0xCD; }},
      {"Tokens", 348, 4, 0xFFFFFFFE, [](TProgressRec& r) { r.Tokens = -2; }},
      {"ModelKindIntroduced 1", 352, 1, 1, [](TProgressRec& r) { r.ModelKindIntroduced[0] = true; }},
      {"ModelKindIntroduced 17", 368, 1, 1, [](TProgressRec& r) { r.ModelKindIntroduced[16] = true; }},
      {"ConceptIntroduced 1", 369, 1, 1, [](TProgressRec& r) { r.ConceptIntroduced[0] = true; }},
      {"ConceptIntroduced 12", 380, 1, 1, [](TProgressRec& r) { r.ConceptIntroduced[11] = true; }},
      {"SoundOn", 381, 1, 1, [](TProgressRec& r) { r.SoundOn = true; }},
      {"MusicOn", 382, 1, 1, [](TProgressRec& r) { r.MusicOn = true; }},
      {"FullScreen", 383, 1, 1, [](TProgressRec& r) { r.FullScreen = true; }},
      {"WideScreenBorders", 384, 1, 1, [](TProgressRec& r) { r.WideScreenBorders = true; }},
      {"TutorialOn", 385, 1, 1, [](TProgressRec& r) { r.TutorialOn = true; }},
      {"SoundVolume", 388, 4, 70, [](TProgressRec& r) { r.SoundVolume = 70; }},
      {"MusicVolume", 392, 4, 50, [](TProgressRec& r) { r.MusicVolume = 50; }},
      {"TutorialShown 1", 396, 1, 1, [](TProgressRec& r) { r.TutorialShown[0] = true; }},
      {"TutorialShown 21", 416, 1, 1, [](TProgressRec& r) { r.TutorialShown[20] = true; }},
      {"CountryTrophies city 1", 417, 1, 1, [](TProgressRec& r) { r.CountryTrophies[0] = true; }},
      {"CountryTrophies city 6", 422, 1, 1, [](TProgressRec& r) { r.CountryTrophies[5] = true; }},
      {"CustomerTrophies 1", 423, 1, 1, [](TProgressRec& r) { r.CustomerTrophies[0] = true; }},
      {"CustomerTrophies 2", 424, 1, 1, [](TProgressRec& r) { r.CustomerTrophies[1] = true; }},
      {"FlowerTrophies 1", 425, 1, 1, [](TProgressRec& r) { r.FlowerTrophies[0] = true; }},
      {"FlowerTrophies 2", 426, 1, 1, [](TProgressRec& r) { r.FlowerTrophies[1] = true; }},
      {"MoneyTrophies 1", 427, 1, 1, [](TProgressRec& r) { r.MoneyTrophies[0] = true; }},
      {"MoneyTrophies 2", 428, 1, 1, [](TProgressRec& r) { r.MoneyTrophies[1] = true; }},
      {"HappyCustomerCount", 432, 4, 123456, [](TProgressRec& r) { r.HappyCustomerCount = 123456; }},
      {"StagedCustomerCount", 436, 4, 0x80000000, [](TProgressRec& r) { r.StagedCustomerCount = INT32_MIN; }},
  };
  for (const auto& c : cases) {
    // Not DefaultProgressRec(): its options and volumes are nonzero and would show up in the
    // image.
    TProgressRec rec;
    c.set(rec);
    auto want = Zeros();
    PutLE(want, c.offset, c.size, c.value);
    EXPECT_EQ(EncodeProgress(rec), want) << c.field;
    // Decoding is checked against the handmade image, so an encoder and decoder sharing the same
    // wrong offset cannot hide each other's mistake.
    EXPECT_EQ(DecodeProgress(want), rec) << c.field;
  }
}

TEST(ProgressRec, DefaultRecordIsZeroButTheOptions) {
  auto want = Zeros();
  // The five option Booleans, SoundOn to TutorialOn. The volumes below fit in one byte, so the
  // upper three bytes of each stay zero.
  for (std::size_t i = 381; i <= 385; ++i) want[i] = 1;
  want[388] = 70;
  want[392] = 50;
  EXPECT_EQ(EncodeProgress(DefaultProgressRec()), want);
}

// Offsets whose bytes are not kept as they are: padding (written as zero) and Booleans
// (written as 0 or 1).
const std::set<std::size_t>& PaddingOffsets() {
  // The gaps that bring the next four-byte field to a multiple of four: 4, 348, 388 and 432.
  static const std::set<std::size_t> s{1, 2, 3, 346, 347, 386, 387, 429, 430, 431};
  return s;
}
// The ranges are half-open. Offsets 316 to 345 are left out because ShopItems are plain bytes
// whose full value must survive.
bool IsBoolOffset(std::size_t i) {
  return i == 0 || (i >= 292 && i < 316) || (i >= 352 && i < 386) || (i >= 396 && i < 429);
}

TEST(ProgressRec, AnyRecordOfALaterVersionComesBackByteForByte) {
  // A fixed seed repeats the same records on every run, so a failing round can be reproduced.
  std::mt19937 gen(15);
  for (int round = 0; round < 300; ++round) {
    // A well-formed record with every block filled at random: Booleans 0 or 1, padding zero.
    std::vector<uint8_t> bytes(TProgressRec::kSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (PaddingOffsets().contains(i))
        bytes[i] = 0;
      else if (IsBoolOffset(i))
        bytes[i] = static_cast<uint8_t>(gen() & 1);
      else
        bytes[i] = static_cast<uint8_t>(gen());
    }
    ASSERT_EQ(EncodeProgress(DecodeProgress(bytes)), bytes) << round;
  }
}

TEST(ProgressRec, ArbitraryBytesChangeOnlyInPaddingAndBooleans) {
  std::mt19937 gen(1515);
  for (int round = 0; round < 300; ++round) {
    // Rounds cycle through 0, 50 and 100 surplus bytes, which decoding must ignore.
    std::vector<uint8_t> bytes(TProgressRec::kSize + round % 3 * 50);  // padded files too
    for (auto& b : bytes) b = static_cast<uint8_t>(gen());
    const auto out = EncodeProgress(DecodeProgress(bytes));
    ASSERT_EQ(out.size(), TProgressRec::kSize);
    // Bounded by `out`, since `bytes` may be longer. A Boolean byte such as 0x55 must come back as
    // 1.
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (PaddingOffsets().contains(i))
        ASSERT_EQ(out[i], 0) << i;
      else if (IsBoolOffset(i))
        ASSERT_EQ(out[i], bytes[i] != 0 ? 1 : 0) << i;
      else
        ASSERT_EQ(out[i], bytes[i]) << i;
    }
  }
}

// One byte too few is already refused, so kSize is the exact minimum; longer input is accepted, as
// the padded rounds above show.
TEST(ProgressRec, AShortRecordDoesNotDecode) {
  EXPECT_THROW(DecodeProgress(std::vector<uint8_t>(TProgressRec::kSize - 1, 1)), BinaryFormatError);
  EXPECT_THROW(DecodeProgress({}), BinaryFormatError);
}

}  // namespace
}  // namespace karvo
