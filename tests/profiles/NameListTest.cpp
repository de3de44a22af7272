// The profile list's rules: which names are trusted from the file, the list operations, the
// revalidation against the save files, and what confirming the name entry does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "profiles/MemorySaveFs.h"
#include "profiles/NameList.h"
#include "profiles/ProfileName.h"

namespace karvo {
namespace {

using Names = std::vector<std::string>;

// A Players.dat with the slots' length bytes and characters exactly as given.
struct TRawSlot {
  // Kept apart from the characters so that a test can make the two disagree, such as length 13
  // with 12 characters, or length 0 in front of "GHOST".
  uint8_t length;
  std::string chars;
};
// Builds the record by hand, independently of the code under test: six slots of 13 bytes, each a
// length byte and 12 characters, then the selected name's length at 78 and its characters from 79.
// Bytes not filled stay 0, so an unused slot has length 0.
std::vector<uint8_t> PlayersBytes(const std::vector<TRawSlot>& slots, const std::string& sel) {
  std::vector<uint8_t> b(TPlayersFileRec::kSize, 0);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    b[i * 13] = slots[i].length;
    // Cut at 12, so a long name cannot run into the length byte of the next slot.
    for (std::size_t k = 0; k < slots[i].chars.size() && k < 12; ++k)
      b[i * 13 + 1 + k] = static_cast<uint8_t>(slots[i].chars[k]);
  }
  // The selected name is not cut, because one test needs an overlong one; it must fit in the rest
  // of the record.
  b[78] = static_cast<uint8_t>(sel.size());
  for (std::size_t k = 0; k < sel.size(); ++k) b[79 + k] = static_cast<uint8_t>(sel[k]);
  return b;
}
TRawSlot Slot(const std::string& s) { return {static_cast<uint8_t>(s.size()), s}; }

// A list read from a file holding `names` with `sel` selected, every save file present.
struct TListFixture {
  // Declared before the list, which keeps a pointer to it, so it is destroyed after the list. For
  // the same reason a copied fixture would still point at the original's files.
  TMemorySaveFs fs;
  TNameList list;
  TListFixture(const Names& names, const std::string& sel) {
    std::vector<TRawSlot> slots;
    for (const auto& n : names) slots.push_back(Slot(n));
    fs.Files[TNameList::kFileName] = PlayersBytes(slots, sel);
    list.Fs = &fs;
    list.OnSaveFileExistenceQuestion = [](const std::string&) { return true; };
    // Loading reads and filters the names; Revalidate then asks about the save files and settles
    // the selection, so the question handler must be set before it.
    list.LoadFromFile();
    list.Revalidate();
  }
};

TEST(ProfileName, OnlyNamesTheEntryCouldTypeAreValid) {
  const struct {
    std::string name;
    bool valid;
  } cases[] = {
      {"ANNA", true},
      {"A", true},
      {"ANNA MARIA", true},
      {"A  B", true},
      {"PLAYER 007", true},
      {"ABCDEFGHIJKL", true},
      {"ABCDEFGHIJKLM", false},
      {"", false},
      {" ANNA", false},
      {"ANNA ", false},
      {" ", false},
      {"anna", false},
      {"../../x", false},
      {"A/B", false},
      {".", false},
      {"..", false},
      {"A\tB", false},
      {"A\x01", false},
      {std::string("A\0B", 3), false},
      {"\xC3\x84NNA", false},
      {"ANNA.sav", false},
      {"ANNA\n", false},
  };
  // A valid name has 1 to 12 characters, from upper-case letters, digits and inner spaces, doubled
  // ones included. The row with a NUL gives its length explicitly, since a plain literal would end
  // at that byte.
  for (const auto& c : cases) EXPECT_EQ(IsValidProfileName(c.name), c.valid) << '"' << c.name << '"';
}

TEST(ProfileName, EntryTextBecomesTheStoredName) {
  const struct {
    std::string text, name;
  } cases[] = {{"  anna  ", "ANNA"},
               {"Bob", "BOB"},
               {"   ", ""},
               {"", ""},
               {"abcdefghijk mn", "ABCDEFGHIJK"},
               {"abcdefghijklmno", "ABCDEFGHIJKL"},
               {"a/b", ""},
               {"LUCKY GO", "LUCKY GO"}};
  // Cutting "abcdefghijk mn" to 12 characters leaves a space at the end, which must go as well,
  // because a stored name may not end in one. Text with a forbidden character gives an empty name
  // instead of a repaired one.
  for (const auto& c : cases) EXPECT_EQ(EntryToProfileName(c.text), c.name) << '"' << c.text << '"';
  // The code is compared with the text exactly as typed, before any trimming or change of case.
  EXPECT_TRUE(IsCheatAccessCode("LUCKY GO"));
  for (const char* other : {"LUCKY GO ", " LUCKY GO", "lucky go", "LUCKYGO", "LUCKY  GO"})
    EXPECT_FALSE(IsCheatAccessCode(other)) << other;
}

TEST(NameList, UntrustedNamesFromTheFileAreDropped) {
  TMemorySaveFs fs;
  // Slot 2 claims 13 characters, one more than fits, and slot 5 has length 0, so its characters do
  // not count. Slots 3 and 4 hold characters that a name may not have.
  fs.Files[TNameList::kFileName] = PlayersBytes(
      {Slot("ANNA"), {13, "ABCDEFGHIJKL"}, Slot("../../x"), Slot("A/B"), {0, "GHOST"}, Slot("BOB")}, "BOB");
  TNameList list;
  list.Fs = &fs;
  list.LoadFromFile();
  EXPECT_EQ(list.Names(), (Names{"ANNA", "BOB"}));
  list.OnSaveFileExistenceQuestion = [](const std::string&) { return true; };
  list.Revalidate();
  // Indexes count from 1. BOB was in slot 6 of the file and moves up to 2 when the bad slots are
  // dropped, and the selection is found again by name.
  EXPECT_EQ(list.SelNameIdx, 2);
  EXPECT_EQ(list.SelName(), "BOB");

  // The same list is loaded a second time, so ANNA and BOB must be gone afterwards. The selected
  // name is invalid here, and the selection falls back to the first name left.
  fs.Files[TNameList::kFileName] =
      PlayersBytes({Slot("\x01\x02"), Slot(" ANNA"), Slot("ANNA "), Slot("anna"), Slot("A\nB"), Slot("ZOE")},
                   "../../etc/passwd");
  list.LoadFromFile();
  list.Revalidate();
  EXPECT_EQ(list.Names(), (Names{"ZOE"}));
  EXPECT_EQ(list.SelName(), "ZOE");
}

TEST(NameList, LoadingMissingShortAndPaddedFiles) {
  const auto good = PlayersBytes({Slot("ANNA")}, "ANNA");
  auto padded = good;
  // Bytes after the record must be ignored on loading, and the longer file must stay as it is.
  padded.resize(600, 0xEE);
  const struct {
    const char* what;
    bool hasMain;
    std::vector<uint8_t> main;
    bool hasBackup;
    std::vector<uint8_t> backup;
    Names names;
    // Without a usable backup, a missing or short file is left empty: the 333 bytes become 0. With
    // a good backup the names come from there, and the short file keeps its 100 bytes.
    std::size_t mainSizeAfter;  // what Players.dat holds afterwards
  } cases[] = {
      {"missing", false, {}, false, {}, {}, 0},
      {"empty", true, {}, false, {}, {}, 0},
      {"short, no backup", true, std::vector<uint8_t>(333, 4), false, {}, {}, 0},
      {"short, good backup", true, std::vector<uint8_t>(100, 4), true, good, {"ANNA"}, 100},
      {"missing, good backup", false, {}, true, good, {"ANNA"}, 0},
      {"padded", true, padded, false, {}, {"ANNA"}, 600},
  };
  for (const auto& c : cases) {
    TMemorySaveFs fs;
    if (c.hasMain) fs.Files["Players.dat"] = c.main;
    if (c.hasBackup) fs.Files["Players.dat.bak"] = c.backup;
    TNameList list;
    list.Fs = &fs;
    // Even a missing or damaged file is a successful load, with an empty list if there is no
    // backup.
    EXPECT_TRUE(list.LoadFromFile().Ok) << c.what;
    EXPECT_EQ(list.Names(), c.names) << c.what;
    // When the main file is missing and the backup supplies the names, nothing is claimed about
    // the main file, so the 0 in that row is not compared.
    if (c.hasMain || c.names.empty()) {
      ASSERT_TRUE(fs.Files.contains("Players.dat")) << c.what;
      EXPECT_EQ(fs.Files["Players.dat"].size(), c.mainSizeAfter) << c.what;
    }
  }
}

TEST(NameList, OperationsKeepTheListPackedAndPickTheSelection) {
  enum Op { Add, Delete, Select };
  const struct {
    const char* what;
    Names before;
    // Selected before the operation, counting from 1. The index column is used by Select only, and
    // arg by Add only.
    int selIdx;
    Op op;
    std::string arg;
    int index;
    Names after;
    int selIdxAfter;
    std::string selAfter;
  } cases[] = {
      {"add to empty", {}, 1, Add, "  anna  ", 0, {"ANNA"}, 1, "ANNA"},
      {"add after two", {"A", "B"}, 1, Add, "new", 0, {"A", "B", "NEW"}, 3, "NEW"},
      {"add to a full list",
       {"A", "B", "C", "D", "E", "F"},
       2,
       Add,
       "G",
       0,
       {"A", "B", "C", "D", "E", "F"},
       2,
       "B"},
      {"add a blank", {"A"}, 1, Add, "   ", 0, {"A"}, 1, "A"},
      {"delete slot 3 of 5", {"A", "B", "C", "D", "E"}, 3, Delete, "", 0, {"A", "B", "D", "E"}, 3, "D"},
      {"delete the last of 3", {"A", "B", "C"}, 3, Delete, "", 0, {"A", "B"}, 2, "B"},
      {"delete slot 1 of 2", {"A", "B"}, 1, Delete, "", 0, {"B"}, 1, "B"},
      {"delete the only one", {"A"}, 1, Delete, "", 0, {}, 1, ""},
      {"select a used slot", {"A", "B", "C"}, 1, Select, "", 2, {"A", "B", "C"}, 2, "B"},
      {"select below the list", {"A", "B", "C"}, 1, Select, "", 5, {"A", "B", "C"}, 3, "C"},
      {"select beyond 6", {"A", "B"}, 1, Select, "", 99, {"A", "B"}, 2, "B"},
      {"select below 1", {"A", "B"}, 2, Select, "", -3, {"A", "B"}, 1, "A"},
      {"select in an empty list", {}, 1, Select, "", 4, {}, 4, ""},
  };
  for (const auto& c : cases) {
    // The file starts with the first name selected; the row's own selection is then made in memory
    // only.
    TListFixture f(c.before, c.before.empty() ? "" : c.before[0]);
    f.list.SelectNameIdx(c.selIdx);
    // Drops what loading may have logged, so that the log shows the operation alone.
    f.fs.Log.clear();
    switch (c.op) {
      case Add:
        // A refused add, for a blank name or a full list, still reports success; only the
        // unchanged list shows it.
        EXPECT_TRUE(f.list.AddName(c.arg).Ok) << c.what;
        break;
      case Delete:
        EXPECT_TRUE(f.list.DeleteSelName().Ok) << c.what;
        break;
      case Select:
        f.list.SelectNameIdx(c.index);
        break;
    }
    EXPECT_EQ(f.list.Names(), c.after) << c.what;
    // After a delete the index stays, so the next name moves under it: removing C from slot 3
    // selects D. Removing the last of 3 steps back to 2. An index past the names goes to the last
    // one, 99 to 2 with two names, but in an empty list 4 stays 4 and the selected name is empty.
    EXPECT_EQ(f.list.SelNameIdx, c.selIdxAfter) << c.what;
    EXPECT_EQ(f.list.SelName(), c.selAfter) << c.what;
    // Adding and deleting write the list as it is now; selecting writes nothing.
    if (c.op == Select) {
      EXPECT_TRUE(f.fs.Log.empty()) << c.what;
    } else {
      // A second list on the same files shows what was written. In the full list row the file
      // began with A selected and choosing B wrote nothing, so reading back B proves that a
      // refused add writes as well.
      TNameList reread;
      reread.Fs = &f.fs;
      reread.LoadFromFile();
      EXPECT_EQ(reread.Names(), c.after) << c.what;
      EXPECT_EQ(reread.SelName(), c.selAfter) << c.what;
    }
  }
}

TEST(NameList, SavedFileHasTheFixedLayout) {
  TMemorySaveFs fs;
  TNameList list;
  list.Fs = &fs;
  list.LoadFromFile();
  list.AddName("anna");
  list.AddName("bob");
  const auto& b = fs.Files["Players.dat"];
  // The whole record is compared, so the unused bytes must be 0 too. BOB is selected because the
  // name added last becomes the selection.
  auto want = PlayersBytes({Slot("ANNA"), Slot("BOB")}, "BOB");
  EXPECT_EQ(b, want);
  EXPECT_EQ(b.size(), TPlayersFileRec::kSize);
  // Six slots of 13 bytes come before it.
  EXPECT_EQ(TPlayersFileRec::kSelNameOffset, 78u);
}

TEST(NameList, RevalidateDropsNamesWithoutASaveFileAndReselects) {
  const struct {
    const char* what;
    std::string sel;
    std::vector<std::string> missing;
    // False leaves the question without a handler, which counts as no save file for any name.
    bool handler;
    Names after;
    int selIdx;
    std::string selAfter;
  } cases[] = {
      {"one missing, selected kept", "C", {"B"}, true, {"A", "C", "D"}, 2, "C"},
      {"the selected missing", "B", {"B"}, true, {"A", "C", "D"}, 1, "A"},
      {"selected not listed", "ZED", {}, true, {"A", "B", "C", "D"}, 1, "A"},
      {"all missing", "A", {"A", "B", "C", "D"}, true, {}, 1, ""},
      {"nobody answers", "C", {}, false, {}, 1, ""},
  };
  for (const auto& c : cases) {
    TMemorySaveFs fs;
    fs.Files["Players.dat"] = PlayersBytes({Slot("A"), Slot("B"), Slot("C"), Slot("D")}, c.sel);
    TNameList list;
    list.Fs = &fs;
    list.LoadFromFile();
    std::vector<std::string> asked;
    if (c.handler) {
      list.OnSaveFileExistenceQuestion = [&](const std::string& name) {
        // Noted before answering, so names reported missing are listed too.
        asked.push_back(name);
        return std::find(c.missing.begin(), c.missing.end(), name) == c.missing.end();
      };
    }
    // Loading comes before this line, so that only writes made by Revalidate could show up below.
    fs.Log.clear();
    list.Revalidate();
    EXPECT_EQ(list.Names(), c.after) << c.what;
    // The selection follows the name and not the slot: with B dropped, C moves from 3 to 2 and the
    // index goes with it. If the selected name itself is gone, the first one left is taken.
    EXPECT_EQ(list.SelNameIdx, c.selIdx) << c.what;
    EXPECT_EQ(list.SelName(), c.selAfter) << c.what;
    if (c.handler) {
      // Each name is asked about exactly once, in slot order.
      EXPECT_EQ(asked, (Names{"A", "B", "C", "D"})) << c.what;
    }
    EXPECT_TRUE(fs.Log.empty()) << c.what << ": revalidating writes nothing";
  }
}

TEST(NameList, ConfirmingTheNameEntry) {
  // One list with room and one with all six slots used. The rows share them, which works only
  // while classifying leaves a list unchanged.
  TListFixture two({"ANNA", "BOB"}, "ANNA");
  TListFixture six({"A", "B", "C", "D", "E", "F"}, "A");
  const struct {
    TNameList* list;
    std::string text;
    TNameEntryOutcome outcome;
  } cases[] = {
      {&two.list, "LUCKY GO", TNameEntryOutcome::neCheatCode},
      {&six.list, "LUCKY GO", TNameEntryOutcome::neCheatCode},
      {&two.list, "   ", TNameEntryOutcome::neNoName},
      {&two.list, "", TNameEntryOutcome::neNoName},
      {&two.list, "anna", TNameEntryOutcome::neDuplicate},
      {&two.list, "  BOB  ", TNameEntryOutcome::neDuplicate},
      {&six.list, "C", TNameEntryOutcome::neDuplicate},
      {&six.list, "ZOE", TNameEntryOutcome::neListFull},
      {&two.list, "ANN", TNameEntryOutcome::neAdd},
      {&two.list, " LUCKY GO", TNameEntryOutcome::neAdd},
  };
  // The rows fix the order of the checks. The cheat code wins even on a full list, and a duplicate
  // is reported before fullness: on the full list "C" is a duplicate, while "ZOE" finds no room.
  // With a leading space the code no longer matches and is an ordinary new name.
  for (const auto& c : cases)
    EXPECT_EQ(ClassifyNameEntry(*c.list, c.text), c.outcome) << '"' << c.text << '"';
  EXPECT_FALSE(two.list.NameExists(""));
  // The question is put to the name the text would be stored as, so spaces and case do not matter.
  // The match is on the whole name: "ANN" is not found although ANNA is listed.
  EXPECT_TRUE(two.list.NameExists(" anna"));
  EXPECT_FALSE(two.list.NameExists("ANN"));
  EXPECT_TRUE(six.list.IsFull());
  EXPECT_FALSE(two.list.IsFull());
  EXPECT_FALSE(two.list.IsEmpty());
}

}  // namespace
}  // namespace karvo
