#pragma once
// The one record of "Players.dat", 334 bytes: six name slots (short strings of capacity 12) and
// the selected name (a short string of capacity 255). The fields are kept byte for byte; what a
// damaged length or a strange character means is the name list's business (NameList.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/BinaryIO.h"
#include "common/records/RawShortString.h"

namespace karvo {

inline constexpr int kNameSlotCount = 6;

struct TPlayersFileRec {
  static constexpr std::size_t kSize = 334;
  static constexpr std::size_t kSelNameOffset = 78;

  std::array<TRawShortString<12>, kNameSlotCount> Names{};  // index 0 is slot 1
  TRawShortString<255> SelName;

  void Read(ByteReader& r) {
    for (auto& n : Names) n.Read(r);
    SelName.Read(r);
  }
  void Write(ByteWriter& w) const {
    for (const auto& n : Names) n.Write(w);
    SelName.Write(w);
  }
  bool operator==(const TPlayersFileRec&) const = default;
};

// Decoding uses the first kSize bytes and throws BinaryFormatError when there are fewer.
TPlayersFileRec DecodePlayers(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodePlayers(const TPlayersFileRec& rec);

}  // namespace karvo
