// A picture file from outside bytes, loaded as the main set loads it (folder listing, decoder by
// extension, the tile-count split, the loading bar step and the nested frame) and then drawn
// through every frame, turned, scaled, cut and released. Built twice: as PNG and as JPEG.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "render/AssetLoader.h"
#include "render/LoadingBar.h"
#include "render/SpriteTileCount.h"

#ifndef KARVO_FUZZ_JPEG
#error "define KARVO_FUZZ_JPEG as 0 (PNG) or 1 (JPEG)"
#endif

using namespace karvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TSpriteTileCount tileCounts;
  const auto folder = fuzz::ScratchFolder(KARVO_FUZZ_JPEG ? "jpeg" : "png");
  std::error_code ec;
  std::filesystem::remove_all(folder / "Images", ec);
  // The input's last byte is not part of the file: it names the picture, which picks its grid
  // from the game's table, so the tile-count split meets every shape of grid.
  if (size == 0) return 0;
  const auto& rows = tileCounts.Rows();
  const std::string name = rows[data[size - 1] % rows.size()].Name;
  fuzz::WriteBytes(folder / "Images" / (name + (KARVO_FUZZ_JPEG ? ".jpg" : ".png")), {data, size - 1});

  fuzz::TNullSurface surface;
  TLoadingBar bar;
  bar.ImageCountToLoad = 2;
  TAssetLoader loader;
  loader.SetProgramFolder(folder);
  loader.OmgImgList = &surface.Images;
  loader.TileCounts = &tileCounts;
  loader.LoadingBar = &bar;
  int nestedFrames = 0;
  loader.OnPictureLoaded = [&] {
    ++nestedFrames;
    surface.NextFrame();
  };
  try {
    loader.LoadMainSet();
  } catch (const std::exception&) {
    return 0;  // a damaged picture ends the load with an error: the expected outcome
  }

  TImageListItem* item = surface.Images.Find(name);
  if (item == nullptr) return 0;
  if (item->TileWidth < 1 || item->TileHeight < 1 || item->FrameCount() < 1) __builtin_trap();
  for (int frame = kNoFrame; frame <= item->FrameCount() + 1; frame = frame == kNoFrame ? -2 : frame + 1) {
    surface.Images.Draw(item, 10, 20, frame);
    surface.Images.DrawEx(item, 500, 300, 33.0f, 0.5f, 0.5f, 1.7f, 0.4f, 0x80FFFFFF, true, true, frame, 1);
    surface.Images.DrawImageSmooth(name, -40, 700, -90.0f, 0.0f, 1.0f, 0.01f, 3.0f, 255, 255, 255, 200,
                                   frame);
  }
  const int w = item->PictureWidth, h = item->PictureHeight;
  for (const TRect r :
       {TRect{0, 0, w, h}, TRect{w / 2, h / 3, w, h}, TRect{-5, -5, w + 5, h + 5}, TRect{w, h, 0, 0}})
    surface.Images.DrawRect(item, r, 100, 100, 10.0f, 0.5f, 0.5f, 1.0f, 1.0f, 255, 255, 255, 255, false, true,
                            0, 0);
  surface.NextFrame();
  loader.ReleasePicture(name);
  return 0;
}
