// "Players.dat" from outside bytes: read the way the game reads it at start-up, revalidated
// against save files that exist for some names, a row selected, a name added and the selected
// one deleted, and the list saved back into the scratch save folder and read again. Every name
// that comes out must be one the name entry could have typed, packed from slot 1.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzSupport.h"
#include "platform/PosixSaveFs.h"
#include "profiles/NameList.h"
#include "profiles/ProfileName.h"
#include "profiles/ProgressFile.h"

using namespace karvo;

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckList(const TNameList& list) {
  bool gap = false;
  for (int slot = 1; slot <= kNameSlotCount; ++slot) {
    if (!list.IsUsed(slot)) {
      gap = true;
      continue;
    }
    Check(!gap);
    Check(IsValidProfileName(list.Name(slot)));
  }
  Check(list.SelNameIdx >= 1 && list.SelNameIdx <= kNameSlotCount);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::ScratchFolder("players") / "save";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  fuzz::WriteBytes(folder / TNameList::kFileName, {data, size});
  // The last byte also picks the row, and which names have a save file.
  const uint8_t pick = size == 0 ? 0 : data[size - 1];

  TPosixSaveFs disk(folder);
  TNameList list;
  list.Fs = &disk;
  list.OnSaveFileExistenceQuestion = [&](const std::string& name) {
    return ProgressFileExists(disk, name) || (name.size() + pick) % 3 != 0;
  };
  list.LoadFromFile();
  for (const std::string& name : list.Names()) Check(IsValidProfileName(name));
  list.Revalidate();
  CheckList(list);
  const std::string sel = list.SelName();
  Check(sel.empty() || IsValidProfileName(sel));
  if (!sel.empty()) Check(SaveProgressFile(disk, sel, DefaultProgressRec()).Ok);

  list.SelectNameIdx(pick % 8);
  CheckList(list);
  Check(list.SaveToFile().Ok);
  TNameList reread;
  reread.Fs = &disk;
  reread.LoadFromFile();
  Check(reread.Names() == list.Names() && reread.SelName() == list.SelName());

  list.AddName(pick & 1 ? "  new player " : "LUCKY GO");
  CheckList(list);
  if (!list.SelName().empty()) DeleteProgressFile(disk, list.SelName());
  Check(list.DeleteSelName().Ok);
  CheckList(list);
  reread.LoadFromFile();
  Check(reread.Names() == list.Names());
  return 0;
}
