/*
 * Finds picture files by folder group, decodes them and puts them in the image list under their
 * names without the extension. Group loads go through LoadOrSkip, which carries on past a damaged
 * file, while DrawLazy calls LoadPicture itself and lets the error out. LoadedImages keeps the
 * names that came in under each folder index, and a group is released from that list. The program
 * folder has to be set before any load, since the paths are built from it. A picture of index 0
 * can run a frame through OnPictureLoaded, so the loader may be entered again during a load.
 */
#include "render/AssetLoader.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <system_error>
#include <utility>

#include "common/BinaryIO.h"
#include "render/LoadingBar.h"
#include "render/OmegaImageList.h"
#include "render/Picture.h"
#include "render/SpriteTileCount.h"

namespace karvo {

namespace fs = std::filesystem;

// The position of a row is its folder index, so the order must match TAssetFolderIndex and the
// helpers: CityFolder(1) is 12, the row "Cities/1", and CustomerFolder(17) is 39, the last row. A
// row put in the middle would shift the groups after it.
const std::array<TAssetFolderPlanRow, kFolderCount>& AssetFolderPlan() {
  static const std::array<TAssetFolderPlanRow, kFolderCount> kPlan{{
      {"", false},                              // 0  main set
      {"Logos", false},                         // 1
      {"Menu", true},                           // 2
      {"Story", false},                         // 3
      {"Trophies", false},                      // 4
      {"WorldMap", true},                       // 5
      {"NewCustomers", false},                  // 6
      {"FlowerBouquets", false},                // 7
      {"FlowerBouquets/SmallCustomer", false},  // 8
      {"CutScenes", false},                     // 9
      {"CityVictory", false},                   // 10
      {"Trophies", false},                      // 11 the new-trophy notice, a group of its own
      {"Cities/1", true},
      {"Cities/2", true},
      {"Cities/3", true},
      {"Cities/4", true},
      {"Cities/5", true},
      {"Cities/6", true},
      {"Assistants/OfficeBoy", true},
      {"Assistants/Vase", true},
      {"Assistants/Flower", true},
      {"Assistants/Accessories", true},
      {"Assistants/Gardener", true},
      {"Customers/1", true},
      {"Customers/2", true},
      {"Customers/3", true},
      {"Customers/4", true},
      {"Customers/5", true},
      {"Customers/6", true},
      {"Customers/7", true},
      {"Customers/8", true},
      {"Customers/9", true},
      {"Customers/10", true},
      {"Customers/11", true},
      {"Customers/12", true},
      {"Customers/13", true},
      {"Customers/14", true},
      {"Customers/15", true},
      {"Customers/16", true},
      {"Customers/17", true},
  }};
  return kPlan;
}

bool HasPictureExtension(std::string_view fileName, bool jpeg) {
  const std::string_view ext = jpeg ? ".jpg" : ".png";
  // A name that is nothing but the extension, such as ".png", is refused, as it would leave no
  // picture name.
  if (fileName.size() <= ext.size()) return false;
  const std::string_view tail = fileName.substr(fileName.size() - ext.size());
  return std::equal(tail.begin(), tail.end(), ext.begin(), [](char a, char b) {
    // Only the file name's side is lowered, so the extensions above must stay in lower case.
    return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  });
}

std::vector<std::string> ListPictureFiles(const fs::path& folder, bool jpeg) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return names;
  for (const fs::directory_entry& entry : it) {
    std::error_code fileEc;
    // Subfolders are passed over and not entered, so listing Images leaves out LateLoad and the
    // group folders.
    if (!entry.is_regular_file(fileEc)) continue;
    std::string name = entry.path().filename().string();
    if (HasPictureExtension(name, jpeg)) names.push_back(std::move(name));
  }
  // A directory iterator gives no fixed order; sorting makes the load order the same on each run.
  std::sort(names.begin(), names.end());
  return names;
}

void TAssetLoader::SetProgramFolder(const fs::path& programFolder) { Program_ = programFolder; }

fs::path TAssetLoader::Folder(int index) const {
  if (index < 0 || index >= kFolderCount) return ImagesFolder();
  const char* rel = AssetFolderPlan()[static_cast<size_t>(index)].RelativePath;
  // Appending an empty path would add a trailing separator, so the main set returns the Images
  // folder as it is.
  return *rel ? ImagesFolder() / rel : ImagesFolder();
}

int TAssetLoader::CountImagesToLoad() const {
  const fs::path images = ImagesFolder();
  // With 3 JPEG and 20 PNG files the result is 24.
  return static_cast<int>(ListPictureFiles(images, true).size() + ListPictureFiles(images, false).size()) + 1;
}

// Reading and decoding come before any list is changed, so a picture that fails there leaves no
// entry in the image list or its group.
void TAssetLoader::LoadPicture(int index, const std::string& fileName, bool fromLateLoad, bool isJpeg) {
  const fs::path file = (fromLateLoad ? LateLoadFolder() : Folder(index)) / fileName;
  const std::vector<uint8_t> bytes = ReadWholeFile(file.string(), kMaxPictureFileBytes);
  TPicture picture;
  try {
    picture = isJpeg ? DecodeJpeg(bytes) : DecodePng(bytes);
  } catch (const DecodeError& e) {
    // The decoder sees only bytes, so the path is added here for the log and for whoever catches
    // the error.
    throw DecodeError("Cannot decode picture " + file.string() + ": " + e.what());
  }
  // Both extensions are four characters long, so "Rose.png" becomes "Rose".
  std::string name = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : fileName;
  const auto [columns, rows] = TileCounts ? TileCounts->TileCountOf(name) : std::pair<int, int>{1, 1};
  if (OmgImgList) OmgImgList->Add(name, std::move(picture), columns, rows);
  // The name is moved away here, so this has to stay after the tile count and the image list have
  // used it.
  LoadedImages.Add(index, std::move(name));
  if (index != afImages) return;
  if (LoadingBar) LoadingBar->Step();
  // The frame run here may itself draw a lazy picture and come back into LoadPicture; the flag
  // keeps that inner load from starting yet another frame.
  if (OnPictureLoaded && !InNestedFrame_) {
    InNestedFrame_ = true;
    try {
      OnPictureLoaded();
    } catch (...) {
      // Without this reset, an exception from the frame would leave the flag set and no later
      // picture would run a frame.
      InNestedFrame_ = false;
      throw;
    }
    InNestedFrame_ = false;
  }
}

void TAssetLoader::LoadFolder(int index) {
  if (index < 0 || index >= kFolderCount) return;
  const fs::path folder = Folder(index);
  const bool pngOnly = AssetFolderPlan()[static_cast<size_t>(index)].PngOnly;
  for (const bool jpeg : {true, false}) {
    if (jpeg && pngOnly) continue;
    for (const std::string& file : ListPictureFiles(folder, jpeg)) LoadOrSkip(index, file, jpeg);
  }
}

void TAssetLoader::LoadOrSkip(int index, const std::string& fileName, bool isJpeg) {
  // Handlers are tried in order, so the one for TextureError must stay ahead of the general one,
  // which would otherwise be able to take it for a damaged file.
  try {
    LoadPicture(index, fileName, false, isJpeg);
  } catch (const TextureError&) {
    throw;  // the device refused a texture: that ends the program
  } catch (const std::runtime_error& e) {
    // Unreadable, too large or not a picture: it draws nothing, like a missing one, and the rest
    // of the group still loads. Ending the load here would leave the loading bar short for good,
    // so the menu would never offer Play; the bar still counts the file.
    SkipDamaged(index, fileName, e.what());
  } catch (const std::bad_alloc&) {
    SkipDamaged(index, fileName, "no memory left");  // the same, the next picture may fit
  }
}

void TAssetLoader::SkipDamaged(int index, const std::string& fileName, std::string_view why) {
  DamagedFiles.push_back(Folder(index) / fileName);
  NoteTo(Log, lkPicture, "skipped " + DamagedFiles.back().string() + ": " + std::string(why));
  if (index == afImages && LoadingBar) LoadingBar->Step();
}

void TAssetLoader::LoadFolderIfEmpty(int index) {
  if (!LoadedImages.IsLoaded(index)) LoadFolder(index);
}

void TAssetLoader::LoadNamedPicturesIfEmpty(int index, const std::vector<std::string>& names, bool isJpeg) {
  if (LoadedImages.IsLoaded(index)) return;
  const fs::path folder = Folder(index);
  for (const std::string& name : names) {
    const std::string fileName = name + (isJpeg ? ".jpg" : ".png");
    std::error_code ec;
    // Checking first keeps a name without a file out of DamagedFiles; it is only logged.
    if (fs::is_regular_file(folder / fileName, ec))
      LoadOrSkip(index, fileName, isJpeg);
    else
      NoteTo(Log, lkPicture, "not found: " + (folder / fileName).string());
  }
}

void TAssetLoader::ReleaseFolder(int index) {
  // Works from the names listed at load time and not from the disk, so a folder changed since then
  // makes no difference.
  for (const std::string& name : LoadedImages.Take(index)) {
    if (OmgImgList) OmgImgList->Release(name);
  }
}

void TAssetLoader::DrawLazy(std::string_view name, int x, int y, bool isJpeg) {
  if (!OmgImgList) return;
  TImageListItem* item = OmgImgList->Find(name);
  if (!item) {
    // The set holds names without extension, so a name that failed as a PNG is not tried as a JPEG
    // either.
    if (MissingLazy_.find(name) != MissingLazy_.end()) return;
    std::string fileName = std::string(name) + (isJpeg ? ".jpg" : ".png");
    std::error_code ec;
    if (!fs::is_regular_file(LateLoadFolder() / fileName, ec)) {
      MissingLazy_.emplace(name);
      NoteTo(Log, lkPicture, "not found: " + (LateLoadFolder() / fileName).string());
      return;
    }
    auto leaveAlone = [&](std::string_view why) {
      // A damaged (or too large) picture ends this tick once and is then left alone like a
      // missing one; trying it again every frame would end every tick of the scene that draws it.
      MissingLazy_.emplace(name);
      DamagedFiles.push_back(LateLoadFolder() / fileName);
      NoteTo(Log, lkPicture, "left out " + DamagedFiles.back().string() + ": " + std::string(why));
    };
    try {
      LoadPicture(afImages, fileName, true, isJpeg);
    } catch (const TextureError&) {
      throw;
    } catch (const std::runtime_error& e) {
      leaveAlone(e.what());
      throw;
    } catch (const std::bad_alloc&) {
      leaveAlone("no memory left");
      throw;
    }
    // LoadPicture returns nothing, so the new item is looked up by the name it was added under.
    item = OmgImgList->Find(name);
  }
  OmgImgList->Draw(item, x, y, 0);
}

// MissingLazy_ is left alone, so a lazy picture that was missing or damaged is not tried again
// after this call.
void TAssetLoader::ReleasePicture(std::string_view name) {
  if (OmgImgList) OmgImgList->Release(name);
}

// MainSetLoaded() turns true when the load begins, not when it ends, so frames run from
// OnPictureLoaded already see it true and cannot start the load a second time.
void TAssetLoader::LoadMainSet() {
  if (MainSetLoaded_) return;
  // Marked first: a load that ends early (a texture the device refuses) is not tried again
  // every frame.
  MainSetLoaded_ = true;
  LoadFolder(afImages);
}

void TAssetLoader::SelectCity(int city) {
  for (int c = 1; c <= kCityCount; ++c) {
    if (c == city) {
      LoadFolderIfEmpty(CityFolder(c));
    } else {
      ReleaseFolder(CityFolder(c));
    }
  }
}

// Assistants count from 0 and customer kinds from 1: assistantsBought[2] governs folder 20,
// kindsUsed[0] folder 23 and kindsUsed[16] folder 39. A group still wanted from the level before
// stays loaded, so only the differences cost time.
void TAssetLoader::PrepareLevelGroups(const std::array<bool, kAssistantFolderCount>& assistantsBought,
                                      const std::array<bool, kCustomerKindCount>& kindsUsed) {
  auto apply = [this](int index, bool wanted) {
    if (wanted) {
      LoadFolderIfEmpty(index);
    } else {
      ReleaseFolder(index);
    }
  };
  for (int i = 0; i < kAssistantFolderCount; ++i)
    apply(afOfficeBoy + i, assistantsBought[static_cast<size_t>(i)]);
  for (int k = 1; k <= kCustomerKindCount; ++k)
    apply(CustomerFolder(k), kindsUsed[static_cast<size_t>(k - 1)]);
}

}  // namespace karvo
