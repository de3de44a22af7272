#include "profiles/ProgressRec.h"

#include <string>

namespace karvo {

namespace {
template <std::size_t N>
void ReadBools(ByteReader& r, std::array<bool, N>& flags) {
  for (auto& f : flags) f = r.Bool();
}
template <std::size_t N>
void WriteBools(ByteWriter& w, const std::array<bool, N>& flags) {
  for (bool f : flags) w.Bool(f);
}
template <std::size_t N>
void ReadInts(ByteReader& r, std::array<int32_t, N>& values) {
  for (auto& v : values) v = r.I32();
}
template <std::size_t N>
void WriteInts(ByteWriter& w, const std::array<int32_t, N>& values) {
  for (int32_t v : values) w.I32(v);
}
}  // namespace

void TProgressRec::Read(ByteReader& r) {
  OpeningStoryTold = r.Bool();
  r.Skip(3);
  for (auto& city : BestEarnings) ReadInts(r, city);
  ReadInts(r, JasmineSales);
  ReadInts(r, RivalSales);
  for (auto& city : BoutiqueOpen) ReadBools(r, city);
  ReadBools(r, CityWon);
  for (auto& b : ShopItems) b = r.U8();
  r.Skip(2);
  Tokens = r.I32();
  ReadBools(r, ModelKindIntroduced);
  ReadBools(r, ConceptIntroduced);
  SoundOn = r.Bool();
  MusicOn = r.Bool();
  FullScreen = r.Bool();
  WideScreenBorders = r.Bool();
  TutorialOn = r.Bool();
  r.Skip(2);
  SoundVolume = r.I32();
  MusicVolume = r.I32();
  ReadBools(r, TutorialShown);
  ReadBools(r, CountryTrophies);
  ReadBools(r, CustomerTrophies);
  ReadBools(r, FlowerTrophies);
  ReadBools(r, MoneyTrophies);
  r.Skip(3);
  HappyCustomerCount = r.I32();
  StagedCustomerCount = r.I32();
}

void TProgressRec::Write(ByteWriter& w) const {
  w.Bool(OpeningStoryTold);
  w.Zeros(3);
  for (const auto& city : BestEarnings) WriteInts(w, city);
  WriteInts(w, JasmineSales);
  WriteInts(w, RivalSales);
  for (const auto& city : BoutiqueOpen) WriteBools(w, city);
  WriteBools(w, CityWon);
  for (auto b : ShopItems) w.U8(b);
  w.Zeros(2);
  w.I32(Tokens);
  WriteBools(w, ModelKindIntroduced);
  WriteBools(w, ConceptIntroduced);
  w.Bool(SoundOn);
  w.Bool(MusicOn);
  w.Bool(FullScreen);
  w.Bool(WideScreenBorders);
  w.Bool(TutorialOn);
  w.Zeros(2);
  w.I32(SoundVolume);
  w.I32(MusicVolume);
  WriteBools(w, TutorialShown);
  WriteBools(w, CountryTrophies);
  WriteBools(w, CustomerTrophies);
  WriteBools(w, FlowerTrophies);
  WriteBools(w, MoneyTrophies);
  w.Zeros(3);
  w.I32(HappyCustomerCount);
  w.I32(StagedCustomerCount);
}

TProgressRec DecodeProgress(std::span<const uint8_t> bytes) {
  if (bytes.size() < TProgressRec::kSize)
    throw BinaryFormatError("progress record holds " + std::to_string(bytes.size()) + " bytes, needs " +
                            std::to_string(TProgressRec::kSize));
  ByteReader r(bytes.first(TProgressRec::kSize));
  TProgressRec rec;
  rec.Read(r);
  return rec;
}

std::vector<uint8_t> EncodeProgress(const TProgressRec& rec) {
  ByteWriter w;
  rec.Write(w);
  return w.Take();
}

}  // namespace karvo
