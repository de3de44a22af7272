// The boutique floor's pictures: every one the floor relies on is drawn at the size its
// table promises and with the game's tile grid, and the anchors the floor code counts on
// hold in the pixels (feet on the depth line, expressions over the face, the stage
// opening left clear, animation frames that really move).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ArtJob.h"
#include "common/BinaryIO.h"
#include "floor/CityLayout.h"
#include "floor/FloorSizes.h"
#include "render/Picture.h"
#include "render/SpriteTileCount.h"

namespace fs = std::filesystem;
using artgen::floor::FloorPicture;

namespace {

class ArtFloorPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new fs::path(fs::temp_directory_path() / ("karvo-artfloor-" + std::to_string(getpid())));
    artgen::OutputDirs dirs{*root_ / "Images", *root_ / "Sounds", *root_ / "Music"};
    auto jobs = artgen::FloorJobs(dirs);
    errors_ = new std::vector<std::string>(jobs.size());
    std::vector<std::thread> pool;
    unsigned n = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < n; ++t)
      pool.emplace_back([&jobs, t, n] {
        for (size_t i = t; i < jobs.size(); i += n) try {
            jobs[i].run();
          } catch (const std::exception& e) {
            (*errors_)[i] = jobs[i].name + ": " + e.what();
          }
      });
    for (auto& th : pool) th.join();
    std::erase(*errors_, std::string());
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete root_;
    delete errors_;
  }

  static fs::path PathOf(const FloorPicture& p) {
    fs::path dir = *root_ / "Images";
    if (!p.folder.empty()) dir /= p.folder;
    return dir / (p.name + (p.jpeg ? ".jpg" : ".png"));
  }
  static karvo::TPicture Load(const std::string& folder, const std::string& name) {
    return Load(FloorPicture{folder, name, 1, 1, 0, 0});
  }
  static karvo::TPicture Load(const FloorPicture& p) {
    return karvo::DecodePicture(karvo::ReadWholeFile(PathOf(p).string()));
  }

  static fs::path* root_;
  static std::vector<std::string>* errors_;
};
fs::path* ArtFloorPictures::root_ = nullptr;
std::vector<std::string>* ArtFloorPictures::errors_ = nullptr;

// An opaque-pixel mask on the screen: what one or more pictures cover when drawn.
struct ScreenMask {
  std::vector<uint8_t> on = std::vector<uint8_t>(1024 * 768, 0);
  // Adds frame (fx, fy, fw, fh) of p drawn with its top-left at (x, y), mirrored if asked.
  void Add(const karvo::TPicture& p, int fx, int fy, int fw, int fh, int x, int y, bool mirror = false) {
    for (int v = 0; v < fh; ++v)
      for (int u = 0; u < fw; ++u) {
        int sx = x + u, sy = y + v;
        if (sx < 0 || sy < 0 || sx >= 1024 || sy >= 768) continue;
        if (p.AlphaAt(fx + (mirror ? fw - 1 - u : u), fy + v) > 128) on[size_t(sy) * 1024 + sx] = 1;
      }
  }
  int Overlap(const ScreenMask& o) const {
    int n = 0;
    for (size_t i = 0; i < on.size(); ++i) n += on[i] & o.on[i];
    return n;
  }
};

// The game's tile-count table, puppets of the game's kinds included.
karvo::TSpriteTileCount GameTable() { return karvo::TSpriteTileCount(); }

// Lowest row with an opaque pixel in the frame at (fx, fy, fw, fh), or -1.
int LowestOpaqueRow(const karvo::TPicture& p, int fx, int fy, int fw, int fh) {
  for (int y = fy + fh - 1; y >= fy; --y)
    for (int x = fx; x < fx + fw; ++x)
      if (p.AlphaAt(x, y) > 128) return y - fy;
  return -1;
}

bool FramesEqual(const karvo::TPicture& p, int fw, int fh, int a, int b) {
  for (int y = 0; y < fh; ++y)
    for (int x = 0; x < fw; ++x)
      for (int c = 0; c < 4; ++c)
        if (p.Rgba[(size_t(y) * p.Width + a * fw + x) * 4 + c] !=
            p.Rgba[(size_t(y) * p.Width + b * fw + x) * 4 + c])
          return false;
  return true;
}

TEST_F(ArtFloorPictures, EveryListedPictureHasItsSizeAndTheGamesTileGrid) {
  for (const auto& e : *errors_) ADD_FAILURE() << e;
  karvo::TSpriteTileCount table = GameTable();
  for (const FloorPicture& p : artgen::floor::FloorPictures()) {
    SCOPED_TRACE(p.name);
    ASSERT_TRUE(fs::exists(PathOf(p))) << PathOf(p);
    karvo::TPicture pic = Load(p);
    EXPECT_EQ(pic.Width, p.columns * p.frameW);
    EXPECT_EQ(pic.Height, p.rows * p.frameH);
    EXPECT_EQ(table.TileCountOf(p.name), std::make_pair(p.columns, p.rows));
  }
}

TEST_F(ArtFloorPictures, EveryFileDividesIntoItsGridAndNoNameIsInTwoFolders) {
  karvo::TSpriteTileCount table = GameTable();
  std::map<std::string, fs::path> seen;
  for (const auto& e : fs::recursive_directory_iterator(*root_ / "Images")) {
    if (!e.is_regular_file()) continue;
    std::string name = e.path().stem().string();
    auto [it, fresh] = seen.emplace(name, e.path());
    EXPECT_TRUE(fresh) << name << " is both " << it->second << " and " << e.path();
    karvo::TPicture pic = karvo::DecodePicture(karvo::ReadWholeFile(e.path().string()));
    auto [cols, rows] = table.TileCountOf(name);
    EXPECT_EQ(pic.Width % cols, 0) << name;
    EXPECT_EQ(pic.Height % rows, 0) << name;
  }
  // the covers the depth pass draws per city
  for (const char* cover : {"Cities/1/BG1Cover2.png", "Cities/2/BG2Cover5.png", "Cities/3/BG3Cover5.png",
                            "Cities/4/BG4Cover4.png", "Cities/5/BG5Cover3.png", "Cities/6/BG6Cover4.png"})
    EXPECT_TRUE(fs::exists(*root_ / "Images" / cover)) << cover;
}

// Customers stand with their feet on the depth line (ModelBodyHeight_Stand 163 below their
// top) and sit with them on the seat's floor line (145); the manager's feet meet the
// waypoint 143 below her position and her depth line 149.
TEST_F(ArtFloorPictures, FeetStandOnTheDepthLines) {
  using namespace artgen::floor;
  for (int kind = 1; kind <= 17; ++kind) {
    SCOPED_TRACE(kind);
    karvo::TPicture body = Load("Customers/" + std::to_string(kind), "CustBody" + std::to_string(kind));
    for (int frame : {0, 1, 3}) {
      int foot = LowestOpaqueRow(body, frame * kCustFrameW, 0, kCustFrameW, kCustFrameH);
      EXPECT_GE(foot, 163) << "frame " << frame;
      EXPECT_LE(foot, 172) << "frame " << frame;
    }
    int sit = LowestOpaqueRow(body, 2 * kCustFrameW, 0, kCustFrameW, kCustFrameH);
    EXPECT_GE(sit, 138);
    EXPECT_LE(sit, 148);
  }
  struct Case {
    const char* name;
    int frameW, offsetY;  // the pose's drawing offset
  };
  for (Case c : {Case{"ManagerStandby", kMgrW, 0}, Case{"ManagerWalkFront", kMgrW, 1},
                 Case{"ManagerWalkSide", kMgrSideW, 4}, Case{"ManagerWalkSide_Tray", kMgrSideTrayW, 4},
                 Case{"ManagerActionBack", kMgrW, 1}, Case{"ManagerActivateFront", kMgrActFrontW, 1}}) {
    SCOPED_TRACE(c.name);
    karvo::TPicture p = Load("", c.name);
    int foot = LowestOpaqueRow(p, 0, 0, c.frameW, kMgrH) + c.offsetY;
    EXPECT_GE(foot, 143);
    EXPECT_LE(foot, 151);
  }
}

// The expression pictures share the body frame, so whatever they draw must lie on the
// face: inside the head's box of the body frame (the walking side view leans its head
// forward), and over the head the body frame draws there (front frames over the standing
// body, side frames over the walking one), for every kind and frame.
TEST_F(ArtFloorPictures, ExpressionsStayOnTheFace) {
  using namespace artgen::floor;
  for (int kind = 1; kind <= 17; ++kind) {
    const std::string folder = "Customers/" + std::to_string(kind);
    karvo::TPicture head = Load(folder, "CustHead" + std::to_string(kind));
    karvo::TPicture body = Load(folder, "CustBody" + std::to_string(kind));
    for (int frame = 0; frame < 4; ++frame) {
      const int bodyFrame = frame < 2 ? 0 : 3;
      int opaque = 0;
      for (int y = 0; y < kCustFrameH; ++y)
        for (int x = 0; x < kCustFrameW; ++x) {
          if (head.AlphaAt(frame * kCustFrameW + x, y) < 40) continue;
          ++opaque;
          ASSERT_TRUE(x >= 20 && x <= 57 && y >= 10 && y <= 44)
              << "kind " << kind << " frame " << frame << " draws at " << x << "," << y;
          ASSERT_GT(body.AlphaAt(bodyFrame * kCustFrameW + x, y), 0)
              << "kind " << kind << " frame " << frame << " draws off the head at " << x << "," << y;
        }
      EXPECT_GT(opaque, 60) << "kind " << kind << " frame " << frame << " is nearly empty";
    }
  }
}

// The cheering customer's raised hands are drawn under the mini-game window's title ribbon:
// each arm is there, and its hand keeps clear of the frame's top rows, which the ribbon covers.
TEST_F(ArtFloorPictures, RaisedHandsStayUnderTheTitleRibbon) {
  using namespace artgen::floor;
  for (int kind = 1; kind <= 17; ++kind) {
    karvo::TPicture hands = Load("Customers/" + std::to_string(kind), "CustHandsLargeB" + std::to_string(kind));
    for (int frame = 0; frame < 2; ++frame) {
      int opaque = 0, top = kHandsBH;
      for (int y = 0; y < kHandsBH; ++y)
        for (int x = 0; x < kHandsBW; ++x)
          if (hands.AlphaAt(frame * kHandsBW + x, y) >= 40) ++opaque, top = std::min(top, y);
      EXPECT_GT(opaque, 800) << "kind " << kind << " frame " << frame;
      EXPECT_GE(top, 10) << "kind " << kind << " frame " << frame;
    }
  }
}

// The paying customers are drawn before the shop front: its pictures must leave the stage
// opening clear (the customer stands with her top-left at 376, 30) and be solid around it.
TEST_F(ArtFloorPictures, TheStageOpeningIsClearInTheStreetAndTheShopFront) {
  for (int city = 1; city <= 6; ++city) {
    SCOPED_TRACE(city);
    std::string folder = "Cities/" + std::to_string(city), n = std::to_string(city);
    karvo::TPicture street = Load(folder, "MainBGTopTiming" + n);
    karvo::TPicture front = Load(folder, "MainBGTopGlass" + n);
    int frameH = street.Height / 3;
    for (int frame = 0; frame < 3; ++frame)
      for (auto [x, y] : {std::pair{411, 60}, std::pair{400, 150}, std::pair{420, 190}})
        EXPECT_EQ(street.AlphaAt(x, frame * frameH + y), 0)
            << "street frame " << frame << " at " << x << "," << y;
    for (auto [x, y] : {std::pair{411, 60}, std::pair{400, 150}, std::pair{420, 190}})
      EXPECT_EQ(front.AlphaAt(x, y), 0) << x << "," << y;
    EXPECT_EQ(street.AlphaAt(100, 100), 255);
    EXPECT_EQ(front.AlphaAt(360, front.Height - 3), 255);  // the wall under the windows
  }
}

// Each frame of a walk or work cycle must differ from the next, or the animation stands still.
TEST_F(ArtFloorPictures, AnimationFramesDiffer) {
  struct Sheet {
    const char* name;
    int frames, frameW, frameH;
  };
  using namespace artgen::floor;
  for (Sheet s :
       {Sheet{"ManagerWalkFront", 12, kMgrW, kMgrH}, Sheet{"ManagerWalkBack_Tray", 12, kMgrW, kMgrH},
        Sheet{"ManagerWalkSide", 10, kMgrSideW, kMgrH}, Sheet{"ManagerActionBack", 11, kMgrW, kMgrH},
        Sheet{"ManagerActivateBack", 3, kMgrW, kMgrH}, Sheet{"ProcessingClock", 9, 32, 32},
        Sheet{"SpotOrder", 9, 26, 26}, Sheet{"WalkDustEffect", 3, 24, 24}}) {
    karvo::TPicture p = Load("", s.name);
    for (int f = 0; f + 1 < s.frames; ++f)
      EXPECT_FALSE(FramesEqual(p, s.frameW, s.frameH, f, f + 1)) << s.name << " " << f;
  }
}

// The new-customer window introduces each kind in a pose of her own. Kinds that share a hair
// style and a dress (1 and 14, 5 and 12) would stand out as one outline in one common pose, so
// every two pictures' outlines must differ by a good part of what they cover together.
TEST_F(ArtFloorPictures, EveryNewCustomerStandsInAPoseOfHerOwn) {
  std::vector<karvo::TPicture> pics;
  for (int k = 1; k <= 17; ++k) pics.push_back(Load("NewCustomers", "NewCustomer" + std::to_string(k)));
  for (size_t a = 0; a < pics.size(); ++a)
    for (size_t b = a + 1; b < pics.size(); ++b) {
      const karvo::TPicture &p = pics[a], &q = pics[b];
      ASSERT_EQ(p.Width, q.Width);
      ASSERT_EQ(p.Height, q.Height);
      int differ = 0, either = 0;
      for (int y = 0; y < p.Height; ++y)
        for (int x = 0; x < p.Width; ++x) {
          bool u = p.AlphaAt(x, y) > 128, v = q.AlphaAt(x, y) > 128;
          differ += u != v;
          either += u || v;
        }
      EXPECT_GT(differ, either / 10) << "NewCustomer" << a + 1 << " and NewCustomer" << b + 1;
    }
}

// The look of a place not bought yet is grey all over, its floor shadow included: a blend of
// the shadow's soft edge once left a coloured glow under it.
TEST_F(ArtFloorPictures, NotBoughtLooksAreGreyToTheirShadowsEdge) {
  struct Sheet {
    const char* name;
    int frame, frameW, frameH;
  };
  using namespace artgen::floor;
  for (Sheet s : {Sheet{"SpotChair", 6, kChairW, kChairH}, Sheet{"SpotVase", 6, kVaseW, kVaseH},
                  Sheet{"SpotFlower", 6, kFlowerW, kFlowerH}, Sheet{"SpotAccessories", 6, kAccW, kAccH},
                  Sheet{"SouvenirTable", 4, kSouvenirTableW, kSouvenirTableH}}) {
    karvo::TPicture p = Load("", s.name);
    int coloured = 0;
    for (int y = 0; y < s.frameH; ++y)
      for (int x = s.frame * s.frameW; x < (s.frame + 1) * s.frameW; ++x) {
        const uint8_t* px = &p.Rgba[(size_t(y) * p.Width + x) * 4];
        if (px[3] == 0) continue;
        const int hi = std::max({px[0], px[1], px[2]}), lo = std::min({px[0], px[1], px[2]});
        if (hi - lo > 2) ++coloured;
      }
    EXPECT_EQ(coloured, 0) << s.name;
  }
}

}  // namespace

namespace {

// Where a customer is drawn at each place of a city's floor, and in which frame of her body
// sheet: entry places and the exit queue standing (the queue in the side view, mirrored where
// the register stands on the left), chairs and vase stations sitting, the other stations
// standing. Positions are the floor's own (the spot's position plus the seat's offset).
struct Occupant {
  std::string place;
  int x, y, frame;
  bool mirror;
};

std::vector<Occupant> Occupants(int city) {
  const karvo::TCityLayout& l = karvo::kCityLayouts[city - 1];
  std::vector<Occupant> v;
  auto line = [&](const char* name, const karvo::TSpotLine& s, int count, int dx, int dy, int frame) {
    for (int i = 1; i <= count; ++i) {
      karvo::TPoint p = s.At(i);
      v.push_back({name + std::to_string(i), p.X + dx, p.Y + dy, frame, false});
    }
  };
  line("entry ", l.Entry, 4, 0, 0, 0);
  line("chair ", l.Chair, 4, 18, -56, 2);
  line("vase station ", l.Vase, 3, 82, -32, 2);
  line("flower station ", l.Flower, 3, 40, 38, 0);
  line("accessories station ", l.Accessories, 2, 46, -19, 0);
  for (int i = 1; i <= 4; ++i) {
    int k = l.FlipQueue ? i - 1 : 4 - i;
    v.push_back({"queue " + std::to_string(i), l.ExitQueueHead.X + k * 66, l.ExitQueueHead.Y, 3, l.FlipQueue});
  }
  return v;
}

}  // namespace

// The covers are furniture and plants standing on the floor. None may stand behind or in
// front of a place where a customer stands or sits, or her head and body run into it (a
// seated customer's head over a bench back, say). Every kind's figure counts.
TEST_F(ArtFloorPictures, NoCoverRunsIntoAPlacesOccupant) {
  using namespace artgen::floor;
  std::vector<karvo::TPicture> bodies;
  for (int kind = 1; kind <= 17; ++kind)
    bodies.push_back(Load("Customers/" + std::to_string(kind), "CustBody" + std::to_string(kind)));
  for (int city = 1; city <= 6; ++city) {
    SCOPED_TRACE("city " + std::to_string(city));
    std::string n = std::to_string(city);
    std::vector<std::pair<std::string, ScreenMask>> covers;
    for (int i = 0; i < kCoverCount[city]; ++i) {
      const CoverPlace& c = kCoverPlaces[city][i];
      std::string name = "BG" + n + "Cover" + std::to_string(i + 1);
      karvo::TPicture p = Load("Cities/" + n, name);
      ScreenMask m;
      m.Add(p, 0, 0, p.Width, p.Height, c.x, c.y);
      covers.emplace_back(name, std::move(m));
    }
    for (const Occupant& o : Occupants(city)) {
      ScreenMask figure;
      for (const karvo::TPicture& b : bodies)
        figure.Add(b, o.frame * kCustFrameW, 0, kCustFrameW, kCustFrameH, o.x, o.y, o.mirror);
      for (const auto& [name, mask] : covers)
        EXPECT_EQ(mask.Overlap(figure), 0) << name << " runs into the customer at " << o.place;
    }
  }
}

// The money and goal texts of the head-up panel are written over the floor's top left (their
// ink covers 47..195 x 62..107 on the screen); the wish balloons of the customers at the door
// (cities 1 to 3) and in the exit queue (cities 4 to 6) are drawn over them, at the customer's
// position + (-3, -46), the icon at + (13, -29) and the swinging pointer at + (-3, -29). They
// must keep out of the text, whatever the frame.
TEST_F(ArtFloorPictures, WishBalloonsKeepClearOfTheMoneyAndGoalTexts) {
  using namespace artgen::floor;
  karvo::TPicture balloon = Load("", "RequestBalloon");
  karvo::TPicture icons = Load("", "RequestIcons");
  ScreenMask text;
  for (int y = 62; y <= 107; ++y)
    for (int x = 47; x <= 195; ++x) text.on[size_t(y) * 1024 + x] = 1;
  for (int city = 1; city <= 6; ++city)
    for (const Occupant& o : Occupants(city)) {
      if (o.place.rfind("entry", 0) != 0 && o.place.rfind("queue", 0) != 0) continue;
      ScreenMask wish;
      for (int f = 0; f < 12; ++f) wish.Add(balloon, (f % 6) * 52, (f / 6) * 48, 52, 48, o.x - 3, o.y - 46);
      for (int f = 0; f < 13; ++f) wish.Add(icons, f * 24, 0, 24, 24, o.x + 13, o.y - 29);
      wish.Add(icons, 11 * 24, 0, 24, 24, o.x - 3, o.y - 29);
      EXPECT_EQ(wish.Overlap(text), 0) << "city " << city << ", " << o.place;
    }
}
