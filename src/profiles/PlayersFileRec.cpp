#include "profiles/PlayersFileRec.h"

#include <string>

namespace karvo {

TPlayersFileRec DecodePlayers(std::span<const uint8_t> bytes) {
  if (bytes.size() < TPlayersFileRec::kSize)
    throw BinaryFormatError("player list holds " + std::to_string(bytes.size()) + " bytes, needs " +
                            std::to_string(TPlayersFileRec::kSize));
  ByteReader r(bytes.first(TPlayersFileRec::kSize));
  TPlayersFileRec rec;
  rec.Read(r);
  return rec;
}

std::vector<uint8_t> EncodePlayers(const TPlayersFileRec& rec) {
  ByteWriter w;
  rec.Write(w);
  return w.Take();
}

}  // namespace karvo
