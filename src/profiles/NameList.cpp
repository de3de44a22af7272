/*
 * Holds the profile list as the record of its file and edits it in memory, with slots numbered one
 * above their array index. Operations that drop names collect the survivors and pass them to
 * SetSlots, which closes the gaps. The selection exists twice, as a slot number and as text in the
 * record; only the text is saved, and Revalidate finds the number again from it.
 */
#include "profiles/NameList.h"

#include <algorithm>

#include "profiles/ProfileName.h"
#include "profiles/RecordFile.h"

namespace karvo {

namespace {
bool SlotInRange(int slot) { return slot >= 1 && slot <= kNameSlotCount; }
}  // namespace

std::string EntryToProfileName(std::string_view text) {
  std::string name = UpperCase(TrimSpaces(text));
  // The cut can leave a space at the end, hence the second trim: "ABCDEFGHIJK LM" is cut to twelve
  // characters, "ABCDEFGHIJK ", and stored as "ABCDEFGHIJK".
  if (name.size() > kMaxProfileNameLength) name = TrimSpaces(name.substr(0, kMaxProfileNameLength));
  return IsValidProfileName(name) ? name : std::string();
}

void TNameList::SetSlots(const std::vector<std::string>& names) {
  for (int i = 0; i < kNameSlotCount; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    // Slots past the end of `names` are cleared, and names past the sixth are ignored.
    Rec_.Names[n].Assign(n < names.size() ? names[n] : std::string());
  }
}

// The range test comes first, so a slot outside 1..6 never reaches the array.
bool TNameList::IsUsed(int slot) const { return SlotInRange(slot) && Rec_.Names[slot - 1].length != 0; }

std::string TNameList::Name(int slot) const {
  return IsUsed(slot) ? Rec_.Names[slot - 1].Text() : std::string();
}

std::vector<std::string> TNameList::Names() const {
  std::vector<std::string> out;
  for (int slot = 1; slot <= kNameSlotCount; ++slot)
    if (IsUsed(slot)) out.push_back(Name(slot));
  return out;
}

bool TNameList::IsFull() const {
  for (int slot = 1; slot <= kNameSlotCount; ++slot)
    if (!IsUsed(slot)) return false;
  return true;
}

bool TNameList::IsEmpty() const {
  for (int slot = 1; slot <= kNameSlotCount; ++slot)
    if (IsUsed(slot)) return false;
  return true;
}

bool TNameList::NameExists(std::string_view name) const {
  const std::string wanted = UpperCase(TrimSpaces(name));
  if (wanted.empty()) return false;
  for (int slot = 1; slot <= kNameSlotCount; ++slot)
    if (IsUsed(slot) && Name(slot) == wanted) return true;
  return false;
}

TFsResult TNameList::LoadFromFile() {
  Rec_ = TPlayersFileRec{};
  if (Fs == nullptr) return {};
  const TRecordRead read = ReadRecordFile(*Fs, kFileName, TPlayersFileRec::kSize);
  if (read.Source == TRecordSource::None) {
    // Zero length is what CreateEmptyFile writes, so it means an empty list and not a damaged
    // file.
    if (read.MainIsFile && read.MainSize == 0) return {};
    return CreateEmptyFile();
  }
  Rec_ = DecodePlayers(read.Bytes);
  // A slot whose length byte is beyond its field, or whose text is no name, is dropped here.
  std::vector<std::string> kept;
  for (const auto& slot : Rec_.Names) {
    if (slot.length == 0 || !slot.LengthValid()) continue;
    if (const std::string text = slot.Text(); IsValidProfileName(text)) kept.push_back(text);
  }
  // SelName stays as read even if its name was just dropped, and SelNameIdx is not touched;
  // Revalidate brings them back in line.
  SetSlots(kept);
  return {};
}

TFsResult TNameList::SaveToFile() {
  if (Fs == nullptr) return TFsResult::Failure("no save folder");
  const std::vector<uint8_t> bytes = EncodePlayers(Rec_);
  return WriteRecordFile(*Fs, kFileName, bytes, TPlayersFileRec::kSize);
}

TFsResult TNameList::CreateEmptyFile() {
  Rec_ = TPlayersFileRec{};
  if (Fs == nullptr) return TFsResult::Failure("no save folder");
  return WriteRecordFile(*Fs, kFileName, {}, TPlayersFileRec::kSize);
}

void TNameList::SelectNameIdx(int index) {
  SelNameIdx = std::clamp(index, 1, kNameSlotCount);
  if (!IsUsed(SelNameIdx)) {
    // Walks towards slot 1: with slots 1 and 2 used, index 5 selects 2. If no slot is used, the
    // index stays and SelName becomes empty.
    for (int slot = SelNameIdx; slot >= 1; --slot) {
      if (IsUsed(slot)) {
        SelNameIdx = slot;
        break;
      }
    }
  }
  Rec_.SelName.Assign(Name(SelNameIdx));
}

TFsResult TNameList::AddName(std::string_view name) {
  if (const std::string clean = EntryToProfileName(name); !clean.empty()) {
    for (int slot = 1; slot <= kNameSlotCount; ++slot) {
      if (!IsUsed(slot)) {
        Rec_.Names[slot - 1].Assign(clean);
        SelectNameIdx(slot);
        break;
      }
    }
  }
  return SaveToFile();
}

TFsResult TNameList::DeleteSelName() {
  const int sel = std::clamp(SelNameIdx, 1, kNameSlotCount);
  std::vector<std::string> names;
  for (int slot = 1; slot <= kNameSlotCount; ++slot)
    if (slot != sel && IsUsed(slot)) names.push_back(Name(slot));
  SetSlots(names);
  int found = 0;
  // Searched after packing. Deleting slot 2 of 3 moves the third name into slot 2, which stays
  // selected; deleting slot 3 of 3 selects slot 2.
  for (int slot = sel; slot >= 1 && found == 0; --slot)
    if (IsUsed(slot)) found = slot;
  if (found != 0) {
    SelectNameIdx(found);
  } else {
    Rec_.SelName.Assign("");
  }
  return SaveToFile();
}

void TNameList::Revalidate() {
  std::vector<std::string> kept;
  for (int slot = 1; slot <= kNameSlotCount; ++slot) {
    if (!IsUsed(slot)) continue;
    const std::string name = Name(slot);
    if (!IsValidProfileName(name)) continue;
    // Without a callback no name is kept and the list ends up empty, so set it before calling
    // Revalidate.
    if (OnSaveFileExistenceQuestion && OnSaveFileExistenceQuestion(name)) kept.push_back(name);
  }
  SetSlots(kept);
  SelNameIdx = 1;
  // SetSlots does not touch SelName, so this is still the selection from before the names were
  // dropped.
  const std::string sel = SelName();
  for (int slot = 1; slot <= kNameSlotCount; ++slot) {
    if (IsUsed(slot) && Name(slot) == sel) {
      SelNameIdx = slot;
      return;
    }
  }
  // The old selection is gone. On an empty list Name(1) is empty, and so is SelName.
  Rec_.SelName.Assign(Name(1));
}

// The order decides the answer: the access code is tested on the raw text before it can count as a
// name, and a listed name gives neDuplicate even when the list is full.
TNameEntryOutcome ClassifyNameEntry(const TNameList& list, std::string_view text) {
  if (IsCheatAccessCode(text)) return TNameEntryOutcome::neCheatCode;
  if (EntryToProfileName(text).empty()) return TNameEntryOutcome::neNoName;
  // Passes the shortened name, because NameExists trims and capitalises but does not cut to twelve
  // characters.
  if (list.NameExists(EntryToProfileName(text))) return TNameEntryOutcome::neDuplicate;
  if (list.IsFull()) return TNameEntryOutcome::neListFull;
  return TNameEntryOutcome::neAdd;
}

}  // namespace karvo
