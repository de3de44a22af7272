#include "render/TextureAtlas.h"

#include <algorithm>
#include <cstring>

namespace karvo {

namespace {

// Copies the picture into a buffer one texel larger on every side, repeating the edge texels
// into the border (corners included).
void WithBorder(int width, int height, std::span<const uint8_t> rgba, std::vector<uint8_t>& out) {
  // The picture must be at least 1 x 1, which Place checks beforehand.
  const int w = width + 2, h = height + 2;
  out.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // For a height of 3 the five output rows read source rows 0, 0, 1, 2, 2.
    const int sy = std::clamp(y - 1, 0, height - 1);
    const uint8_t* src = rgba.data() + static_cast<size_t>(sy) * width * 4;
    uint8_t* dst = out.data() + static_cast<size_t>(y) * w * 4;
    std::memcpy(dst + 4, src, static_cast<size_t>(width) * 4);
    std::memcpy(dst, src, 4);
    std::memcpy(dst + static_cast<size_t>(w - 1) * 4, src + static_cast<size_t>(width - 1) * 4, 4);
  }
}

}  // namespace

// Counts only records that hold a texture, since freed pages leave empty records behind.
int TTextureAtlas::PageCount() const {
  return static_cast<int>(
      std::count_if(pages_.begin(), pages_.end(), [](const TPage& p) { return p.Texture != kNoTexture; }));
}

int64_t TTextureAtlas::UsedRows() const {
  int64_t rows = 0;
  for (const TPage& p : pages_)
    if (p.Texture != kNoTexture) rows += p.UsedHeight();
  return rows;
}

// Releasing a cell does not lower the skyline, so this height only grows until the page itself is
// freed.
int TTextureAtlas::TPage::UsedHeight() const {
  int top = 0;
  for (const TSegment& s : Skyline) top = std::max(top, s.Y);
  return top;
}

bool TTextureAtlas::FindSpot(const TPage& page, int width, int height, TSpot& spot) const {
  // A released cell first: the smallest that holds the picture.
  int best = -1;
  for (size_t i = 0; i < page.Free.size(); ++i) {
    const TCell& c = page.Free[i];
    if (c.Width >= width && c.Height >= height &&
        (best < 0 || c.Width * c.Height < page.Free[static_cast<size_t>(best)].Width *
                                              page.Free[static_cast<size_t>(best)].Height))
      best = static_cast<int>(i);
  }
  if (best >= 0) {
    spot = {page.Free[static_cast<size_t>(best)], best};
    return true;
  }
  // Then the skyline: the place whose top ends lowest, leftmost among equals.
  bool found = false;
  int bestTop = 0, bestX = 0, bestY = 0;
  for (size_t i = 0; i < page.Skyline.size(); ++i) {
    const int x = page.Skyline[i].X;
    if (x + width > page.Size) break;
    int y = 0;
    for (size_t j = i; j < page.Skyline.size() && page.Skyline[j].X < x + width; ++j)
      y = std::max(y, page.Skyline[j].Y);
    if (y + height > page.Size) continue;
    if (!found || y + height < bestTop || (y + height == bestTop && x < bestX)) {
      found = true;
      bestTop = y + height;
      bestX = x;
      bestY = y;
    }
  }
  if (found) spot = {{bestX, bestY, width, height}, -1};
  return found;
}

void TTextureAtlas::Take(TPage& page, const TSpot& spot, int width, int height) {
  if (spot.FreeIndex >= 0) {
    // The picture takes the released cell's corner; what is left beside and above it stays
    // free (the strip beside it at the cell's full height), so a large released cell is not
    // lost to a small picture.
    const TCell c = page.Free[static_cast<size_t>(spot.FreeIndex)];
    page.Free.erase(page.Free.begin() + spot.FreeIndex);
    if (c.Width - width >= kMinFreeSide) page.Free.push_back({c.X + width, c.Y, c.Width - width, c.Height});
    if (c.Height - height >= kMinFreeSide) page.Free.push_back({c.X, c.Y + height, width, c.Height - height});
    return;
  }
  // The cell's top becomes the skyline over its width.
  const TCell& c = spot.Cell;
  SetSkyline(page, c.X, c.Width, c.Y + c.Height);
}

bool TTextureAtlas::Place(IGraphicsDevice& device, int width, int height, std::span<const uint8_t> rgba,
                          TAtlasSlot& slot) {
  slot = {};
  const int cw = width + 2, ch = height + 2;
  if (width <= 0 || height <= 0 || cw > std::min(MaxCellWidth, PageSize) ||
      ch > std::min(MaxCellHeight, PageSize) || cw * ch > MaxCellArea ||
      rgba.size() != static_cast<size_t>(width) * height * 4 || &device == refused_)
    return false;

  TSpot spot;
  int index = -1;
  for (size_t i = 0; i < pages_.size() && index < 0; ++i)
    if (pages_[i].Texture != kNoTexture && FindSpot(pages_[i], cw, ch, spot)) index = static_cast<int>(i);
  if (index < 0) {
    // A new page. Its texels stay undefined until a picture's cell is written: every cell holds
    // its own border, so no sample ever reaches texels between cells. The first page is
    // PageSize; one opened beside live pages (only the busiest levels need it) is half as wide
    // and high, since a page's memory is taken as it is made.
    const int size = PageCount() == 0 ? PageSize : std::max(kMinPageSize, PageSize / 2);
    if (cw > size || ch > size) return false;
    int tw = 0, th = 0;
    const TTextureHandle texture = device.CreateTexture(size, size, {}, tw, th);
    if (texture == kNoTexture) {
      // A device with a smaller texture limit gets smaller pages, down to a sensible size.
      if (PageCount() == 0 && PageSize > kMinPageSize) {
        PageSize /= 2;
        return Place(device, width, height, rgba, slot);
      }
      refused_ = &device;
      return false;
    }
    if (tw != size || th != size) {
      device.DestroyTexture(texture);
      return false;
    }
    auto slotOf =
        std::find_if(pages_.begin(), pages_.end(), [](const TPage& p) { return p.Texture == kNoTexture; });
    if (slotOf == pages_.end()) slotOf = pages_.insert(pages_.end(), TPage{});
    *slotOf = TPage{};
    slotOf->Texture = texture;
    slotOf->Size = size;
    slotOf->Skyline.push_back({0, 0, size});
    index = static_cast<int>(slotOf - pages_.begin());
    FindSpot(*slotOf, cw, ch, spot);
  }
  TPage& page = pages_[static_cast<size_t>(index)];
  Take(page, spot, cw, ch);
  const TCell cell{spot.Cell.X, spot.Cell.Y, cw, ch};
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
  slot.PageWidth = slot.PageHeight = page.Size;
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
    return;
  }
  LowerSkyline(page);
}

// Released cells with nothing above them give their height back to the skyline, so the space
// of pictures that come and go (the levels' groups) is packed afresh instead of piling up as
// cells only a picture of the same size or smaller can use. Cells that become the top in turn
// follow.
void TTextureAtlas::LowerSkyline(TPage& page) {
  for (bool lowered = true; lowered;) {
    lowered = false;
    for (size_t i = 0; i < page.Free.size(); ++i) {
      const TCell c = page.Free[i];
      const int top = c.Y + c.Height;
      bool atTop = true;
      for (const TSegment& s : page.Skyline)
        if (s.X < c.X + c.Width && s.X + s.Width > c.X && s.Y != top) atTop = false;
      if (!atTop) continue;
      SetSkyline(page, c.X, c.Width, c.Y);
      page.Free.erase(page.Free.begin() + static_cast<std::ptrdiff_t>(i));
      lowered = true;
      break;
    }
  }
}

// The skyline over [x, x + width) becomes y; neighbours at one height join.
void TTextureAtlas::SetSkyline(TPage& page, int x, int width, int y) {
  std::vector<TSegment> next;
  next.reserve(page.Skyline.size() + 2);
  bool placed = false;
  for (const TSegment& s : page.Skyline) {
    const int end = s.X + s.Width;
    if (end <= x || s.X >= x + width) {
      if (!placed && s.X >= x + width) {
        next.push_back({x, y, width});
        placed = true;
      }
      next.push_back(s);
      continue;
    }
    if (s.X < x) next.push_back({s.X, s.Y, x - s.X});
    if (!placed) {
      next.push_back({x, y, width});
      placed = true;
    }
    if (end > x + width) next.push_back({x + width, s.Y, end - (x + width)});
  }
  if (!placed) next.push_back({x, y, width});
  page.Skyline.clear();
  for (const TSegment& s : next) {
    if (!page.Skyline.empty() && page.Skyline.back().Y == s.Y &&
        page.Skyline.back().X + page.Skyline.back().Width == s.X)
      page.Skyline.back().Width += s.Width;
    else
      page.Skyline.push_back(s);
  }
}

void TTextureAtlas::Clear(IGraphicsDevice& device) {
  for (TPage& page : pages_)
    if (page.Texture != kNoTexture) device.DestroyTexture(page.Texture);
  pages_.clear();
  // Gives a device that failed earlier another chance.
  refused_ = nullptr;
}

}  // namespace karvo
