// The front end's and the story's pictures: they keep the sizes the scenes draw them at, the
// blinking lids of strips 8 and 9 land on the heroine's face, and their generators draw every
// icon and prop in vector (no colour-emoji glyphs next to the drawn figures).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ArtJob.h"
#include "common/BinaryIO.h"
#include "render/Picture.h"

namespace fs = std::filesystem;

namespace {

bool Mine(const std::string& job) {
  for (const char* prefix : {"Story/", "CutScenes/CutSceneBG", "Logos/CompanyLogo", "LateLoad/FinalEnding",
                             "LateLoad/MenuBG", "Menu/", "CityVictory/", "Trophies/"})
    if (job.rfind(prefix, 0) == 0) return true;
  return false;
}

class ArtStoryPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new fs::path(fs::temp_directory_path() / ("karvo-artstory-" + std::to_string(getpid())));
    auto jobs = artgen::PictureJobs({*root_ / "Images", *root_ / "Sounds", *root_ / "Music"});
    for (auto& j : jobs)
      if (Mine(j.name)) j.run();
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete root_;
  }
  static karvo::TPicture Load(const std::string& rel) {
    return karvo::DecodePicture(karvo::ReadWholeFile((*root_ / "Images" / rel).string()));
  }
  static fs::path* root_;
};
fs::path* ArtStoryPictures::root_ = nullptr;

TEST_F(ArtStoryPictures, KeepTheSizesTheScenesDrawThemAt) {
  struct Case {
    std::string rel;
    int w, h;
  };
  std::vector<Case> cases = {
      {"Logos/CompanyLogo1.jpg", 1024, 768},      {"Logos/CompanyLogo2.jpg", 1024, 768},
      {"Logos/CompanyLogo3.jpg", 1024, 768},      {"LateLoad/FinalEnding.jpg", 1024, 768},
      {"LateLoad/MenuBG.jpg", 1024, 768},         {"Menu/SplashLogo.png", 560, 400},
      {"Menu/SplashLogoSpin.png", 584, 460},      {"Menu/LoadingBarBG.png", 400, 64},
      {"Menu/Win8Notice.png", 360, 84},           {"Story/StripObject1-1.png", 200, 200},
      {"Story/StripObject1-2.png", 220, 200},     {"Story/StripObject2-1.png", 160, 160},
      {"Story/StripObject8-1.png", 160, 140},     {"Story/StripObject8-2.png", 120, 120},
      {"Story/StripObject8-3.png", 180, 200},     {"Story/StripObject8-4.png", 160, 120},
      {"Story/StripObject9-1.png", 300, 100},     {"Story/StripEyes1.png", 72, 84},
      {"Story/StripEyes2.png", 72, 84},           {"Story/StripFireEffect.png", 60, 90},
      {"Story/StoryBalloon1.png", 460, 196},      {"Story/StoryBalloon2.png", 300, 130},
      {"CityVictory/CityVictoryHand.png", 114, 69}, {"CityVictory/CityVictorySmallFlowers.png", 120, 40},
  };
  for (int n = 1; n <= 9; ++n) {
    cases.push_back({"Story/StripBG" + std::to_string(n) + ".jpg", 1024, 486});
    cases.push_back({"CutScenes/CutSceneBG0" + std::to_string(n) + ".jpg", 1280, 640});
  }
  for (int n = 1; n <= 5; ++n) cases.push_back({"Story/StripPopper" + std::to_string(n) + ".png", 70, 70});
  for (const auto& c : cases) {
    karvo::TPicture p = Load(c.rel);
    EXPECT_EQ(p.Width, c.w) << c.rel;
    EXPECT_EQ(p.Height, c.h) << c.rel;
  }
}

int Channel(const karvo::TPicture& p, int x, int y, int c) {
  return p.Rgba[(static_cast<size_t>(y) * p.Width + x) * 4 + c];
}

// The trophy room's shelves run under every trophy where the game stands it: under the middle
// and both ends of each trophy's plinth, just below its foot (the frame's bottom less 6 px), the
// room shows the shelf's wood, not the velvet behind the shelves.
TEST_F(ArtStoryPictures, TrophiesStandOnTheShelves) {
  struct Case {
    const char* name;
    int x, y;
  } cases[] = {{"TrophyCountry1", 559, 80},  {"TrophyCountry2", 339, 112}, {"TrophyCountry3", 766, 320},
               {"TrophyCountry4", 355, 515}, {"TrophyCountry5", 658, 510}, {"TrophyCountry6", 733, 120},
               {"TrophyCustomer1", 240, 504}, {"TrophyCustomer2", 637, 336}, {"TrophyFlower1", 286, 331},
               {"TrophyFlower2", 818, 503}, {"TrophyMoney1", 522, 487},  {"TrophyMoney2", 442, 343}};
  karvo::TPicture room = Load("Trophies/TrophiesBG.jpg");
  for (const auto& c : cases) {
    karvo::TPicture sheet = Load(std::string("Trophies/") + c.name + ".png");
    const int w = sheet.Width / 2, foot = c.y + sheet.Height - 6;
    for (double at : {0.25, 0.5, 0.75}) {
      const int x = c.x + static_cast<int>(w * at), y = foot + 2;
      const int r = room.Rgba[(static_cast<size_t>(y) * room.Width + x) * 4],
                g = room.Rgba[(static_cast<size_t>(y) * room.Width + x) * 4 + 1],
                b = room.Rgba[(static_cast<size_t>(y) * room.Width + x) * 4 + 2];
      EXPECT_TRUE(r > g && g > b + 12) << c.name << " has no shelf under it at (" << x << ", " << y << "): " << r
                                       << ", " << g << ", " << b;
    }
  }
}

// The strips zoom about a fixed point while the lids stay where the story draws them, so the
// face sits under the lids at the zoom the blinks fall on (1.06). On the line through the eyes,
// the lids' skin beside each eye must match the strip's skin there.
TEST_F(ArtStoryPictures, BlinkLidsLandOnTheFace) {
  struct Case {
    int strip;
    const char* lids;
    double lidX, lidY;  // on screen; the strip is drawn at (0, 110)
    double camX, camY;  // the zoom centre as fractions of the strip
    double eyeHalf;     // eyes at 36 -/+ this in the 72 x 28 lid frame, on row 14
    double beside;      // how far beside each eye the skin is sampled
  } cases[] = {{8, "Story/StripEyes1.png", 290, 214, 0.5, 0.4, 18.3, 13},
               {9, "Story/StripEyes2.png", 510, 221, 0.8, 0.2, 11.2, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE("strip " + std::to_string(c.strip));
    karvo::TPicture strip = Load("Story/StripBG" + std::to_string(c.strip) + ".jpg");
    karvo::TPicture lids = Load(c.lids);
    const double zx = c.camX * 1024, zy = c.camY * 486;
    for (int frame = 0; frame < 3; ++frame)
      for (double dx : {-c.eyeHalf - c.beside, -c.eyeHalf + c.beside, c.eyeHalf - c.beside, c.eyeHalf + c.beside}) {
        const int x = static_cast<int>(std::lround(36 + dx)), y = frame * 28 + 14;
        ASSERT_GT(lids.AlphaAt(x, y), 250) << "frame " << frame << " is not skin at x " << x;
        const double sx = zx + (c.lidX + x - zx) / 1.06, sy = zy + (c.lidY + 14 - 110 - zy) / 1.06;
        for (int ch = 0; ch < 3; ++ch)
          EXPECT_NEAR(Channel(lids, x, y, ch), Channel(strip, static_cast<int>(sx), static_cast<int>(sy), ch), 24)
              << "frame " << frame << ", lid x " << x << " over strip (" << sx << ", " << sy << ")";
      }
  }
}

TEST(ArtStorySources, DrawIconsAndPropsInVector) {
  for (const char* file : {"Logos.cpp", "Menu.cpp", "Story.cpp", "StoryFigure.cpp", "StoryProps.cpp", "CutScene.cpp",
                           "Victory.cpp"}) {
    std::ifstream in(fs::path(KARVO_SOURCE_DIR) / "tools/artgen" / file);
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("Emoji("), std::string::npos) << file << " pastes a colour emoji";
  }
}

}  // namespace
