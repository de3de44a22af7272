#include "render/TextureAtlas.h"

#include <algorithm>
#include <cstring>

namespace karvo {

namespace {

// Copies the picture into a buffer one texel larger on every side, repeating the edge texels
// into the border (corners included).
void WithBorder(int width, int height, std::span<const uint8_t> rgba, std::vector<uint8_t>& out) {
  const int w = width + 2, h = height + 2;
  out.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const int sy = std::clamp(y - 1, 0, height - 1);
    const uint8_t* src = rgba.data() + static_cast<size_t>(sy) * width * 4;
    uint8_t* dst = out.data() + static_cast<size_t>(y) * w * 4;
    std::memcpy(dst + 4, src, static_cast<size_t>(width) * 4);
    std::memcpy(dst, src, 4);
    std::memcpy(dst + static_cast<size_t>(w - 1) * 4, src + static_cast<size_t>(width - 1) * 4, 4);
  }
}

}  // namespace

int TTextureAtlas::PageCount() const {
  return static_cast<int>(
      std::count_if(pages_.begin(), pages_.end(), [](const TPage& p) { return p.Texture != kNoTexture; }));
}

bool TTextureAtlas::FindCell(TPage& page, int width, int height, TCell& cell) const {
  // A released cell first: the smallest that holds the picture.
  auto best = page.Free.end();
  for (auto it = page.Free.begin(); it != page.Free.end(); ++it)
    if (it->Width >= width && it->Height >= height &&
        (best == page.Free.end() || it->Width * it->Height < best->Width * best->Height))
      best = it;
  if (best != page.Free.end()) {
    cell = *best;
    page.Free.erase(best);
    return true;
  }
  // Then the shelf that wastes the least height, then a new shelf.
  TShelf* shelf = nullptr;
  for (TShelf& s : page.Shelves)
    if (s.Height >= height && s.CursorX + width <= PageSize && (!shelf || s.Height < shelf->Height))
      shelf = &s;
  if (!shelf) {
    if (page.NextShelfY + height > PageSize) return false;
    page.Shelves.push_back({page.NextShelfY, height, 0});
    page.NextShelfY += height;
    shelf = &page.Shelves.back();
  }
  cell = {shelf->CursorX, shelf->Y, width, height};
  shelf->CursorX += width;
  return true;
}

bool TTextureAtlas::Place(IGraphicsDevice& device, int width, int height, std::span<const uint8_t> rgba,
                          TAtlasSlot& slot) {
  slot = {};
  const int cw = width + 2, ch = height + 2;
  if (width <= 0 || height <= 0 || cw > std::min(MaxCellWidth, PageSize) ||
      ch > std::min(MaxCellHeight, PageSize) || cw * ch > MaxCellArea || rgba.size() != static_cast<size_t>(width) * height * 4 ||
      &device == refused_)
    return false;

  TCell cell;
  int index = -1;
  for (size_t i = 0; i < pages_.size() && index < 0; ++i)
    if (pages_[i].Texture != kNoTexture && FindCell(pages_[i], cw, ch, cell)) index = static_cast<int>(i);
  if (index < 0) {
    // A new page. Its texels stay undefined until a picture's cell is written: every cell holds
    // its own border, so no sample ever reaches texels between cells (and, on a software
    // rasterizer, memory never written is never made resident).
    int tw = 0, th = 0;
    const TTextureHandle texture = device.CreateTexture(PageSize, PageSize, {}, tw, th);
    if (texture == kNoTexture) {
      // A device with a smaller texture limit gets smaller pages, down to a sensible size.
      if (PageCount() == 0 && PageSize > 1024) {
        PageSize /= 2;
        return Place(device, width, height, rgba, slot);
      }
      refused_ = &device;
      return false;
    }
    if (tw != PageSize || th != PageSize) {
      device.DestroyTexture(texture);
      return false;
    }
    auto slotOf =
        std::find_if(pages_.begin(), pages_.end(), [](const TPage& p) { return p.Texture == kNoTexture; });
    if (slotOf == pages_.end()) slotOf = pages_.insert(pages_.end(), TPage{});
    *slotOf = TPage{};
    slotOf->Texture = texture;
    index = static_cast<int>(slotOf - pages_.begin());
    FindCell(*slotOf, cw, ch, cell);
  }
  TPage& page = pages_[static_cast<size_t>(index)];
  WithBorder(width, height, rgba, scratch_);
  const bool written = device.UpdateTexture(page.Texture, cell.X, cell.Y, cw, ch, scratch_);
  scratch_ = {};
  if (!written) {
    refused_ = &device;
    page.Free.push_back(cell);
    if (page.Live == 0) {
      device.DestroyTexture(page.Texture);
      page = TPage{};
    }
    return false;
  }
  ++page.Live;
  slot.Page = index;
  slot.Texture = page.Texture;
  slot.X = cell.X + 1;
  slot.Y = cell.Y + 1;
  slot.PageWidth = slot.PageHeight = PageSize;
  slot.CellWidth = cell.Width;
  slot.CellHeight = cell.Height;
  return true;
}

void TTextureAtlas::Release(IGraphicsDevice& device, const TAtlasSlot& slot) {
  if (slot.Page < 0 || slot.Page >= static_cast<int>(pages_.size())) return;
  TPage& page = pages_[static_cast<size_t>(slot.Page)];
  if (page.Texture != slot.Texture || page.Live <= 0) return;
  page.Free.push_back({slot.X - 1, slot.Y - 1, slot.CellWidth, slot.CellHeight});
  if (--page.Live == 0) {
    device.DestroyTexture(page.Texture);
    page = TPage{};
  }
}

void TTextureAtlas::Clear(IGraphicsDevice& device) {
  for (TPage& page : pages_)
    if (page.Texture != kNoTexture) device.DestroyTexture(page.Texture);
  pages_.clear();
  refused_ = nullptr;
}

}  // namespace karvo
