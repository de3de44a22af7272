// balance-seed-save: a save folder with one profile that owns the given upgrades, so a single
// level can be played with what a shop path would own by then (karvo-play --level C:L
// --save-dir DIR). Items are numbered 1..30 in the shop's order; the others keep a new
// profile's levels.
//
// usage: balance-seed-save DIR [ITEM=LEVEL ...]
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "profiles/PlayersFileRec.h"
#include "profiles/ProgressRec.h"
#include "shop/UpgradeItems.h"

namespace {

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace karvo;
  if (argc < 2) {
    std::fprintf(stderr, "usage: balance-seed-save DIR [ITEM=LEVEL ...]\n");
    return 2;
  }
  TProgressRec rec = DefaultProgressRec();
  rec.ShopItems = StartShopItems();
  rec.TutorialOn = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view a = argv[i];
    const size_t eq = a.find('=');
    int item = 0, level = 0;
    if (eq == std::string_view::npos ||
        std::from_chars(a.data(), a.data() + eq, item).ec != std::errc() ||
        std::from_chars(a.data() + eq + 1, a.data() + a.size(), level).ec != std::errc() || item < 1 ||
        item > kUpgradeItemCount || level < 0 || level > 3) {
      std::fprintf(stderr, "balance-seed-save: %s: expected ITEM=LEVEL, item 1..30, level 0..3\n", argv[i]);
      return 2;
    }
    rec.ShopItems[static_cast<size_t>(item - 1)] = static_cast<uint8_t>(level);
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  TPlayersFileRec list;
  list.Names[0].Assign("PLAYER");
  list.SelName.Assign("PLAYER");
  WriteBytes(folder / "Players.dat", EncodePlayers(list));
  WriteBytes(folder / "PLAYER.sav", EncodeProgress(rec));
  return 0;
}
