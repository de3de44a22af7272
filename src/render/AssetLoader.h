#pragma once
// The picture folders beside the program and their loading: one picture, one folder, the
// releasable folder groups, the lazily loaded single pictures and the main set behind the
// loading bar.
//
// Folder indices: 0 the Images folder itself (the main set, never released), 1 the logos,
// 2..39 groups that are loaded when their scene is entered and released when it is left.
// Pictures loaded through index 0 (the main set and every lazy picture) step the loading bar
// and let the shell run one nested frame, so the screen moves while loading goes on.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/FloorTypes.h"
#include "common/Log.h"
#include "render/LoadedImageList.h"

namespace karvo {

class TOmegaImageList;
class TSpriteTileCount;
class TLoadingBar;

enum TAssetFolderIndex : int {
  afImages = 0,
  afLogos = 1,
  afMenu = 2,
  afStory = 3,
  afTrophies = 4,
  afWorldMap = 5,
  afNewCustomers = 6,
  afFlowerBouquets = 7,
  afSmallCustomerBouquets = 8,
  afCutScenes = 9,
  afCityVictory = 10,
  afTrophyNotice = 11,
  afFirstCity = 12,      // cities 1..6: 12..17
  afOfficeBoy = 18,      // then the vase, flower, accessories assistants and the gardener: 18..22
  afFirstCustomer = 23,  // customer kinds 1..17: 23..39
};

inline constexpr int kAssistantFolderCount = 5;
inline constexpr int kCustomerKindCount = 17;

inline constexpr int CityFolder(int city) { return afFirstCity + city - 1; }
inline constexpr int CustomerFolder(int kind) { return afFirstCustomer + kind - 1; }

// One row of the folder plan: where a group lives under Images/ and whether it holds PNG only.
struct TAssetFolderPlanRow {
  const char* RelativePath;
  bool PngOnly;
};
const std::array<TAssetFolderPlanRow, kFolderCount>& AssetFolderPlan();

// True when a file name ends in ".jpg" / ".png" (either case).
bool HasPictureExtension(std::string_view fileName, bool jpeg);

class TAssetLoader {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  const TSpriteTileCount* TileCounts = nullptr;  // nullptr: every picture is one frame
  TLoadingBar* LoadingBar = nullptr;
  // After every picture of index 0; the shell runs one complete frame tick from here. Not
  // called again from inside itself (a lazy picture loaded by the nested frame only steps).
  std::function<void()> OnPictureLoaded;

  TLoadedImageList LoadedImages;
  // Picture files that could not be read or decoded, in the order they were met.
  std::vector<std::filesystem::path> DamagedFiles;
  // Told of every damaged file, of every named picture without a file and of every lazy picture
  // that is not there; each once, when its load fails, never per draw.
  TLog* Log = nullptr;

  // Computes every folder path from the program folder (the one holding Data/ and Images/).
  void SetProgramFolder(const std::filesystem::path& programFolder);
  const std::filesystem::path& ProgramFolder() const { return Program_; }
  std::filesystem::path DataFolder() const { return Program_ / "Data"; }
  std::filesystem::path MusicFolder() const { return Program_ / "Music"; }
  std::filesystem::path SoundsFolder() const { return Program_ / "Sounds"; }
  std::filesystem::path ImagesFolder() const { return Program_ / "Images"; }
  std::filesystem::path LateLoadFolder() const { return ImagesFolder() / "LateLoad"; }
  // The folder of a group index; the Images folder for an index outside 0..39.
  std::filesystem::path Folder(int index) const;

  // The loading bar's length: the JPEG and PNG files directly in Images/, plus one for "MenuBG".
  int CountImagesToLoad() const;

  // Decodes one file of the group's folder (or of LateLoad), adds it to the image list under its
  // name without the extension, lists it with its group and, for index 0, steps the bar.
  // Throws when the file cannot be read or decoded, and when it is larger than any picture may
  // be (kMaxPictureFileBytes, kMaxPictureSide, kMaxPicturePixels), before decoding it.
  void LoadPicture(int index, const std::string& fileName, bool fromLateLoad, bool isJpeg);
  // The JPEG files of the folder by name, then the PNG files (PNG-only groups skip the JPEG pass).
  // A missing folder loads nothing; a file that cannot be read or decoded, is too large, or finds
  // no memory left, is skipped (listed in DamagedFiles, a bar step for index 0) and the rest of
  // the folder loads.
  void LoadFolder(int index);
  void LoadFolderIfEmpty(int index);
  // When the group has nothing loaded: the named pictures of its folder (name + ".png" or ".jpg"),
  // in the order given. A name without a file is skipped (and logged), and so is a damaged file
  // (listed in DamagedFiles). The level's bouquet pictures come in this way.
  void LoadNamedPicturesIfEmpty(int index, const std::vector<std::string>& names, bool isJpeg = false);
  void ReleaseFolder(int index);
  bool IsFolderLoaded(int index) const { return LoadedImages.IsLoaded(index); }

  // Loads LateLoad/<name>.jpg (or .png) through index 0 on first use, then draws frame 0. A file
  // that is not there draws nothing (and is not looked for again); a damaged one throws once and
  // is then treated as missing.
  void DrawLazy(std::string_view name, int x, int y, bool isJpeg);
  // Forgets a lazy picture (it loads again on its next draw).
  void ReleasePicture(std::string_view name);

  // The main set, once: every picture of Images/ with a bar step and a nested frame after each.
  void LoadMainSet();
  bool MainSetLoaded() const { return MainSetLoaded_; }

  // Leaving the world map for a city: that city's group is loaded, every other one released.
  void SelectCity(int city);
  // Preparing a level: the groups of the bought assistants (office boy, vase, flower,
  // accessories, gardener) and of the customer kinds the level uses are loaded, all others released.
  void PrepareLevelGroups(const std::array<bool, kAssistantFolderCount>& assistantsBought,
                          const std::array<bool, kCustomerKindCount>& kindsUsed);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  void LoadOrSkip(int index, const std::string& fileName, bool isJpeg);
  void SkipDamaged(int index, const std::string& fileName, std::string_view why);

  std::filesystem::path Program_;
  bool MainSetLoaded_ = false;
  bool InNestedFrame_ = false;
  std::unordered_set<std::string, Hash, std::equal_to<>> MissingLazy_;
};

// The picture files of a folder whose names end in the extension, sorted by name; none when the
// folder is missing.
std::vector<std::string> ListPictureFiles(const std::filesystem::path& folder, bool jpeg);

}  // namespace karvo
