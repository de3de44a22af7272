/*
 * Moves the progress record between memory and its fixed byte layout. Read and Write walk the same
 * fields in the same order with no tags or lengths between them, so a field moved, added or
 * resized in one must change alike in the other, or the values after it shift. The two free
 * functions wrap them for a whole record.
 */
#include "profiles/ProgressRec.h"

#include <string>

namespace karvo {

void TProgressRec::Read(ByteReader& r) {
  OpeningStoryTold = r.Bool();
  // Brings the offset from 1 to 4, so the 32-bit earnings start on a multiple of four.
  r.Skip(3);
  for (auto& city : BestEarnings) ReadArray(r, city);
  ReadArray(r, JasmineSales);
  ReadArray(r, RivalSales);
  for (auto& city : BoutiqueOpen) ReadArray(r, city);
  ReadArray(r, CityWon);
  for (auto& b : ShopItems) b = r.U8();
  // ShopItems ends at offset 346; two more bytes put Tokens at 348.
  r.Skip(2);
  Tokens = r.I32();
  ReadArray(r, ModelKindIntroduced);
  ReadArray(r, ConceptIntroduced);
  SoundOn = r.Bool();
  MusicOn = r.Bool();
  FullScreen = r.Bool();
  WideScreenBorders = r.Bool();
  TutorialOn = r.Bool();
  r.Skip(2);
  SoundVolume = r.I32();
  MusicVolume = r.I32();
  ReadArray(r, TutorialShown);
  ReadArray(r, CountryTrophies);
  ReadArray(r, CustomerTrophies);
  ReadArray(r, FlowerTrophies);
  ReadArray(r, MoneyTrophies);
  // The trophies end at offset 429; three more bytes make 432, and the two counters end the record
  // at 440.
  r.Skip(3);
  HappyCustomerCount = r.I32();
  StagedCustomerCount = r.I32();
}

void TProgressRec::Write(ByteWriter& w) const {
  w.Bool(OpeningStoryTold);
  w.Zeros(3);
  for (const auto& city : BestEarnings) WriteArray(w, city);
  WriteArray(w, JasmineSales);
  WriteArray(w, RivalSales);
  for (const auto& city : BoutiqueOpen) WriteArray(w, city);
  WriteArray(w, CityWon);
  for (auto b : ShopItems) w.U8(b);
  w.Zeros(2);
  w.I32(Tokens);
  WriteArray(w, ModelKindIntroduced);
  WriteArray(w, ConceptIntroduced);
  w.Bool(SoundOn);
  w.Bool(MusicOn);
  w.Bool(FullScreen);
  w.Bool(WideScreenBorders);
  w.Bool(TutorialOn);
  w.Zeros(2);
  w.I32(SoundVolume);
  w.I32(MusicVolume);
  WriteArray(w, TutorialShown);
  WriteArray(w, CountryTrophies);
  WriteArray(w, CustomerTrophies);
  WriteArray(w, FlowerTrophies);
  WriteArray(w, MoneyTrophies);
  w.Zeros(3);
  w.I32(HappyCustomerCount);
  w.I32(StagedCustomerCount);
}

TProgressRec DecodeProgress(std::span<const uint8_t> bytes) {
  return ReadRecord<TProgressRec>(bytes, "progress record");
}

std::vector<uint8_t> EncodeProgress(const TProgressRec& rec) { return WriteRecord(rec); }

}  // namespace karvo
