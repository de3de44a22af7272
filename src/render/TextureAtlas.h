#pragma once
// TTextureAtlas: shared device textures ("pages") that many small pictures live in, so quads of
// different pictures drawn one after another still share a texture and go out in one draw call.
//
// Each picture is stored with a one-texel border that repeats its edge texels: a sample at the
// picture's edge then reads exactly what clamping at the edge of a texture of its own would, so
// point and linear filtering give the same picture as before. Space of released pictures is
// reused by later ones of a size that fits (levels load and release the same groups over and
// over); a page whose pictures are all gone is freed. Pictures are packed bottom-left against
// the page's skyline, which keeps the rows a page uses few: on a software rasterizer only the
// rows ever written take memory.
#include <cstdint>
#include <span>
#include <vector>

#include "render/GraphicsDevice.h"

namespace karvo {

struct TAtlasSlot {
  int Page = -1;  // -1: not in the atlas
  TTextureHandle Texture = kNoTexture;
  int X = 0, Y = 0;                   // where the picture's top-left texel is (inside the border)
  int PageWidth = 0, PageHeight = 0;  // for texture coordinates
  int CellWidth = 0, CellHeight = 0;  // the space taken, border included
};

class TTextureAtlas {
 public:
  int PageSize = 4096;  // the first page's side; later ones are half of it
  static constexpr int kMinPageSize = 1024;
  // Larger pictures get a texture of their own: backgrounds and windows are drawn alone anyway,
  // and a page's memory is better spent on the many sprites drawn among each other. Sizes
  // include the border.
  int MaxCellWidth = 4096, MaxCellHeight = 1024;
  int MaxCellArea = 200'000;

  // Places a picture of straight RGBA8 rows; false (and an empty slot) when it does not go into
  // the atlas: too large, or the device cannot create or update a page.
  bool Place(IGraphicsDevice& device, int width, int height, std::span<const uint8_t> rgba, TAtlasSlot& slot);
  // Gives the slot's space back; frees the page with its last picture.
  void Release(IGraphicsDevice& device, const TAtlasSlot& slot);
  // Frees every page.
  void Clear(IGraphicsDevice& device);

  int PageCount() const;
  // Rows of the pages that pictures have reached, all pages together.
  int64_t UsedRows() const;

 private:
  // The top of the filled area over [X, X + Width).
  struct TSegment {
    int X = 0, Y = 0, Width = 0;
  };
  struct TCell {
    int X = 0, Y = 0, Width = 0, Height = 0;
  };
  struct TPage {
    TTextureHandle Texture = kNoTexture;
    int Live = 0;
    std::vector<TSegment> Skyline;
    std::vector<TCell> Free;  // released cells
    int Size = 0;             // texels along each side
    int UsedHeight() const;
  };
  // Where a cell would go: a released cell (FreeIndex >= 0) or on the skyline.
  struct TSpot {
    TCell Cell;
    int FreeIndex = -1;
  };

  // A leftover of a released cell narrower or lower than this is not kept.
  static constexpr int kMinFreeSide = 8;
  bool FindSpot(const TPage& page, int width, int height, TSpot& spot) const;
  void Take(TPage& page, const TSpot& spot, int width, int height);
  void LowerSkyline(TPage& page);
  static void SetSkyline(TPage& page, int x, int width, int y);

  std::vector<TPage> pages_;
  const IGraphicsDevice* refused_ = nullptr;  // a device that cannot update textures
  std::vector<uint8_t> scratch_;
};

}  // namespace karvo
