/*
 * Converts the player list between its raw bytes and its record, 6 * 13 + 256 = 334 bytes.
 */
#include "profiles/PlayersFileRec.h"

namespace karvo {

TPlayersFileRec DecodePlayers(std::span<const uint8_t> bytes) {
  return ReadRecord<TPlayersFileRec>(bytes, "player list");
}

std::vector<uint8_t> EncodePlayers(const TPlayersFileRec& rec) { return WriteRecord(rec); }

}  // namespace karvo
