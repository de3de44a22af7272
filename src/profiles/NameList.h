#pragma once
// The profile list: up to six names kept in "Players.dat" and the name of the selected profile.
// This is the list's data and its rules; drawing the list and picking a row with the mouse
// belong to the profile window, which holds a TNameList and asks it.
//
// Rules:
// - Used slots are packed from slot 1 upwards after every operation that changes the list.
// - Every name in the list is a valid profile name (ProfileName.h): a name read from the file
//   that is not one is dropped at once, as if its save file were missing.
// - SelName is compared with the slots byte for byte; SelNameIdx is the selected slot, 1..6.
// - AddName and DeleteSelName save the list; selecting alone does not (the next add, delete or
//   the end of the program writes it). Every write is crash-safe (RecordFile.h) and its result
//   says whether it worked.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/PlayersFileRec.h"
#include "profiles/SaveFolderFs.h"

namespace karvo {

class TNameList {
 public:
  static constexpr const char* kFileName = "Players.dat";

  ISaveFolderFs* Fs = nullptr;  // the save folder; without one nothing is read or written
  int SelNameIdx = 1;
  // Asked by Revalidate for every listed name: does its save file exist? Unanswered is no.
  std::function<bool(const std::string& name)> OnSaveFileExistenceQuestion;

  // Reads the list: from "Players.dat", else its backup; when neither holds a whole record the
  // list is emptied and the file created empty (a file that is already empty stays as it is).
  // The result is that of creating the empty file (Ok when nothing had to be written).
  TFsResult LoadFromFile();
  TFsResult SaveToFile();
  // Empties every slot and SelName and writes an empty (zero-length) file.
  TFsResult CreateEmptyFile();

  // Adds the name (spaces at its ends removed, in capitals, at most 12 characters) in the first
  // free slot and selects it; nothing is added when the list is full or no valid name remains.
  // Saves the list in every case.
  TFsResult AddName(std::string_view name);
  // Removes the selected name, moves the later ones up and selects the nearest used slot at or
  // above it (SelName empty when none is left). Saves the list.
  TFsResult DeleteSelName();
  // Selects slot `index` (clamped into 1..6), or the nearest used slot above an empty one.
  void SelectNameIdx(int index);
  // Drops every name whose save file is missing, packs the list and selects SelName again
  // (slot 1 when SelName is no longer listed). Not saved.
  void Revalidate();

  // The name, without spaces at its ends and in capitals, is listed already.
  bool NameExists(std::string_view name) const;
  bool IsFull() const;
  bool IsEmpty() const;
  bool IsUsed(int slot) const;       // slot 1..6
  std::string Name(int slot) const;  // empty for an empty slot or a slot outside 1..6
  std::string SelName() const { return Rec_.SelName.Text(); }
  std::vector<std::string> Names() const;  // the used slots, in order
  const TPlayersFileRec& Record() const { return Rec_; }

 private:
  void SetSlots(const std::vector<std::string>& names);
  TPlayersFileRec Rec_;
};

// What confirming the name entry with `text` does.
enum class TNameEntryOutcome {
  neCheatCode,  // the access code: no profile is added; the cheat mode goes on
  neNoName,     // nothing that could be a name (blank): nothing happens
  neDuplicate,  // already listed: "Profile Already Exists"
  neListFull,   // six profiles: nothing is added
  neAdd,        // AddName(text) adds it
};
TNameEntryOutcome ClassifyNameEntry(const TNameList& list, std::string_view text);

// The name AddName would store for `text`; empty when none.
std::string EntryToProfileName(std::string_view text);

}  // namespace karvo
