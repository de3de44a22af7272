#pragma once
// The per-profile progress record: everything a profile has achieved and its options, stored
// whole as the 440 bytes of "<NAME>.sav". The main form keeps the live record (its option
// fields are the options themselves) and the default record a new profile starts from; saving
// gathers each owner's block into the live record and loading hands it back.
//
// The byte layout is fixed and encoded field by field, little-endian. Arrays are indexed from 0
// for the first city, level, item or slot. Booleans are one byte: any non-zero byte reads as
// true and is written back as 1. Padding is written as zero and ignored when read. Every other
// byte survives a read and a write unchanged, so a block whose owner does not exist yet (or a
// value this version does not understand) is kept as it was found.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/BinaryIO.h"

namespace karvo {

inline constexpr int kProgressCityCount = 6;
inline constexpr int kProgressLevelsPerCity = 10;
inline constexpr int kStoredBoutiquesPerCity = 3;  // boutiques 3, 4 and 5; 1 and 2 are always open
inline constexpr int kShopItemCount = 30;
inline constexpr int kIntroducedModelKindCount = 17;
inline constexpr int kIntroducedConceptCount = 12;
inline constexpr int kTutorialSlotCount = 21;

struct TProgressRec {
  static constexpr std::size_t kSize = 440;

  bool OpeningStoryTold = false;
  // [city][level]: the best day's money of a won level; 0 means never won.
  std::array<std::array<int32_t, kProgressLevelsPerCity>, kProgressCityCount> BestEarnings{};
  std::array<int32_t, kProgressCityCount> JasmineSales{};
  std::array<int32_t, kProgressCityCount> RivalSales{};
  // [city][0..2]: boutiques 3, 4 and 5 of the city are open.
  std::array<std::array<bool, kStoredBoutiquesPerCity>, kProgressCityCount> BoutiqueOpen{};
  std::array<bool, kProgressCityCount> CityWon{};
  std::array<uint8_t, kShopItemCount> ShopItems{};  // the shop's state byte of each item
  int32_t Tokens = 0;
  std::array<bool, kIntroducedModelKindCount> ModelKindIntroduced{};
  std::array<bool, kIntroducedConceptCount> ConceptIntroduced{};
  bool SoundOn = false;
  bool MusicOn = false;
  bool FullScreen = false;
  bool WideScreenBorders = false;
  bool TutorialOn = false;
  int32_t SoundVolume = 0;
  int32_t MusicVolume = 0;
  std::array<bool, kTutorialSlotCount> TutorialShown{};
  std::array<bool, kProgressCityCount> CountryTrophies{};
  std::array<bool, 2> CustomerTrophies{};
  std::array<bool, 2> FlowerTrophies{};
  std::array<bool, 2> MoneyTrophies{};
  int32_t HappyCustomerCount = 0;
  int32_t StagedCustomerCount = 0;

  void Read(ByteReader& r);
  void Write(ByteWriter& w) const;
  bool operator==(const TProgressRec&) const = default;
};

// The option defaults of a new profile.
inline void SetDefaultOptions(TProgressRec& rec) {
  rec.SoundOn = rec.MusicOn = rec.FullScreen = rec.WideScreenBorders = rec.TutorialOn = true;
  rec.SoundVolume = 70;
  rec.MusicVolume = 50;
}

// The record of a new profile before the owners' initial states are gathered into it: all zero,
// with the option defaults. The main form gathers its components into this to build
// DefaultProgress (the upgrade shop's initial item bytes are the only non-zero block today).
inline TProgressRec DefaultProgressRec() {
  TProgressRec rec;
  SetDefaultOptions(rec);
  return rec;
}

// Whole-record codec. Decoding uses the first kSize bytes (more are ignored) and throws
// BinaryFormatError when there are fewer.
TProgressRec DecodeProgress(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeProgress(const TProgressRec& rec);

}  // namespace karvo
