#pragma once
// A save folder as a returning player leaves it: "Players.dat" with the given names and the
// selected one, and a progress file per name (the record given, else the new-profile record).
// Runs that are not about the first start begin from one, so they meet the menu, not the
// question for a name.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "profiles/PlayersFileRec.h"
#include "profiles/ProgressRec.h"
#include "shop/UpgradeItems.h"

namespace karvo::e2e {

// The record a new profile is saved with: the defaults and the shop's start items.
inline TProgressRec NewProfileRec() {
  TProgressRec rec = DefaultProgressRec();
  rec.ShopItems = StartShopItems();
  return rec;
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::filesystem::path SeedSaveFolder(const std::filesystem::path& folder,
                                            const std::vector<std::string>& names = {"PLAYER"},
                                            const std::string& selected = "PLAYER",
                                            const TProgressRec& progress = NewProfileRec()) {
  std::filesystem::create_directories(folder);
  TPlayersFileRec list;
  for (size_t i = 0; i < names.size() && i < list.Names.size(); ++i) list.Names[i].Assign(names[i]);
  list.SelName.Assign(selected);
  WriteBytes(folder / "Players.dat", EncodePlayers(list));
  for (const std::string& name : names) WriteBytes(folder / (name + ".sav"), EncodeProgress(progress));
  return folder;
}

}  // namespace karvo::e2e
