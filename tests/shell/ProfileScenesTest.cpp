// The profiles through the form on the null surface, on an in-memory save folder: the first
// start's question for a name, the profile window's list, New, Delete and OK, the two questions,
// the cheat code, and what is saved when (and told when a save fails).
#include <gtest/gtest.h>

#include <functional>

#include "FakeClock.h"
#include "FormTestAccess.h"
#include "NullFormRig.h"
#include "SoundRecorder.h"
#include "floor/MainGameScene.h"
#include "profiles/MemorySaveFs.h"
#include "profiles/ProgressFile.h"
#include "render/NullGraphicsDevice.h"
#include "shell/FormMain.h"
#include "shell/KeyCodes.h"
#include "shop/UpgradeShop.h"

namespace karvo {
namespace {

struct ProfileScenes : ::testing::Test, test::TNullFormRig {
  TMemorySaveFs fs;
  std::unique_ptr<TFormMain> form;

  // A folder as a returning player leaves it.
  void Seed(const std::vector<std::string>& names, const std::string& selected) {
    TPlayersFileRec list;
    for (size_t i = 0; i < names.size(); ++i) list.Names[i].Assign(names[i]);
    list.SelName.Assign(selected);
    fs.Files["Players.dat"] = EncodePlayers(list);
    for (const std::string& n : names) fs.Files[n + ".sav"] = EncodeProgress(DefaultProgressRec());
  }
  void Start() {
    form = StartForm(&fs);
    messages.Messages.clear();  // the missing level table's
  }
  // Past the logos into the menu, its loading done.
  void ToMenu() {
    form->SetScene(gsMenu);
    TLoadingBar& bar = TFormTestAccess::LoadingBar(*form);
    while (!bar.LoadingFinished()) bar.Step();
  }
  // Into the profile window from the menu, shown.
  void OpenProfileWindow() {
    form->SetScene(gsPlayerSelect);
    ASSERT_TRUE(TickUntil([&] { return P().ListWindow.State() == TMenuWindowState::Shown; }));
  }
  bool TickUntil(const std::function<bool()>& done, int limit = 200) {
    for (int i = 0; i < limit && !done(); ++i) form->OmegaTimer1Timer();
    return done();
  }
  void ClickAt(int x, int y) {
    form->FormMouseMove(x, y);
    form->FormMouseDown(TMouseButton::mbLeft, x, y);
    form->FormMouseUp(TMouseButton::mbLeft, x, y);
  }
  void Click(const TGameButton& b) { ClickAt(b.Left + b.Width / 2, b.Top + b.Height / 2); }
  void Type(const std::string& keys) {
    for (char k : keys) form->FormKeyPress(k);
  }
  // New, the name typed and Return, and the name window gone again.
  void AddByName(const std::string& typed) {
    Click(P().NewButton);
    ASSERT_EQ(form->Scene(), gsAddPlayer);
    ASSERT_TRUE(TickUntil([&] { return P().NameWindow.State() == TMenuWindowState::Shown; }));
    Type(typed + "\r");
    ASSERT_TRUE(TickUntil([&] { return form->Scene() != gsAddPlayer; }));
  }
  void AnswerConfirm(bool positive) {
    ASSERT_EQ(form->Scene(), gsConfirmWindow);
    ASSERT_TRUE(TickUntil([&] { return form->Confirm().Window().State() == TMenuWindowState::Shown; }));
    Click(positive ? form->Confirm().PositiveButton() : form->Confirm().NegativeButton());
    ASSERT_TRUE(TickUntil([&] { return form->Scene() != gsConfirmWindow; }));
  }
  TProfileScenes& P() { return TFormTestAccess::Profiles(*form); }
  std::vector<std::string> Names() const { return form->Profiles().Names(); }
  TProgressRec SavedProgress(const std::string& name) { return DecodeProgress(fs.Files.at(name + ".sav")); }
  // A new profile's record as it is written: the defaults, in the screen mode the game runs in.
  TProgressRec NewProfileRecord() const {
    TProgressRec rec = DefaultProgressRec();
    rec.ShopItems = StartShopItems();  // a new game owns the shop's start items
    rec.FullScreen = form->IsFullScreen();
    return rec;
  }
};

TEST_F(ProfileScenes, TheFirstStartAsksForANameOnceLoadingHasFinishedAndEndsOnlyWithOne) {
  // A listed name whose save file has gone counts as no profile.
  Seed({"GONE"}, "GONE");
  fs.Files.erase("GONE.sav");
  Start();
  EXPECT_TRUE(Names().empty());
  ToMenu();
  ASSERT_EQ(form->Scene(), gsAddInitialPlayer);
  EXPECT_EQ(P().Input.Text(), "PLAYER");
  EXPECT_TRUE(P().NameOkButton.Enabled);
  EXPECT_FALSE(P().NameCancelButton.Enabled) << "the first start has no way around a name";
  ASSERT_TRUE(TickUntil([&] { return P().NameWindow.State() == TMenuWindowState::Shown; }));

  // The cheat code adds no profile: the question comes again.
  Type(std::string(6, '\b') + "lucky go\r");
  ASSERT_TRUE(TickUntil([&] { return P().NameWindow.State() == TMenuWindowState::Showing; }));
  EXPECT_EQ(form->Scene(), gsAddInitialPlayer);
  EXPECT_TRUE(form->CheatMode());
  EXPECT_TRUE(Names().empty());

  ASSERT_TRUE(TickUntil([&] { return P().NameWindow.State() == TMenuWindowState::Shown; }));
  Type(std::string(6, '\b') + "  anna  \r");
  ASSERT_TRUE(TickUntil([&] { return form->Scene() == gsMenu; }));
  EXPECT_EQ(Names(), std::vector<std::string>{"ANNA"});
  EXPECT_EQ(form->CurrentPlayerName(), "ANNA");
  EXPECT_EQ(fs.Files.at("Players.dat").size(), 334u);
  EXPECT_EQ(SavedProgress("ANNA"), NewProfileRecord()) << "a new profile starts from the defaults";
  EXPECT_TRUE(messages.Messages.empty()) << (messages.Messages.empty() ? "" : messages.Messages[0].Text);
}

TEST_F(ProfileScenes, AReturningPlayerIsNotAskedAndPlaysOnHerOwnProgress) {
  Seed({"ANNA", "BOB"}, "BOB");
  TProgressRec bob = DefaultProgressRec();
  bob.Tokens = 321;
  bob.SoundVolume = 40;
  fs.Files["BOB.sav"] = EncodeProgress(bob);
  Start();
  ToMenu();
  EXPECT_EQ(form->Scene(), gsMenu);
  EXPECT_EQ(form->CurrentPlayerName(), "BOB");
  EXPECT_EQ(form->Progress().Tokens, 321);
  EXPECT_EQ(form->Progress().SoundVolume, 40);
}

TEST_F(ProfileScenes, TheListPicksByRowAndKeepsTheSelectionOffTheRows) {
  Seed({"ANNA", "BOB", "CARL"}, "ANNA");
  Start();
  ToMenu();
  OpenProfileWindow();
  const TNameListView& list = P().ListView;
  struct {
    const char* Name;
    int X, Y;
    int Selected;
  } cases[] = {
      {"row 3", list.Left + 100, list.Top + 2 * list.VertGap + 10, 3},
      {"row 2's top edge", list.Left + 5, list.Top + list.VertGap, 2},
      {"below the last used row", list.Left + 100, list.Top + 3 * list.VertGap + 5, 2},
      {"right of the list", list.Left + list.ListWidth + 1, list.Top + 10, 2},
      {"row 1's right edge", list.Left + list.ListWidth, list.Top + 10, 1},
  };
  for (const auto& c : cases) {
    ClickAt(c.X, c.Y);
    EXPECT_EQ(form->Profiles().SelNameIdx, c.Selected) << c.Name;
  }
  EXPECT_EQ(form->CurrentPlayerName(), "ANNA");
}

TEST_F(ProfileScenes, NewAddsANameOnceAndDeleteRemovesTheSelectedOneWithItsFile) {
  Seed({"ANNA", "BOB", "CARL"}, "CARL");
  Start();
  ToMenu();
  OpenProfileWindow();

  // A name already listed asks and adds nothing; OK on the question opens the entry again.
  AddByName("bob");
  AnswerConfirm(true);
  EXPECT_EQ(form->Scene(), gsAddPlayer);
  EXPECT_EQ(P().Input.Text(), "");
  Click(P().NameCancelButton);
  ASSERT_TRUE(TickUntil([&] { return form->Scene() == gsPlayerSelect; }));
  EXPECT_EQ(Names(), (std::vector<std::string>{"ANNA", "BOB", "CARL"}));

  AddByName("  dan  ");
  EXPECT_EQ(form->Scene(), gsPlayerSelect);
  EXPECT_EQ(Names(), (std::vector<std::string>{"ANNA", "BOB", "CARL", "DAN"}));
  EXPECT_EQ(form->CurrentPlayerName(), "DAN");
  EXPECT_TRUE(fs.Files.count("DAN.sav"));

  AddByName("eve");
  EXPECT_TRUE(P().NewButton.Enabled);
  AddByName("fay");
  EXPECT_FALSE(P().NewButton.Enabled) << "six profiles";

  // Delete the third: the later ones move up and the new third is selected.
  ClickAt(P().ListView.Left + 100, P().ListView.Top + 2 * P().ListView.VertGap + 10);
  Click(P().DeleteButton);
  AnswerConfirm(true);
  EXPECT_EQ(form->Scene(), gsPlayerSelect);
  EXPECT_EQ(Names(), (std::vector<std::string>{"ANNA", "BOB", "DAN", "EVE", "FAY"}));
  EXPECT_EQ(form->CurrentPlayerName(), "DAN");
  EXPECT_FALSE(fs.Files.count("CARL.sav"));
  EXPECT_TRUE(P().NewButton.Enabled);
  // No keeps it all.
  Click(P().DeleteButton);
  AnswerConfirm(false);
  EXPECT_EQ(Names().size(), 5u);
}

TEST_F(ProfileScenes, DeletingTheOnlyProfileAndOkCreatesPlayerWithDefaultProgress) {
  Seed({"ANNA"}, "ANNA");
  TProgressRec anna = DefaultProgressRec();
  anna.Tokens = 50;
  fs.Files["ANNA.sav"] = EncodeProgress(anna);
  Start();
  ToMenu();
  ASSERT_EQ(form->Progress().Tokens, 50);
  OpenProfileWindow();
  Click(P().DeleteButton);
  AnswerConfirm(true);
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(form->CurrentPlayerName(), "");
  EXPECT_FALSE(P().DeleteButton.Enabled);

  Click(P().ListOkButton);
  EXPECT_EQ(Names(), std::vector<std::string>{"PLAYER"});
  EXPECT_EQ(form->CurrentPlayerName(), "PLAYER");
  EXPECT_EQ(SavedProgress("PLAYER"), NewProfileRecord());
  EXPECT_EQ(form->Progress().Tokens, 0) << "nothing of the deleted profile plays on";
  ASSERT_TRUE(TickUntil([&] { return form->Scene() == gsMenu; }));
}

TEST_F(ProfileScenes, ClosingSavesTheProgressAndTheSelectionAndTellsAFailedWriteOnce) {
  Seed({"ANNA", "BOB"}, "ANNA");
  Start();
  ToMenu();
  OpenProfileWindow();
  ClickAt(P().ListView.Left + 100, P().ListView.Top + P().ListView.VertGap + 10);
  Click(P().ListOkButton);
  ASSERT_TRUE(TickUntil([&] { return form->Scene() == gsMenu; }));
  form->Progress().HappyCustomerCount = 9;
  form->FormClose();
  EXPECT_EQ(SavedProgress("BOB").HappyCustomerCount, 9);
  EXPECT_EQ(DecodePlayers(fs.Files.at("Players.dat")).SelName.Text(), "BOB");
  EXPECT_TRUE(messages.Messages.empty());

  // The disk is full now: the old file stays, one message, one save failure, the game goes on.
  const std::vector<uint8_t> before = fs.Files.at("BOB.sav");
  fs.Fault = [](TFsOp op, const std::string& name) {
    return op == TFsOp::WriteNew && name.rfind("BOB.sav", 0) == 0 ? "no space left on the disk" : "";
  };
  form->Progress().Tokens = 10;
  const int failures = form->Failures().Count(lkSave);
  form->FormClose();
  EXPECT_EQ(fs.Files.at("BOB.sav"), before);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Text, SaveFailureMessage("BOB", "no space left on the disk"));
  EXPECT_EQ(form->Failures().Count(lkSave), failures + 1);
}

TEST_F(ProfileScenes, TheCheatCodeSwitchesTheCheatsOnAndF3FillsTheShopsPurse) {
  Seed({"ANNA"}, "ANNA");
  Start();
  ToMenu();
  OpenProfileWindow();
  // Without the cheat mode F3 does nothing.
  form->SetScene(gsUpgradeShop);
  form->FormKeyDown(vkF3);
  EXPECT_EQ(form->Progress().Tokens, 0);
  form->SetScene(gsPlayerSelect);

  test::TEffectRecorder sounds("profiles", {"casheer"});
  Click(P().NewButton);
  ASSERT_TRUE(TickUntil([&] { return P().NameWindow.State() == TMenuWindowState::Shown; }));
  Type("LUCKY GO\r");
  EXPECT_TRUE(form->CheatMode());
  EXPECT_EQ(sounds.CountOf("casheer"), 1);
  ASSERT_TRUE(TickUntil([&] { return form->Scene() == gsPlayerSelect; }));
  EXPECT_EQ(Names(), std::vector<std::string>{"ANNA"});
  EXPECT_EQ(form->Floor()->ProgressBar.MoneyCountingStep, 100);
  EXPECT_TRUE(form->Floor()->Day.CheatMode);

  form->SetScene(gsUpgradeShop);
  form->FormKeyDown(vkF3);
  EXPECT_EQ(form->Progress().Tokens, kCheatTokens);
}

}  // namespace
}  // namespace karvo
