/*
 * Keeps a list of pictures cut into tiles, finds them by name and turns draw requests into
 * textured quads for the screen to batch. Adding a picture measures where its visible texels lie,
 * then uploads it to a shared atlas page or a texture of its own, or keeps the pixels until a
 * device exists. Names are looked up in a hash index derived from byName_, and recent finds are
 * stamped with a generation number that moves on when the index changes. Queued quads refer to
 * textures, so the screen is flushed before atlas space is filled or a texture is freed.
 */
#include "render/OmegaImageList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace karvo {

namespace {

// Alpha goes in the top byte: r 0x11, g 0x22, b 0x33, a 0xFF give 0xFF112233.
uint32_t Argb(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
}

// Where the visible texels of the picture rectangle [x0, x1) x [y0, y1) are, as a fraction of the
// rectangle. A sample inside the rectangle reads texels at most one texel outside it (linear
// filtering, clamped at the picture's edge), so those count as well; and the result keeps a texel
// of margin around the visible ones, so no sample that touches one of them is cut away.
TQuadTrim TrimOf(const TPicture& p, int x0, int y0, int x1, int y1) {
  // The widened range stops at the picture's edge, not the tile's, so the border texels of a
  // neighbouring tile count as visible too.
  const int sx0 = std::max(x0 - 1, 0), sy0 = std::max(y0 - 1, 0);
  const int sx1 = std::min(x1 + 1, p.Width), sy1 = std::min(y1 + 1, p.Height);
  // The bounds start inverted, so if no texel is visible maxX stays below minX and the trim is
  // marked empty.
  int minX = sx1, minY = sy1, maxX = sx0 - 1, maxY = sy0 - 1;
  for (int y = sy0; y < sy1; ++y) {
    // The + 3 lands on the alpha byte of the row's first pixel, so row[x * 4] is the alpha of
    // pixel x.
    const uint8_t* row = p.Rgba.data() + (static_cast<size_t>(y) * p.Width) * 4 + 3;
    int first = -1, last = -1;
    for (int x = sx0; x < sx1; ++x)
      if (row[x * 4] != 0) {
        first = x;
        break;
      }
    if (first < 0) continue;
    for (int x = sx1 - 1; x >= first; --x)
      if (row[x * 4] != 0) {
        last = x;
        break;
      }
    minX = std::min(minX, first);
    maxX = std::max(maxX, last);
    minY = std::min(minY, y);
    maxY = y;
  }
  TQuadTrim trim;
  if (maxX < minX) {
    trim.Empty = true;
    return trim;
  }
  const int w = x1 - x0, h = y1 - y0;
  // The ends are exclusive, hence + 2 for one texel of margin. In a rectangle 10 wide starting at
  // 0 with visible columns 3 to 5, S0 is 2/10 and S1 is 7/10.
  trim.S0 = static_cast<float>(std::max(minX - 1, x0) - x0) / w;
  trim.S1 = static_cast<float>(std::min(maxX + 2, x1) - x0) / w;
  trim.T0 = static_cast<float>(std::max(minY - 1, y0) - y0) / h;
  trim.T1 = static_cast<float>(std::min(maxY + 2, y1) - y0) / h;
  return trim;
}

// The tile size comes from a rounded-down division and the counts are then worked out again from
// it, so there can be more tiles than asked for: width 10 with 4 columns gives tiles 2 wide and 5
// columns. Raising sizes and counts to at least 1 keeps every division here away from zero.
void CutIntoTiles(TImageListItem& item, int width, int height, int columns, int rows) {
  item.PictureWidth = std::max(width, 1);
  item.PictureHeight = std::max(height, 1);
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  item.TileWidth = item.PictureWidth / columns;
  item.TileHeight = item.PictureHeight / rows;
  // More tiles than pixels: the whole side is one tile.
  if (item.TileWidth < 1) item.TileWidth = item.PictureWidth;
  if (item.TileHeight < 1) item.TileHeight = item.PictureHeight;
  item.Columns = item.PictureWidth / item.TileWidth;
  item.Rows = item.PictureHeight / item.TileHeight;
  // Provisional values; BuildTexture replaces them with the real size when the picture gets a
  // texture of its own.
  item.TextureWidth = std::max(item.PictureWidth, 2);
  item.TextureHeight = std::max(item.PictureHeight, 2);
}

// Texture coordinates of picture pixel (px, py), in its own texture or its atlas page.
float TexU(const TImageListItem& item, float px) {
  // A page of 0 or more means the picture sits inside a shared texture, so its offset there is
  // added first: pixel 16 of a picture at X 100 on a page 1024 wide gives 116/1024.
  return item.Atlas.Page >= 0 ? (item.Atlas.X + px) / item.Atlas.PageWidth : px / item.TextureWidth;
}
float TexV(const TImageListItem& item, float py) {
  return item.Atlas.Page >= 0 ? (item.Atlas.Y + py) / item.Atlas.PageHeight : py / item.TextureHeight;
}

}  // namespace

TOmegaImageList::~TOmegaImageList() { Clear(); }

uint64_t TOmegaImageList::NameHash(std::string_view name) {
  // Eight bytes at a time, each word mixed in with a multiply; picture names are short. The last
  // one to eight bytes are read as two overlapping halves (or three single bytes), so no read
  // has a length known only at run time.
  auto load4 = [](const char* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return uint64_t{w};
  };
  const char* p = name.data();
  size_t n = name.size();
  // The length is part of the seed, because short names of different lengths can produce the same
  // tail.
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  // Stopping at 8 rather than 0 leaves one to eight bytes of any non-empty name for the tail.
  for (; n > 8; p += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
  }
  uint64_t tail = 0;
  if (n >= 4) {
    // Five bytes "abcde" are read as "abcd" and "bcde"; at eight bytes the halves just meet.
    tail = load4(p) | load4(p + n - 4) << 32;
  } else if (n > 0) {
    // For n = 1 all three reads hit the same byte; for n = 2 they are bytes 0, 1 and 1.
    tail = uint64_t{static_cast<uint8_t>(p[0])} | uint64_t{static_cast<uint8_t>(p[n / 2])} << 8 |
           uint64_t{static_cast<uint8_t>(p[n - 1])} << 16;
  }
  h = (h ^ tail) * 0x94D049BB133111EBull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 32);
}

// Adds one slot by linear probing. The table is never more than half full, which guarantees the
// empty slot that ends the probe loops here and in FindIndexed. Its size starts at 64 and only
// doubles, so it stays a power of two and size - 1 works as the mask.
void TOmegaImageList::IndexAdd(TImageListItem* item) {
  NewGeneration();
  if ((indexed_ + 1) * 2 > index_.size()) {
    std::vector<TNameSlot> old = std::move(index_);
    index_.assign(std::max<size_t>(64, old.size() * 2), TNameSlot{});
    // The recursive calls below count every moved slot again. They cannot trigger another growth,
    // since the old entries fill at most a quarter of the doubled table.
    indexed_ = 0;
    for (const TNameSlot& slot : old)
      if (slot.Item) IndexAdd(slot.Item);
  }
  const uint64_t h = NameHash(item->Name);
  const size_t mask = index_.size() - 1;
  size_t i = h & mask;
  while (index_[i].Item) i = (i + 1) & mask;
  index_[i] = {h, item};
  ++indexed_;
}

// Refills the whole table instead of emptying one slot: a lookup stops at the first empty slot, so
// a gap could hide names stored beyond it. Each name gets one entry, its earliest item still in
// the list.
void TOmegaImageList::RebuildIndex() {
  NewGeneration();
  std::fill(index_.begin(), index_.end(), TNameSlot{});
  indexed_ = 0;
  for (const auto& [name, items] : byName_) IndexAdd(items.front());
}

// Moving the number on marks everything stamped earlier in recent_ as outdated without touching
// the array.
void TOmegaImageList::NewGeneration() {
  // After four billion changes the old stamps could come round again.
  if (++generation_ == 0) {
    recent_.fill(TRecentFind{});
    generation_ = 1;
  }
}

TImageListItem* TOmegaImageList::FindIndexed(std::string_view name) const {
  if (index_.empty()) return nullptr;
  const uint64_t h = NameHash(name);
  const size_t mask = index_.size() - 1;
  for (size_t i = h & mask;; i = (i + 1) & mask) {
    const TNameSlot& slot = index_[i];
    if (!slot.Item) return nullptr;
    // The stored hash is compared first, so the strings are compared only when the hashes agree.
    if (slot.Hash == h && slot.Item->Name == name) {
      // The find is filed under the address of the caller's characters, not their content. Misses
      // are not filed.
      recent_[RecentSlot(name.data())] = {name.data(), generation_, slot.Item};
      return slot.Item;
    }
  }
}

// Needs no search through the list, because Insert and Release keep Position equal to the item's
// place in items_.
int TOmegaImageList::IndexOf(std::string_view name) const {
  const TImageListItem* item = Find(name);
  return item ? item->Position : -1;
}

TImageListItem* TOmegaImageList::Item(int index) const {
  return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

// Does not return: the handler is told first, then the exception is thrown. Add and BuildTexture
// rely on this and have no return after the call.
void TOmegaImageList::RefuseTexture(const std::string& name) {
  const std::string message = "Error creating texture " + name;
  if (OnTextureRefused) OnTextureRefused(message);
  throw TextureError(message);
}

// items_ owns the item, while byName_ and the index hold plain pointers that stay valid when the
// vector grows. A repeated name is queued behind the earlier ones and reaches the index only once
// those are released.
TImageListItem* TOmegaImageList::Insert(std::unique_ptr<TImageListItem> item) {
  item->Position = Count();
  TImageListItem* raw = item.get();
  items_.push_back(std::move(item));
  std::vector<TImageListItem*>& named = byName_[raw->Name];
  named.push_back(raw);
  if (named.size() == 1) IndexAdd(raw);
  return raw;
}

TImageListItem* TOmegaImageList::Add(std::string name, TPicture picture, int columns, int rows) {
  // Checked before anything reads the pixels, since TrimOf trusts Width and Height for its
  // offsets. A 10 x 10 picture must bring exactly 400 bytes.
  if (!picture.Empty() && picture.Rgba.size() != static_cast<size_t>(picture.Width) * picture.Height * 4)
    RefuseTexture(name);
  auto item = std::make_unique<TImageListItem>();
  item->Name = std::move(name);
  if (picture.Empty()) return Insert(std::move(item));  // nothing to show; drawn as nothing

  CutIntoTiles(*item, picture.Width, picture.Height, columns, rows);
  item->FrameTrims.resize(static_cast<size_t>(item->FrameCount()));
  for (int f = 0; f < item->FrameCount(); ++f) {
    // Frames run row by row from the top left: with 4 columns, frame 6 is column 2 of row 1.
    const int x0 = (f % item->Columns) * item->TileWidth, y0 = (f / item->Columns) * item->TileHeight;
    item->FrameTrims[static_cast<size_t>(f)] =
        TrimOf(picture, x0, y0, x0 + item->TileWidth, y0 + item->TileHeight);
  }
  item->WholeTrim = TrimOf(picture, 0, 0, picture.Width, picture.Height);
  item->Picture = std::move(picture);
  // Comes after the trims, because a successful upload discards the pixels, and before Insert, so
  // a refused texture throws while the list is still unchanged.
  BuildTexture(*item);
  return Insert(std::move(item));
}

// Registers only a name and a tile layout. With no pixels, BuildTexture passes the item by, and
// with no FrameTrims, DrawQuad uses an untouched trim.
TImageListItem* TOmegaImageList::AddBySize(std::string name, int width, int height, int columns, int rows) {
  auto item = std::make_unique<TImageListItem>();
  item->Name = std::move(name);
  CutIntoTiles(*item, width, height, columns, rows);
  return Insert(std::move(item));
}

// Can be called repeatedly: an item that already has a texture, or has no pixels to upload, is
// left alone. When the atlas does not take the picture, it falls through to a texture of its own.
void TOmegaImageList::BuildTexture(TImageListItem& item) {
  if (item.Texture != kNoTexture || item.Picture.Empty()) return;
  IGraphicsDevice* device = OmegaScreen ? OmegaScreen->Device() : nullptr;
  if (!device) return;  // built later by BuildMissingTextures
  // A picture narrower or lower than two texels has a padded texture of its own, whose
  // transparent padding linear filtering reads at the picture's edge; it stays that way.
  if (UseAtlas && item.Picture.Width >= 2 && item.Picture.Height >= 2) {
    OmegaScreen->Flush();  // queued quads may still read the space the picture goes into
    TAtlasSlot slot;
    if (atlas_.Place(*device, item.Picture.Width, item.Picture.Height, item.Picture.Rgba, slot)) {
      item.Texture = slot.Texture;
      item.Atlas = slot;
      item.TextureWidth = std::max(item.Picture.Width, 2);
      item.TextureHeight = std::max(item.Picture.Height, 2);
      item.Picture = {};
      return;
    }
  }
  int textureWidth = 0, textureHeight = 0;
  const TTextureHandle texture = device->CreateTexture(item.Picture.Width, item.Picture.Height,
                                                       item.Picture.Rgba, textureWidth, textureHeight);
  if (texture == kNoTexture) RefuseTexture(item.Name);
  item.Texture = texture;
  item.TextureWidth = std::max(textureWidth, 2);
  item.TextureHeight = std::max(textureHeight, 2);
  item.Picture = {};  // the texture holds the pixels now
}

// Picks up the pictures added while there was no device. A refusal throws and leaves the later
// items unbuilt; calling again skips the finished ones and resumes at the refused one.
void TOmegaImageList::BuildMissingTextures() {
  for (auto& item : items_) BuildTexture(*item);
}

// Removes the earliest item of that name, after which the next one with the same name is found
// instead. An unknown name does nothing.
void TOmegaImageList::Release(std::string_view name) {
  const auto it = byName_.find(name);
  if (it == byName_.end()) return;
  TImageListItem* item = it->second.front();
  it->second.erase(it->second.begin());
  if (it->second.empty()) byName_.erase(it);
  // Must happen before the item is destroyed below, because index slots point at items and lookups
  // read their names.
  RebuildIndex();
  if (item->Texture != kNoTexture && OmegaScreen && OmegaScreen->Device()) {
    OmegaScreen->Flush();  // queued quads may still use the texture
    FreeTexture(*item, *OmegaScreen->Device());
  }
  const int position = item->Position;
  // Destroys the item, so pointers to it end here; the items behind it move down one place and are
  // renumbered.
  items_.erase(items_.begin() + position);
  for (size_t i = static_cast<size_t>(position); i < items_.size(); ++i)
    items_[i]->Position = static_cast<int>(i);
}

void TOmegaImageList::Clear() {
  IGraphicsDevice* device = OmegaScreen ? OmegaScreen->Device() : nullptr;
  if (device) {
    OmegaScreen->Flush();
    // Pictures on an atlas page share that page's texture, so they are skipped here and the pages
    // go in one step through atlas_.Clear.
    for (auto& item : items_)
      if (item->Texture != kNoTexture && item->Atlas.Page < 0) device->DestroyTexture(item->Texture);
    atlas_.Clear(*device);
  }
  items_.clear();
  byName_.clear();
  index_.clear();
  indexed_ = 0;
  NewGeneration();
}

// An atlas picture gives back only its slot; destroying its texture would take the whole page away
// from its neighbours. Queued quads must be flushed before the call.
void TOmegaImageList::FreeTexture(TImageListItem& item, IGraphicsDevice& device) {
  if (item.Atlas.Page >= 0) {
    atlas_.Release(device, item.Atlas);
    item.Atlas = {};
  } else {
    device.DestroyTexture(item.Texture);
  }
  item.Texture = kNoTexture;
}

// Common end of the tile and whole-picture draws. It picks the texture area and trim for the
// frame, mirrors them, places the four corners, scales and turns them, and submits the quad.
void TOmegaImageList::DrawQuad(TImageListItem& item, int x, int y, float angle, float relCenterX,
                               float relCenterY, float scaleX, float scaleY, const uint32_t (&colors)[4],
                               bool flipVert, bool mirrorHorz, int frame, int blendMode) {
  TOmegaScreen* screen = OmegaScreen;
  if (!screen || frame == kNoFrame || frame < kWholePicture) return;
  if (screen->Discarding()) {
    screen->SetBlendMode(blendMode);  // the screen's state stays what drawing would leave
    screen->CountDiscardedQuad();
    return;
  }

  const float w = static_cast<float>(item.TileWidth), h = static_cast<float>(item.TileHeight);
  // The quad measures one tile even for the whole picture; only the turning centre switches to the
  // full picture size.
  float centerW = w, centerH = h;
  float u0, v0, u1, v1;
  TQuadTrim trim;
  if (frame == kWholePicture) {
    u0 = TexU(item, 0);
    v0 = TexV(item, 0);
    u1 = TexU(item, static_cast<float>(item.PictureWidth));
    v1 = TexV(item, static_cast<float>(item.PictureHeight));
    centerW = static_cast<float>(item.PictureWidth);
    centerH = static_cast<float>(item.PictureHeight);
    if (!item.FrameTrims.empty()) trim = item.WholeTrim;
  } else {
    // A frame past the end shows the last tile: with 12 tiles, frame 20 draws frame 11.
    frame = std::min(frame, item.FrameCount() - 1);
    const int px = (frame % item.Columns) * item.TileWidth, py = (frame / item.Columns) * item.TileHeight;
    u0 = TexU(item, static_cast<float>(px));
    v0 = TexV(item, static_cast<float>(py));
    u1 = TexU(item, static_cast<float>(px + item.TileWidth));
    v1 = TexV(item, static_cast<float>(py + item.TileHeight));
    if (!item.FrameTrims.empty()) trim = item.FrameTrims[static_cast<size_t>(frame)];
  }
  // The trim is measured on the texture; on screen a mirrored quad runs the other way.
  if (mirrorHorz) {
    // A trim of 0.2 to 0.7 becomes 0.3 to 0.8; the final swap keeps S0 the smaller end.
    std::swap(u0, u1);
    trim.S0 = 1 - trim.S0;
    trim.S1 = 1 - trim.S1;
    std::swap(trim.S0, trim.S1);
  }
  if (flipVert) {
    std::swap(v0, v1);
    trim.T0 = 1 - trim.T0;
    trim.T1 = 1 - trim.T1;
    std::swap(trim.T0, trim.T1);
  }

  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // The left and top edges sit half a pixel out, aligning texels with pixels.
  TQuadCorner c[4] = {{fx - 0.5f, fy - 0.5f, u0, v0, colors[0]},
                      {fx + w, fy - 0.5f, u1, v0, colors[1]},
                      {fx + w, fy + h, u1, v1, colors[2]},
                      {fx - 0.5f, fy + h, u0, v1, colors[3]}};
  // A scale of 0 means unscaled, not invisible.
  if (scaleX == 0) scaleX = 1;
  if (scaleY == 0) scaleY = 1;
  if (angle != 0 || scaleX != 1 || scaleY != 1) {
    // The centre is given as a fraction of the size, so 0.5, 0.5 turns the quad about its middle
    // and 0, 0 about (x, y).
    const float cx = fx + centerW * relCenterX, cy = fy + centerH * relCenterY;
    const double a = angle * std::numbers::pi / 180.0;
    const float cosA = static_cast<float>(std::cos(a)), sinA = static_cast<float>(std::sin(a));
    for (TQuadCorner& corner : c) {
      const float dx = corner.X - cx, dy = corner.Y - cy;
      // Scales along the quad's own axes first, then turns. Y grows downwards, so positive angles
      // turn clockwise: at 90 degrees a point 10 right of the centre lands 10 below it.
      corner.X = cx + scaleX * cosA * dx - scaleY * sinA * dy;
      corner.Y = cy + scaleX * sinA * dx + scaleY * cosA * dy;
    }
  }

  screen->SetBlendMode(blendMode);
  // Describes the area in the picture's own pixels, independent of mirroring and of its place on
  // an atlas page.
  TQuadSource source{item.Name, {}};
  if (frame == kWholePicture) {
    source.Rect = {0, 0, item.PictureWidth, item.PictureHeight};
  } else {
    const int px = (frame % item.Columns) * item.TileWidth, py = (frame / item.Columns) * item.TileHeight;
    source.Rect = {px, py, px + item.TileWidth, py + item.TileHeight};
  }
  screen->SubmitQuad(item.Texture, c, source, trim);
}

void TOmegaImageList::DrawBuilt(TImageListItem* item, int x, int y, int frame) {
  // The empty name makes this count the miss without listing a name; a lookup through FindForDraw
  // has already noted that.
  if (!item) return NoteMissedDraw({});
  // Vertex colours are multiplied with the texel, so opaque white shows the picture unchanged.
  const uint32_t white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  DrawQuad(*item, x, y, 0, 0, 0, 1, 1, white, false, false, frame, 0);
}

void TOmegaImageList::DrawColorBuilt(TImageListItem* item, int x, int y, float angle, float relCenterX,
                                     float relCenterY, float scaleX, float scaleY, uint8_t r, uint8_t g,
                                     uint8_t b, uint8_t a, int frame, int blendMode) {
  if (!item) return NoteMissedDraw({});
  const uint32_t c = Argb(r, g, b, a);
  const uint32_t colors[4] = {c, c, c, c};
  DrawQuad(*item, x, y, angle, relCenterX, relCenterY, scaleX, scaleY, colors, false, false, frame,
           blendMode);
}

void TOmegaImageList::DrawExBuilt(TImageListItem* item, int x, int y, float angle, float relCenterX,
                                  float relCenterY, float scaleX, float scaleY, uint32_t color, bool flipVert,
                                  bool mirrorHorz, int frame, int blendMode) {
  if (!item) return NoteMissedDraw({});
  const uint32_t colors[4] = {color, color, color, color};
  DrawQuad(*item, x, y, angle, relCenterX, relCenterY, scaleX, scaleY, colors, flipVert, mirrorHorz, frame,
           blendMode);
}

void TOmegaImageList::DrawGradient(TImageListItem* item, int x, int y, float angle, float relCenterX,
                                   float relCenterY, float scaleX, float scaleY, uint32_t colorTopLeft,
                                   uint32_t colorTopRight, uint32_t colorBottomLeft,
                                   uint32_t colorBottomRight, bool flipVert, bool mirrorHorz, int frame,
                                   int blendMode) {
  if (!item) return NoteMissedDraw({});
  // Corner order of the quad: top-left, top-right, bottom-right, bottom-left.
  const uint32_t colors[4] = {colorTopLeft, colorTopRight, colorBottomRight, colorBottomLeft};
  DrawQuad(*item, x, y, angle, relCenterX, relCenterY, scaleX, scaleY, colors, flipVert, mirrorHorz, frame,
           blendMode);
}

// Draws any pixel rectangle of the picture at that rectangle's size, ignoring the tile layout; the
// unnamed parameter has no effect. The rectangle is not clamped, so it has to lie inside the
// picture: on an atlas page the texels beyond belong to something else.
void TOmegaImageList::DrawRect(TImageListItem* item, TRect source, int x, int y, float angle,
                               float relCenterX, float relCenterY, float scaleX, float scaleY, uint8_t r,
                               uint8_t g, uint8_t b, uint8_t a, bool flipVert, bool mirrorHorz, int,
                               int blendMode) {
  if (!item) return NoteMissedDraw({});
  if (!OmegaScreen || source.Width() <= 0 || source.Height() <= 0) return;
  const float w = static_cast<float>(source.Width()), h = static_cast<float>(source.Height());
  float u0 = TexU(*item, static_cast<float>(source.Left));
  float v0 = TexV(*item, static_cast<float>(source.Top));
  float u1 = TexU(*item, static_cast<float>(source.Right));
  float v1 = TexV(*item, static_cast<float>(source.Bottom));
  if (mirrorHorz) std::swap(u0, u1);
  if (flipVert) std::swap(v0, v1);
  const uint32_t color = Argb(r, g, b, a);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  TQuadCorner c[4] = {{fx - 0.5f, fy - 0.5f, u0, v0, color},
                      {fx + w, fy - 0.5f, u1, v0, color},
                      {fx + w, fy + h, u1, v1, color},
                      {fx - 0.5f, fy + h, u0, v1, color}};
  if (scaleX == 0) scaleX = 1;
  if (scaleY == 0) scaleY = 1;
  if (angle != 0 || scaleX != 1 || scaleY != 1) {
    const float cx = fx + w * relCenterX, cy = fy + h * relCenterY;
    const double rad = angle * std::numbers::pi / 180.0;
    const float cosA = static_cast<float>(std::cos(rad)), sinA = static_cast<float>(std::sin(rad));
    for (TQuadCorner& corner : c) {
      const float dx = corner.X - cx, dy = corner.Y - cy;
      corner.X = cx + scaleX * cosA * dx - scaleY * sinA * dy;
      corner.Y = cy + scaleX * sinA * dx + scaleY * cosA * dy;
    }
  }
  OmegaScreen->SetBlendMode(blendMode);
  // No trim is passed, as trims are measured only for tiles and the whole picture.
  OmegaScreen->SubmitQuad(item->Texture, c, TQuadSource{item->Name, source});
}

void TOmegaImageList::DrawImageSmooth(std::string_view name, int x, int y, float angle, float relCenterX,
                                      float relCenterY, float scaleX, float scaleY, uint8_t r, uint8_t g,
                                      uint8_t b, uint8_t a, int frame) {
  DrawImageSmoothBlend(name, x, y, angle, relCenterX, relCenterY, scaleX, scaleY, r, g, b, a, frame, 0);
}

void TOmegaImageList::DrawImageSmoothBlend(std::string_view name, int x, int y, float angle, float relCenterX,
                                           float relCenterY, float scaleX, float scaleY, uint8_t r, uint8_t g,
                                           uint8_t b, uint8_t a, int frame, int blendMode) {
  // Tested before the lookup, so without a screen no missed name is noted.
  if (!OmegaScreen) return;
  DrawImageSmoothBlend(FindForDraw(name), x, y, angle, relCenterX, relCenterY, scaleX, scaleY, r, g, b, a,
                       frame, blendMode);
}

void TOmegaImageList::DrawImageSmoothBlend(TImageListItem* item, int x, int y, float angle, float relCenterX,
                                           float relCenterY, float scaleX, float scaleY, uint8_t r, uint8_t g,
                                           uint8_t b, uint8_t a, int frame, int blendMode) {
  if (!OmegaScreen) return;
  OmegaScreen->SetSmoothFilter(true);
  DrawColor(item, x, y, angle, relCenterX, relCenterY, scaleX, scaleY, r, g, b, a, frame, blendMode);
  // Smooth filtering is switched off afterwards, not restored to its earlier setting; a caller
  // that had it on must set it again.
  OmegaScreen->SetSmoothFilter(false);
}

void TOmegaImageList::DrawImageSmoothEx(std::string_view name, int x, int y, float angle, float relCenterX,
                                        float relCenterY, float scaleX, float scaleY, uint32_t color,
                                        bool flipVert, bool mirrorHorz, int frame) {
  if (!OmegaScreen) return;
  OmegaScreen->SetSmoothFilter(true);
  DrawEx(FindForDraw(name), x, y, angle, relCenterX, relCenterY, scaleX, scaleY, color, flipVert, mirrorHorz,
         frame, 0);
  OmegaScreen->SetSmoothFilter(false);
}

// Leaves the filter alone, so the picture is drawn with whichever one the screen has set.
void TOmegaImageList::DrawByName(std::string_view name, int x, int y, int frame) {
  Draw(FindForDraw(name), x, y, frame);
}

// Notes only the name; the miss itself is counted when the null result is passed on to a draw.
TImageListItem* TOmegaImageList::FindForDraw(std::string_view name) {
  TImageListItem* item = Find(name);
  if (!item) NoteMissedDraw(name);
  return item;
}

// Notes the name and counts the miss at once, for use where no draw follows a null result. Passing
// that null to a draw as well would count it twice.
TImageListItem* TOmegaImageList::FindToDraw(std::string_view name) {
  TImageListItem* item = Find(name);
  if (!item) {
    NoteMissedDraw(name);
    NoteMissedDraw({});
  }
  return item;
}

void TOmegaImageList::NoteMissedDraw(std::string_view name) {
  // A by-name miss is noted here and again by the draw it feeds; count it once.
  if (!name.empty()) {
    constexpr size_t kKeptNames = 32;
    // Keeps at most 32 different names, and only while recording is on. The cap does not affect
    // missedDraws_, which the empty-name calls raise.
    if (RecordMissedNames && missedNames_.size() < kKeptNames &&
        std::find(missedNames_.begin(), missedNames_.end(), name) == missedNames_.end())
      missedNames_.emplace_back(name);
    return;
  }
  ++missedDraws_;
}

}  // namespace karvo
