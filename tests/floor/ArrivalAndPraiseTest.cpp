// Who comes in where, and what she says on the way out: the entry place a newcomer takes, the
// state she takes over from a running mini-game, the pictures her kind needs, and the praise a
// five-heart customer speaks at the register.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SoundRecorder.h"
#include "audio/CustomerVoices.h"
#include "common/Random.h"
#include "floor/MainGameScene.h"
#include "floor/ModelKinds.h"
#include "render/AssetLoader.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo {
namespace {

class FloorArrivalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen.SetDevice(&Device);
    Images.OmegaScreen = &Screen;
    Screen.BeginFrame();
  }
  void TearDown() override { Screen.EndFrame(); }

  // A fresh floor (every case of a table gets one).
  void Create(TAssetLoader* assets = nullptr) {
    RandomSeed(5);
    Scene = std::make_unique<TMainGameScene>();
    TMainGameDeps deps;
    deps.Images = &Images;
    deps.HandPointer = &Hand;
    deps.Assets = assets;
    Scene->Create(deps);
  }
  // Level 1 of city 1 with its record changed by `edit`.
  template <typename F>
  void SetLevel(F&& edit) {
    TLevelTable table = Scene->Levels.Table();
    edit(table[LevelRecIndex(1, 1)]);
    Scene->Levels.SetTable(table);
  }
  // The day running without its comments (they need their pictures).
  void StartDay() {
    Scene->PrepareLevel(1, 1);
    Scene->StartDay();
    Scene->Day.CommentFinished(TDayComment::DayTitle);
  }

  template <typename F>
  void RunUntil(F&& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return;
      Scene->Frame();
    }
    ADD_FAILURE() << "the floor never got there";
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Scene->Frame();
  }
  // The next customer to come in: her slot once she is there.
  int NextArrival() {
    std::array<bool, TMainGameScene::kModelCount> before{};
    for (int s = 1; s <= TMainGameScene::kModelCount; ++s) before[s - 1] = Scene->Model(s).IsActive();
    int slot = 0;
    RunUntil([&] {
      for (int s = 1; s <= TMainGameScene::kModelCount; ++s)
        if (Scene->Model(s).IsActive() && !before[s - 1]) slot = s;
      return slot != 0;
    });
    return slot != 0 ? slot : 1;  // the failure is reported; slot 1 keeps the caller in bounds
  }

  static TPoint BodyPoint(const TModel& m) {
    const TRect& r = m.KindRec().StandingRect;
    return {static_cast<int>(m.Position().X) + (r.Left + r.Right) / 2,
            static_cast<int>(m.Position().Y) + (r.Top + r.Bottom) / 2};
  }
  static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
  void Click(TPoint p) {
    Scene->MouseMove(p.X, p.Y);
    Scene->MouseDown(p.X, p.Y, TMouseButton::mbLeft);
    Scene->MouseUp(p.X, p.Y, TMouseButton::mbLeft);
  }
  void Drag(int slot, TPoint to) {
    const TPoint from = BodyPoint(Scene->Model(slot));
    Scene->MouseMove(from.X, from.Y);
    Scene->MouseDown(from.X, from.Y, TMouseButton::mbLeft);
    Scene->Frame();
    Scene->MouseMove(to.X, to.Y);
    Scene->Frame();
    Scene->MouseUp(to.X, to.Y, TMouseButton::mbLeft);
  }

  NullGraphicsDevice Device;
  TOmegaScreen Screen;
  TOmegaImageList Images;
  THandPointer Hand;
  std::unique_ptr<TMainGameScene> Scene;
};

TEST_F(FloorArrivalTest, NewcomersTakeTheLastFreeEntryPlaceFirst) {
  struct TCase {
    int Bought;
    std::vector<int> Places;  // of the arrivals, in order
  };
  for (const TCase& c : {TCase{4, {4, 3, 2, 1}}, TCase{2, {2, 1}}}) {
    SCOPED_TRACE(c.Bought);
    Create();
    SetLevel([](TLevelRec& r) { r.ArrivalInterval = 600; });
    Scene->OnApplyPurchases = [&c](TMainGameScene& s) {
      for (TEntrySpot& e : s.Spots.Entries) e.Visible = e.Tag <= c.Bought;
    };
    StartDay();
    std::vector<int> slots;
    for (int place : c.Places) {
      slots.push_back(NextArrival());
      EXPECT_EQ(Scene->PlaceKindOf(slots.back()), skEntry);
      EXPECT_EQ(Scene->PlaceTagOf(slots.back()), place);
    }
    if (c.Bought < 4) {
      EXPECT_FALSE(Scene->Spots.Entry(c.Bought + 1)->Occupied()) << "a place not bought stays empty";
      continue;
    }
    // The customer at place 3 is seated at her station: the next one takes place 3, the only
    // free one.
    const int atThree = slots[1];
    const TSpot* station = Scene->Spots.Find(Scene->Model(atThree).WantedKind(), 1);
    ASSERT_NE(station, nullptr);
    Drag(atThree, Centre(station->Clickable));
    ASSERT_EQ(station->Occupant(), atThree);
    const int next = NextArrival();
    EXPECT_EQ(Scene->PlaceTagOf(next), 3);
  }
}

TEST_F(FloorArrivalTest, ANewcomerWaitsLikeEveryoneWhileAMiniGameRunsAndHerSlotForgetsIt) {
  Create();
  SetLevel([](TLevelRec& r) { r.ArrivalInterval = 1500; });
  // Without vase and accessories stations the customers go to the flowers first.
  Scene->OnApplyPurchases = [](TMainGameScene& s) {
    for (TSpot& v : s.Spots.Vases) v.Visible = false;
    for (TSpot& a : s.Spots.Accessories) a.Visible = false;
  };
  bool opened = false;
  Scene->OnStartMiniGame[mgFlower] = [&](const TMiniGameOrder&) { opened = true; };
  StartDay();
  const int first = NextArrival();
  const int second = NextArrival();
  TModel& m = Scene->Model(first);
  ASSERT_EQ(m.WantedKind(), skFlower);
  Drag(first, Centre(Scene->Spots.Flowers[0].Clickable));
  Click(BodyPoint(m));
  RunUntil([&] { return opened; });
  ASSERT_TRUE(Scene->Model(second).MainGameDoingMiniGame);

  // A newcomer in a slot never used before takes the mini-game's state.
  const int newcomer = NextArrival();
  const TModel& n = Scene->Model(newcomer);
  EXPECT_TRUE(n.MainGameDoingMiniGame);
  Frames(30);
  EXPECT_EQ(n.PatienceTimer(), 0) << "her patience is frozen with everyone else's";

  // One who was there when it opened leaves meanwhile; once the mini-game is over, the one who
  // comes into her slot waits as usual.
  TModel& leaver = Scene->Model(second);
  for (int i = 0; i < TModel::kMaxHearts; ++i) leaver.ChangeHearts(0);
  RunUntil([&] { return !leaver.IsActive(); });
  Scene->MiniGameFinished({});
  ASSERT_EQ(NextArrival(), second) << "the first free slot is hers";
  EXPECT_FALSE(leaver.MainGameDoingMiniGame);
  Frames(30);
  EXPECT_GT(leaver.PatienceTimer(), 0);
}

TEST_F(FloorArrivalTest, TheKindDrawnAlwaysHasItsPictures) {
  const std::filesystem::path gameDir = KARVO_GAME_DIR;
  if (!std::filesystem::is_directory(gameDir / "Images" / "Customers")) GTEST_SKIP() << "no built pictures";
  struct TCase {
    const char* What;
    std::vector<std::pair<int, uint8_t>> Weights;  // kind, weight; every other kind 0
  };
  const TCase cases[] = {
      {"no kind has a weight", {}}, {"only the last kind", {{17, 3}}}, {"a few kinds", {{2, 1}, {9, 4}}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Images.Clear();
    TAssetLoader assets;
    assets.OmgImgList = &Images;
    assets.SetProgramFolder(gameDir);
    Create(&assets);
    SetLevel([&c](TLevelRec& r) {
      r.ArrivalInterval = 300;
      r.ModelKindWeights.fill(0);
      for (auto [kind, weight] : c.Weights) r.ModelKindWeights[static_cast<size_t>(kind - 1)] = weight;
    });
    Scene->LoadLevelPictures(1, 1);
    StartDay();
    for (int i = 0; i < 4; ++i) {
      const TModel& m = Scene->Model(NextArrival());
      EXPECT_NE(Images.Find(m.KindRec().BodyImage), nullptr) << "kind " << m.Kind();
      EXPECT_NE(Images.Find(m.KindRec().HeadImage), nullptr) << "kind " << m.Kind();
    }
  }
}

// At the register: who speaks, in which voice, and how many per flow of the queue.
TEST_F(FloorArrivalTest, FiveHeartCustomersPraiseInTheirOwnVoiceAFewPerFlow) {
  std::vector<std::string> ids = {"casheer"};
  for (std::string_view p : TCustomerVoices::kPhrases) {
    ids.push_back("custfemale_" + std::string(p));
    ids.push_back("custmale_" + std::string(p));
  }
  test::TEffectRecorder sounds("praise", ids);
  Create();
  SetLevel([](TLevelRec& r) {
    r.ArrivalInterval = 300;
    r.ModelKindWeights.fill(0);
    r.ModelKindWeights[0] = 1;  // female
    r.ModelKindWeights[1] = 1;  // male
  });
  StartDay();
  // Nothing to buy: every newcomer walks straight to the queue, and waits there without losing
  // heart.
  for (TModel& m : Scene->Models) {
    for (int k = 1; k <= kModelKindCount; ++k) {
      TModelKindRec& rec = m.KindTableEntry(k);
      rec.VaseChance = rec.FlowerChance = rec.AccessoriesChance = rec.ExtraWishChance = 0;
    }
    m.HeartPatiencePaused = true;
  }

  int phrasesHeard = 0;
  bool femaleHeard = false, maleHeard = false;
  // Lets `count` customers queue up with these hearts (in order of arrival), then sends the
  // manager to the register and follows the flow until the queue is empty.
  auto flow = [&](const std::vector<int>& hearts) {
    std::vector<int> slots;
    Scene->EntryTrigger.Start();
    for (size_t i = 0; i < hearts.size(); ++i) slots.push_back(NextArrival());
    Scene->EntryTrigger.Stop();
    for (size_t i = 0; i < hearts.size(); ++i) {
      TModel& m = Scene->Model(slots[i]);
      for (int step = 0; step < TModel::kMaxHearts && m.Hearts() != hearts[i]; ++step)
        m.ChangeHearts(m.Hearts() < hearts[i] ? 2 : 0);
      ASSERT_EQ(m.Hearts(), hearts[i]) << m.StateName();
    }
    RunUntil([&] { return Scene->ExitQueue.Head() != 0 && Scene->Casheer.CallingAttention(); });
    Frames(60);  // every one of them in the queue or on its waiting list
    Click(Centre(Scene->Casheer.ClickRect()));
    std::vector<TModelState> before(TMainGameScene::kModelCount);
    auto anyoneLeft = [&] {
      for (int s : slots)
        if (Scene->Model(s).IsActive()) return true;
      return false;
    };
    sounds.Take();
    for (int frame = 0; frame < 5000 && anyoneLeft(); ++frame) {
      for (int s = 1; s <= TMainGameScene::kModelCount; ++s) before[s - 1] = Scene->Model(s).State();
      Scene->Frame();
      std::vector<const TModel*> paying;
      for (int s = 1; s <= TMainGameScene::kModelCount; ++s)
        if (Scene->Model(s).State() == msStagingOut && before[s - 1] != msStagingOut)
          paying.push_back(&Scene->Model(s));
      for (const std::string& id : sounds.Take()) {
        if (id == "casheer") continue;
        ++phrasesHeard;
        (id.rfind("custfemale_", 0) == 0 ? femaleHeard : maleHeard) = true;
        ASSERT_EQ(paying.size(), 1u) << id << " is heard as one customer pays";
        const TModel& m = *paying[0];
        EXPECT_EQ(m.Hearts(), TModel::kMaxHearts) << id;
        EXPECT_EQ(id.rfind(m.IsFemale() ? "custfemale_" : "custmale_", 0), 0u) << id << ", kind " << m.Kind();
      }
    }
    EXPECT_FALSE(anyoneLeft());
  };

  // Four with five hearts and one with three, in one flow: three may speak.
  flow({5, 5, 3, 5, 5});
  EXPECT_EQ(Scene->Voices.SpokenCount(), 3);
  // The next trip to the register starts counting again.
  flow({5, 3});
  EXPECT_EQ(Scene->Voices.SpokenCount(), 1);
  flow({5, 5, 5, 5, 5, 5});
  EXPECT_EQ(Scene->Voices.SpokenCount(), 3);
  EXPECT_GE(phrasesHeard, 3) << "two times in three a chosen phrase is heard";
  EXPECT_TRUE(femaleHeard && maleHeard) << "kinds 1 and 2 came: both voices";
}

}  // namespace
}  // namespace karvo
