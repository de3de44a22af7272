// The UI pictures artgen draws: every picture divides into its tile grid, names are unique
// across the folders that can be loaded together (the game finds pictures by name alone),
// the pictures the game binds
// exist, the font glyphs sit where the text drawer expects them, and output is repeatable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "ArtJob.h"
#include "FontTables.h"
#include "OutputManifest.h"
#include "common/BinaryIO.h"
#include "render/Picture.h"
#include "render/SpriteTileCount.h"

namespace fs = std::filesystem;

namespace {

// Runs jobs on all cores; returns the failures as "name: message".
std::vector<std::string> RunJobs(std::vector<artgen::ArtJob>& jobs) {
  std::vector<std::string> errors(jobs.size());
  std::vector<std::thread> pool;
  unsigned n = std::max(2u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < n; ++t)
    pool.emplace_back([&, t] {
      for (size_t i = t; i < jobs.size(); i += n) try {
          jobs[i].run();
        } catch (const std::exception& e) {
          errors[i] = jobs[i].name + ": " + e.what();
        }
    });
  for (auto& th : pool) th.join();
  std::erase(errors, std::string());
  return errors;
}

artgen::OutputDirs DirsUnder(const fs::path& root) {
  return {root / "Images", root / "Sounds", root / "Music"};
}

// name -> every file of that name below `images`
std::map<std::string, std::vector<fs::path>> PicturesBelow(const fs::path& images) {
  std::map<std::string, std::vector<fs::path>> found;
  for (const auto& e : fs::recursive_directory_iterator(images)) {
    auto ext = e.path().extension();
    if (e.is_regular_file() && (ext == ".png" || ext == ".jpg"))
      found[e.path().stem().string()].push_back(e.path());
  }
  return found;
}

karvo::TPicture Decode(const fs::path& p) { return karvo::DecodePicture(karvo::ReadWholeFile(p.string())); }

class ArtUiPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new fs::path(fs::temp_directory_path() / ("karvo-artui-" + std::to_string(getpid())));
    auto jobs = artgen::PictureJobs(DirsUnder(*root_));
    errors_ = new std::vector<std::string>(RunJobs(jobs));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete root_;
    delete errors_;
  }
  static fs::path Images() { return *root_ / "Images"; }

  static fs::path* root_;
  static std::vector<std::string>* errors_;
};
fs::path* ArtUiPictures::root_ = nullptr;
std::vector<std::string>* ArtUiPictures::errors_ = nullptr;

void ExpectGridsAndUniqueNames(const fs::path& images) {
  karvo::TSpriteTileCount table;
  for (const auto& [name, paths] : PicturesBelow(images)) {
    // Only one city's folder is loaded at a time, so each city may have its own version.
    bool perCity = std::all_of(paths.begin(), paths.end(), [](const fs::path& p) {
      return p.parent_path().parent_path().filename() == "Cities";
    });
    EXPECT_TRUE(paths.size() == 1 || perCity) << name << " exists in more than one folder, e.g. " << paths[0];
    auto [cols, rows] = table.TileCountOf(name);
    karvo::TPicture p = Decode(paths[0]);
    EXPECT_EQ(p.Width % cols, 0) << name << " is " << p.Width << " wide for " << cols << " columns";
    EXPECT_EQ(p.Height % rows, 0) << name << " is " << p.Height << " high for " << rows << " rows";
  }
}

TEST_F(ArtUiPictures, AllJobsSucceedAndEveryPictureDividesIntoItsTileGrid) {
  for (const auto& e : *errors_) ADD_FAILURE() << e;
  ExpectGridsAndUniqueNames(Images());
}

// The whole program folder the build wrote, all modules together, when it is there.
TEST(ArtProgramFolder, EveryPictureDividesIntoItsTileGridAndNamesAreUnique) {
  fs::path images = fs::path(KARVO_GAME_DIR) / "Images";
  if (!fs::exists(images)) GTEST_SKIP() << "no generated program folder at " << images;
  ExpectGridsAndUniqueNames(images);
}

TEST_F(ArtUiPictures, PicturesTheGameBindsExistInTheirFolders) {
  const char* expected[] = {"GlobalFontWhite.png",
                            "CommentFont.png",
                            "Logos/CompanyLogo1.jpg",
                            "Logos/CompanyLogo2.jpg",
                            "Logos/WhiteRect.png",
                            "LateLoad/MenuBG.jpg",
                            "Menu/PlayButton.png",
                            "Menu/QuitButton.png",
                            "Menu/ChangePlayerLink.png",
                            "Menu/MenuLowerBar.png",
                            "Menu/SplashLogo.png",
                            "Menu/SplashLogoSpin.png",
                            "Menu/LoadingBarBG.png",
                            "Menu/LoadingBarFill.png",
                            "Menu/LoadingBarGlass.png",
                            "Menu/LoadingBarText.png",
                            "Menu/NameListNewButton.png",
                            "Menu/NameListDeleteButton.png",
                            "OptionsWindow.png",
                            "ConfirmWindow.png",
                            "InGameMenuWindow.png",
                            "NewUnlockWindow.png",
                            "BlackRect.png",
                            "WindowOKButton.png",
                            "WindowCancelButton.png",
                            "WindowYesButton.png",
                            "WindowNoButton.png",
                            "CheckBoxWideScreenBorders.png",
                            "VolumeBarFill.png",
                            "VolumeBarGlass.png",
                            "TransDark.png",
                            "TransSpin.png",
                            "Logos/GlobalScreenShine.png",
                            "Logos/WideScreenBorder.png",
                            "TimerArrow.png",
                            "TimerGlass.png",
                            "LevelProgressBar.png",
                            "LevelWinWindow.png",
                            "LevelWinMedal.png",
                            "LevelWinEyes.png",
                            "MiniGameWindow_Flower.png",
                            "MiniGameWindow_Vase.png",
                            "MiniGameWindow_Accessories.png",
                            "FlowerSlot.png",
                            "PlusOneBigHeart.png",
                            "CirclingHeart.png",
                            "CityZeppelin.png",
                            "ZeppelinDustEffect.png",
                            "CityLight.png",
                            "BoutiqueShoppersCircle.png",
                            "Confetti.png",
                            "CityClouds.png"};
  for (const char* rel : expected) EXPECT_TRUE(fs::exists(Images() / rel)) << rel;
  // The city map's pictures of every city.
  const char* countries[] = {"US", "France", "Netherlands", "Denmark", "Japan", "NewZealand"};
  for (int c = 1; c <= 6; ++c) {
    const std::string n = std::to_string(c);
    for (int s = 1; s <= 3; ++s)
      EXPECT_TRUE(fs::exists(Images() / ("LateLoad/CityMapBG" + n + "-" + std::to_string(s) + ".jpg"))) << c;
    for (int k = 1; k <= 3; ++k) {
      const std::string rel = "Cities/" + n + "/City" + n + "Effect" + std::to_string(k) + ".png";
      EXPECT_TRUE(fs::exists(Images() / rel)) << rel;
    }
    for (int slot = 1; slot <= 5; ++slot) {
      const std::string rel = std::string("Shop_") + countries[c - 1] + "_" + std::to_string(slot) + ".png";
      EXPECT_TRUE(fs::exists(Images() / rel)) << rel;
    }
  }
  for (int car = 1; car <= 5; ++car)
    EXPECT_TRUE(fs::exists(Images() / ("CityCar" + std::to_string(car) + ".png"))) << car;
}

// The pictures whose sizes the game's code depends on directly.
TEST_F(ArtUiPictures, SizesTheLayoutReliesOn) {
  struct Case {
    const char* rel;
    int w, h;
  } cases[] = {
      {"Logos/WideScreenBorder.png", 342, 384},  // two 171 x 384 frames, scaled x2 to fill 768
      {"LateLoad/MenuBG.jpg", 1024, 768},        // full screen
      {"Logos/CompanyLogo1.jpg", 1024, 768},
      {"TransDark.png", 652, 652},               // centred on the screen from (186, 58)
      {"TransSpin.png", 226, 226},               // centred from (399, 271)
      {"TimerArrow.png", 23, 65},                // pivot fractions land on whole pixels (16.5, 35)
      {"VolumeBarFill.png", 150, 32},            // two stripes
      {"LateLoad/CityMapBG3-2.jpg", 1024, 768},  // full screen
      {"LateLoad/WorldMapBG.jpg", 1024, 768},
      {"CityCar2.png", 288, 192},               // six frames of 48 x 48 for each of four headings
      {"BoutiqueShoppersCircle.png", 112, 56},  // two badges of 56 x 56
  };
  for (const auto& c : cases) {
    karvo::TPicture p = Decode(Images() / c.rel);
    EXPECT_EQ(p.Width, c.w) << c.rel;
    EXPECT_EQ(p.Height, c.h) << c.rel;
  }
}

// Ink columns [first, last] of one tile, or {-1, -1} for an empty tile.
std::pair<int, int> InkColumns(const karvo::TPicture& p, int x0, int y0, int w, int h) {
  int first = -1, last = -1;
  for (int x = x0; x < x0 + w; ++x)
    for (int y = y0; y < y0 + h; ++y)
      if (p.AlphaAt(x, y) > 24) {
        if (first < 0) first = x - x0;
        last = x - x0;
        break;
      }
  return {first, last};
}

// The text drawer puts a tile's left edge half a tile left of the pen, so normal-font
// glyphs must start at the tile's middle; the comment lays tiles out from their left edge.
// Either way a glyph's ink has to stay inside its advance, or letters run into each other.
TEST_F(ArtUiPictures, FontGlyphsSitInsideTheirAdvances) {
  struct FontCase {
    const char* file;
    int cols, rows, tileW, tileH, origin;
    std::span<const artgen::FontGlyph> glyphs;
  } fonts[] = {
      {"GlobalFontWhite.png", 28, 3, artgen::kNormalFontTileW, artgen::kNormalFontTileH,
       artgen::kNormalFontTileW / 2, artgen::kNormalFontGlyphs},
      {"CommentFont.png", 14, 3, artgen::kCommentFontTileW, artgen::kCommentFontTileH, 0,
       artgen::kCommentFontGlyphs},
  };
  for (const auto& f : fonts) {
    karvo::TPicture p = Decode(Images() / f.file);
    ASSERT_EQ(p.Width, f.cols * f.tileW) << f.file;
    ASSERT_EQ(p.Height, f.rows * f.tileH) << f.file;
    std::vector<bool> used(f.cols * f.rows, false);
    for (const auto& g : f.glyphs) {
      used[g.frame] = true;
      auto [first, last] =
          InkColumns(p, (g.frame % f.cols) * f.tileW, (g.frame / f.cols) * f.tileH, f.tileW, f.tileH);
      if (g.ch == ' ') {
        EXPECT_EQ(first, -1) << f.file << ": the space has ink";
        continue;
      }
      ASSERT_GE(first, 0) << f.file << ": glyph '" << g.ch << "' (frame " << g.frame << ") is empty";
      EXPECT_GE(first, f.origin) << f.file << ": '" << g.ch << "' starts left of its pen position";
      EXPECT_LE(last, f.origin + g.width) << f.file << ": '" << g.ch << "' runs past its advance " << g.width;
      // A glyph squeezed far below its advance would leave gaps in words.
      EXPECT_GE(last - first + 1, g.width / 3)
          << f.file << ": '" << g.ch << "' is much narrower than its advance";
    }
    for (int frame = 0; frame < f.cols * f.rows; ++frame) {
      if (used[frame]) continue;
      EXPECT_EQ(InkColumns(p, (frame % f.cols) * f.tileW, (frame / f.cols) * f.tileH, f.tileW, f.tileH).first,
                -1)
          << f.file << ": unused frame " << frame << " has ink";
    }
  }
}

TEST_F(ArtUiPictures, OutputIsRepeatable) {
  fs::path again = *root_ / "again";
  auto jobs = artgen::PictureJobs(DirsUnder(again));
  std::erase_if(jobs, [](const artgen::ArtJob& j) {
    return j.name != "GlobalFontWhite" && j.name != "LateLoad/MenuBG" && j.name != "LevelWinWindow";
  });
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_TRUE(RunJobs(jobs).empty());
  for (const char* rel : {"GlobalFontWhite.png", "LateLoad/MenuBG.jpg", "LevelWinWindow.png"})
    EXPECT_EQ(karvo::ReadWholeFile((Images() / rel).string()),
              karvo::ReadWholeFile((again / "Images" / rel).string()))
        << rel;
}

}  // namespace

// The clean-up after a full run deletes files, so it must delete exactly the ones an earlier
// run wrote and this one did not, however the paths were spelled.
TEST(ArtOutputManifest, RemovesOnlyFilesAnEarlierRunWroteAndThisOneDidNot) {
  fs::path dir = fs::temp_directory_path() / ("karvo-manifest-" + std::to_string(getpid()));
  fs::create_directories(dir / "Images");
  auto touch = [](const fs::path& p) { std::ofstream(p) << "x"; };
  fs::path kept = dir / "Images" / "Kept.png", renamed = dir / "Images" / "OldName.png",
           foreign = dir / "Images" / "NotOurs.png", listedRelative = dir / "Images" / "Relative.png";
  for (const auto& p : {kept, renamed, foreign, listedRelative}) touch(p);
  fs::path manifest = dir / ".artgen-files";
  {
    std::ofstream m(manifest);
    m << fs::weakly_canonical(renamed).string() << '\n'
      << (dir / "Images" / ".." / "Images" / "Kept.png").string() << '\n'  // another spelling of a kept file
      << fs::relative(listedRelative).string() << '\n';                    // relative entries are ignored
  }
  auto removed = artgen::RemoveStaleFiles(manifest, {fs::weakly_canonical(kept).string()});
  EXPECT_EQ(removed.size(), 1u);
  EXPECT_FALSE(fs::exists(renamed));
  for (const auto& p : {kept, foreign, listedRelative}) EXPECT_TRUE(fs::exists(p)) << p;
  // The manifest now lists this run's files only.
  EXPECT_EQ(karvo::ReadWholeFile(manifest.string()).size(), fs::weakly_canonical(kept).string().size() + 1);
  fs::remove_all(dir);
}
