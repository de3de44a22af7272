#include "render/AssetLoader.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AddressSpaceLimit.h"
#include "common/Log.h"
#include "render/LoadingBar.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"
#include "render/Picture.h"
#include "render/SpriteTileCount.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;

// Fills all four channels with 200, alpha included. The width is widened to size_t first, so the
// byte count is not computed in int.
TPicture Solid(int w, int h) {
  TPicture p;
  p.Width = w;
  p.Height = h;
  p.Rgba.assign(static_cast<size_t>(w) * h * 4, 200);
  return p;
}

// Compresses a uniform grey RGB picture in memory, so the tests need no image files of their own.
// Errors go to libjpeg's standard handler, which exits the process instead of returning.
std::vector<uint8_t> EncodeJpegForTest(int w, int h) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one itself and may replace it as the output grows. The
  // pointer and size are final only after jpeg_finish_compress, and the caller has to free the
  // buffer.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that has to be set before this call.
  jpeg_set_defaults(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3, 128);
  // jpeg_write_scanlines advances next_scanline, which ends the loop; the same row is sent for
  // every line.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&cinfo);
  free(buffer);
  return out;
}

// A program folder in a temporary directory, with pictures written on demand.
class AssetFolderTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the process id plus a running number keeps
  // folders apart, even between test processes running at once. Only Images is created here; every
  // other folder is missing until a test writes into it.
  AssetFolderTest() {
    static int serial = 0;
    root = fs::temp_directory_path() /
           ("karvo-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::create_directories(root / "Images");
    screen.SetDevice(&device);
    images.OmegaScreen = &screen;
    loader.SetProgramFolder(root);
    loader.OmgImgList = &images;
    loader.TileCounts = &tiles;
    loader.LoadingBar = &bar;
  }
  ~AssetFolderTest() override {
    // The error_code overload keeps a failed clean-up from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // Takes a path relative to Images, creates the folders on the way and replaces a file already
  // there. An empty vector gives an empty file.
  void Write(const fs::path& rel, const std::vector<uint8_t>& bytes) {
    fs::create_directories((root / "Images" / rel).parent_path());
    std::ofstream(root / "Images" / rel, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void Png(const fs::path& rel, int w = 4, int h = 4) { Write(rel, EncodePng(Solid(w, h))); }
  void Jpeg(const fs::path& rel) { Write(rel, EncodeJpegForTest(8, 8)); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < images.Count(); ++i) names.push_back(images.Item(i)->Name);
    return names;
  }

  // Members are destroyed in reverse order, so the loader goes before the list, tile counts and
  // bar it points to, and the screen before its device.
  fs::path root;
  NullGraphicsDevice device;
  TOmegaScreen screen;
  TOmegaImageList images;
  TSpriteTileCount tiles;
  TLoadingBar bar;
  TAssetLoader loader;
};

TEST_F(AssetFolderTest, FolderPlanLivesUnderTheProgramFolder) {
  EXPECT_EQ(loader.Folder(afImages), root / "Images");
  EXPECT_EQ(loader.Folder(afSmallCustomerBouquets), root / "Images" / "FlowerBouquets" / "SmallCustomer");
  // Two groups may share one directory and still be loaded and released under separate indices.
  EXPECT_EQ(loader.Folder(afTrophyNotice), loader.Folder(afTrophies));
  EXPECT_EQ(loader.Folder(CityFolder(3)), root / "Images" / "Cities" / "3");
  EXPECT_EQ(loader.Folder(afOfficeBoy + 4), root / "Images" / "Assistants" / "Gardener");
  EXPECT_EQ(loader.Folder(CustomerFolder(17)), root / "Images" / "Customers" / "17");
  EXPECT_EQ(loader.LateLoadFolder(), root / "Images" / "LateLoad");
  EXPECT_EQ(loader.DataFolder(), root / "Data");
  int pngOnly = 0;
  for (const TAssetFolderPlanRow& row : AssetFolderPlan()) pngOnly += row.PngOnly ? 1 : 0;
  EXPECT_EQ(pngOnly, 2 + 6 + 5 + 17);  // menu, world map, cities, assistants, customers
}

TEST_F(AssetFolderTest, MainSetFillsTheBarExactlyAfterItsLastPicture) {
  Png("b.png");
  Png("LoadingBarText.png", 6, 10);
  Jpeg("z.jpg");
  Jpeg("c.JPG");
  Png("Menu/inner.png");          // a sub-folder is not part of the main set
  Write("notes.txt", {1, 2, 3});  // nor is anything else
  Write("LateLoad/MenuBG.jpg", EncodeJpegForTest(8, 8));

  bar.ImageCountToLoad = loader.CountImagesToLoad();
  // Four pictures lie directly in Images, c.JPG among them despite its upper-case extension, and
  // one more step is reserved for MenuBG.
  ASSERT_EQ(bar.ImageCountToLoad, 4 + 1);

  std::vector<bool> finishedAfter;
  int finishedEvents = 0;
  bar.OnLoadingFinished = [&](TLoadingBar&) { ++finishedEvents; };
  loader.OnPictureLoaded = [&] { finishedAfter.push_back(bar.LoadingFinished()); };

  loader.DrawLazy("MenuBG", 0, 0, true);  // the menu's first frame: the first step
  EXPECT_EQ(bar.LoadedCount(), 1);
  loader.LoadMainSet();
  // One entry per picture: MenuBG first, then the four of the main set. The bar already counts a
  // picture when the callback runs, so the fifth entry is true.
  EXPECT_EQ(finishedAfter, (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(finishedEvents, 1);
  EXPECT_EQ(bar.LoadedCount(), 5);
  // JPEG files by name, then PNG files by name, each under its name without the extension.
  EXPECT_EQ(Names(), (std::vector<std::string>{"MenuBG", "c", "z", "LoadingBarText", "b"}));
  const TImageListItem* text = images.Find("LoadingBarText");
  // The sheet is 10 pixels high and the tile counts give it two rows, so each tile is 5 high.
  EXPECT_EQ(text->Rows, 2);
  EXPECT_EQ(text->TileHeight, 5);

  loader.LoadMainSet();  // only once
  EXPECT_EQ(images.Count(), 5);

  // Coming back to the menu: the background loads again, the full bar stays full and reports again.
  loader.ReleasePicture("MenuBG");
  loader.DrawLazy("MenuBG", 0, 0, true);
  EXPECT_EQ(bar.LoadedCount(), 5);
  EXPECT_EQ(finishedEvents, 2);
  EXPECT_EQ(images.Count(), 5);
}

// A damaged picture must not end the main load: the bar would stay short and the menu would
// never offer Play. It is skipped, still counts as a step, and the rest loads.
TEST_F(AssetFolderTest, DamagedPictureIsSkippedAndTheMainLoadGoesOn) {
  Png("a.png");
  Write("b.png", {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 1, 2});
  Write("d.png", {});
  Png("c.png");
  bar.ImageCountToLoad = loader.CountImagesToLoad();
  EXPECT_NO_THROW(loader.LoadMainSet());
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c"}));
  // Two good and two damaged files make four steps out of a total of five.
  EXPECT_EQ(bar.LoadedCount(), 4);
  EXPECT_EQ(loader.DamagedFiles.size(), 2u);
  EXPECT_TRUE(bar.LoadingMinusOneFinished()) << "only MenuBG's step is left";
}

// A picture larger than any the game could mean is refused before it is decoded (by its file's
// size before a byte is read, by the size its header gives before any pixel memory is taken), and
// loads as a damaged one does: skipped, and the rest goes on.
TEST_F(AssetFolderTest, OversizedPicturesAreRefusedAndTheRestLoads) {
  struct Case {
    const char* What;
    int Width, Height;
    bool GigabyteFile;  // the picture followed by a gigabyte of nothing
  } cases[] = {
      {"a gigabyte file holding a small picture", 4, 4, true},
      {"a side longer than the longest", kMaxPictureSide + 1, 1, false},
      {"more pixels than the most", kMaxPictureSide,
       static_cast<int>(kMaxPicturePixels / kMaxPictureSide) + 1, false},
  };
  const fs::path big = root / "Images" / "Menu" / "Big.png";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    loader.ReleaseFolder(afMenu);
    loader.DamagedFiles.clear();
    Png("Menu/Big.png", c.Width, c.Height);
    if (c.GigabyteFile) fs::resize_file(big, uintmax_t{1} << 30);
    Png("Menu/Small.png");
    loader.LoadFolder(afMenu);
    EXPECT_EQ(Names(), std::vector<std::string>{"Small"});
    EXPECT_EQ(loader.DamagedFiles, std::vector<fs::path>{big});
  }
  // The largest picture the game allows still loads.
  Png("Menu/Big.png", kMaxPictureSide, 4);
  loader.ReleaseFolder(afMenu);
  loader.LoadFolder(afMenu);
  EXPECT_NE(images.Find("Big"), nullptr);
}

// No memory left for one picture: that picture fails to load as a damaged one would, and the
// load goes on. Run for real, under an address-space limit the picture's pixels do not fit in.
TEST_F(AssetFolderTest, APictureThatFindsNoMemoryIsSkipped) {
  if (!test::kAddressSpaceLimitWorks) GTEST_SKIP() << "no address-space limit under AddressSanitizer";
  Png("Menu/Big.png", 4000, 4000);  // 64 MB of pixels once decoded
  Png("Menu/Small.png");
  EXPECT_EXIT(
      {
        if (!test::LimitAddressSpace(size_t{32} << 20)) std::_Exit(2);
        loader.LoadFolder(afMenu);
        const bool skipped =
            loader.DamagedFiles == std::vector<fs::path>{root / "Images" / "Menu" / "Big.png"};
        std::_Exit(skipped && Names() == std::vector<std::string>{"Small"} ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(AssetFolderTest, LazyPictures) {
  Png("LateLoad/Help1.png");
  Write("LateLoad/Broken.jpg", {0xFF, 0xD8, 0xFF, 0x00});
  bar.ImageCountToLoad = 10;
  int nested = 0;
  loader.OnPictureLoaded = [&] {
    ++nested;
    // The nested frame draws another lazy picture: it loads and steps, without a frame of its own.
    loader.DrawLazy("Help1", 5, 5, false);
  };

  // Neither a step nor a callback results, which is why nested is still 1 after Outer below.
  loader.DrawLazy("Missing", 0, 0, true);
  EXPECT_EQ(bar.LoadedCount(), 0) << "a missing file draws nothing and is no step";
  EXPECT_EQ(images.Count(), 0);

  Png("LateLoad/Outer.png");
  loader.DrawLazy("Outer", 0, 0, false);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(bar.LoadedCount(), 2);
  // Outer is already in the list when its callback draws Help1, hence this order.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Outer", "Help1"}));
  loader.DrawLazy("Outer", 0, 0, false);
  EXPECT_EQ(bar.LoadedCount(), 2) << "loaded once";

  // Unlike the main load, a lazy draw passes the decode error on to its caller, but only at the
  // first attempt.
  EXPECT_THROW(loader.DrawLazy("Broken", 0, 0, true), DecodeError);
  EXPECT_FALSE(images.Find("Broken"));
  EXPECT_NO_THROW(loader.DrawLazy("Broken", 0, 0, true)) << "a damaged picture ends one tick, not every tick";
}

// Every picture that does not load leaves one line in the log: where it failed, once, however
// often its scene goes on drawing it. Pictures that load leave none.
TEST_F(AssetFolderTest, EveryPictureThatFailsToLoadIsLoggedOnceNotPerDraw) {
  TRecordingLogSink sink;
  TLog log;
  log.Sink = &sink;
  loader.Log = &log;
  Png("a.png");
  Write("b.png", {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 1, 2});
  Write("c.png", {});
  Png("LateLoad/Shown.png");
  Write("LateLoad/Broken.jpg", {0xFF, 0xD8, 0xFF, 0x00});
  Png("FlowerBouquets/Vase03.png");
  loader.LoadMainSet();
  for (int frame = 0; frame < 3; ++frame) {
    loader.DrawLazy("Shown", 0, 0, false);
    loader.DrawLazy("Gone", 0, 0, true);
    try {
      loader.DrawLazy("Broken", 0, 0, true);
    } catch (const DecodeError&) {
    }
  }
  loader.LoadNamedPicturesIfEmpty(afFlowerBouquets, {"Vase03", "Vase04"});

  const fs::path images = root / "Images";
  const std::vector<std::string> files = {
      (images / "b.png").string(), (images / "c.png").string(), (images / "LateLoad" / "Gone.jpg").string(),
      (images / "LateLoad" / "Broken.jpg").string(), (images / "FlowerBouquets" / "Vase04.png").string()};
  EXPECT_EQ(log.Count(lkPicture), static_cast<int>(files.size()));
  EXPECT_EQ(log.Total(), log.Count(lkPicture));
  ASSERT_EQ(sink.Events.size(), files.size());
  for (size_t i = 0; i < files.size(); ++i)
    EXPECT_NE(sink.Events[i].What.find(files[i]), std::string::npos) << sink.Events[i].What;
}

TEST_F(AssetFolderTest, FoldersLoadAndReleaseAsGroups) {
  Png("Menu/MenuPlay.png");
  Jpeg("Menu/MenuPhoto.jpg");  // the menu folder holds PNG only
  Png("Story/Strip1.png");
  Jpeg("Story/Strip2.jpg");

  loader.LoadFolderIfEmpty(afMenu);
  loader.LoadFolderIfEmpty(afMenu);
  EXPECT_EQ(Names(), std::vector<std::string>{"MenuPlay"});
  EXPECT_EQ(bar.LoadedCount(), 0) << "only the main set steps the bar";

  loader.LoadFolder(afStory);
  // JPEG files come before PNG files here too, so Strip2 precedes Strip1.
  EXPECT_EQ(loader.LoadedImages.Names(afStory), (std::vector<std::string>{"Strip2", "Strip1"}));
  loader.ReleaseFolder(afMenu);
  EXPECT_FALSE(loader.IsFolderLoaded(afMenu));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Strip2", "Strip1"}));

  EXPECT_NO_THROW(loader.LoadFolder(afTrophies)) << "a missing folder loads nothing";
  EXPECT_FALSE(loader.IsFolderLoaded(afTrophies));
  // Releasing a group that holds nothing has to be harmless.
  loader.ReleaseFolder(afTrophies);
  loader.LoadFolder(afLogos);
  EXPECT_FALSE(loader.IsFolderLoaded(afLogos));
}

TEST_F(AssetFolderTest, NamedPicturesLoadOncePerGroup) {
  Png("FlowerBouquets/Vase03.png");
  Png("FlowerBouquets/Stem01.png");
  Png("FlowerBouquets/Stem02.png");  // not asked for
  loader.LoadNamedPicturesIfEmpty(afFlowerBouquets, {"Vase03", "Vase04", "Stem01"});
  // The order is that of the request, not alphabetical as in a folder load.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Vase03", "Stem01"})) << "a name without a file is skipped";
  loader.LoadNamedPicturesIfEmpty(afFlowerBouquets, {"Stem02"});
  EXPECT_EQ(images.Count(), 2) << "the group is already loaded";
  loader.ReleaseFolder(afFlowerBouquets);
  EXPECT_EQ(images.Count(), 0);
}

// Starts with the office boy and customer kinds 3, 4 and 6 loaded, then asks for the gardener and
// kinds 1, 2 and 5. Nothing of the old selection may remain.
TEST_F(AssetFolderTest, LevelPreparationKeepsExactlyTheGroupsItNeeds) {
  for (int kind = 1; kind <= 6; ++kind)
    Png("Customers/" + std::to_string(kind) + "/Cust" + std::to_string(kind) + ".png");
  Png("Assistants/OfficeBoy/OfficeBoy.png");
  Png("Assistants/Gardener/Gardener.png");
  for (int kind : {3, 4, 6}) loader.LoadFolder(CustomerFolder(kind));  // from an earlier level
  loader.LoadFolder(afOfficeBoy);

  std::array<bool, kCustomerKindCount> kinds{};
  // The flags count from 0 but kinds from 1, so kinds[4] stands for CustomerFolder(5). Assistant
  // flags are offsets from afOfficeBoy.
  kinds[0] = kinds[1] = kinds[4] = true;  // kinds 1, 2 and 5
  std::array<bool, kAssistantFolderCount> bought{};
  bought[4] = true;  // only the gardener
  loader.PrepareLevelGroups(bought, kinds);

  std::vector<int> loaded;
  for (int index = 0; index < kFolderCount; ++index)
    if (loader.IsFolderLoaded(index)) loaded.push_back(index);
  EXPECT_EQ(loaded,
            (std::vector<int>{afOfficeBoy + 4, CustomerFolder(1), CustomerFolder(2), CustomerFolder(5)}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gardener", "Cust1", "Cust2", "Cust5"}));
}

TEST_F(AssetFolderTest, ChoosingACityReleasesTheOthers) {
  for (int city = 1; city <= 6; ++city)
    Png("Cities/" + std::to_string(city) + "/City" + std::to_string(city) + ".png");
  loader.SelectCity(1);
  loader.SelectCity(3);
  // Choosing the current city again must neither drop its picture nor add it twice.
  loader.SelectCity(3);
  EXPECT_EQ(Names(), std::vector<std::string>{"City3"});
  EXPECT_TRUE(loader.IsFolderLoaded(CityFolder(3)));
}

}  // namespace
}  // namespace karvo
