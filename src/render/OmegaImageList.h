#pragma once
// TOmegaImageList: the game's named pictures as device textures, cut into tile frames, and every
// drawing operation the game uses. Lookup by name is a hash lookup that keeps the collection's
// first-match rule; positions (IndexOf, Item) follow the collection order.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/OmegaScreen.h"
#include "render/Picture.h"
#include "render/TextureAtlas.h"

namespace karvo {

struct TextureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Frame -999: no frame, draws nothing. Frame -1: the whole picture.
inline constexpr int kNoFrame = -999;
inline constexpr int kWholePicture = -1;

struct TImageListItem {
  std::string Name;
  int TileWidth = 1, TileHeight = 1;
  int PictureWidth = 1, PictureHeight = 1;
  int Columns = 1, Rows = 1;
  int TextureWidth = 2, TextureHeight = 2;

  int FrameCount() const { return Columns * Rows; }

  // Render-internal.
  TTextureHandle Texture = kNoTexture;
  TPicture Picture;                   // kept only while no texture could be built yet
  std::vector<TQuadTrim> FrameTrims;  // per frame: where its visible texels are (empty: unknown, draw whole)
  TQuadTrim WholeTrim;                // the same for frame -1
  int Position = 0;                   // index in the collection
  TAtlasSlot Atlas;                   // where the picture lives when it shares an atlas page
};

class TOmegaImageList {
 public:
  TOmegaImageList() = default;
  ~TOmegaImageList();
  TOmegaImageList(const TOmegaImageList&) = delete;
  TOmegaImageList& operator=(const TOmegaImageList&) = delete;

  // The screen whose device holds the textures. Clear (or destroy) the list before that device
  // goes away: releasing a picture frees its texture on it.
  TOmegaScreen* OmegaScreen = nullptr;
  // Pictures share atlas pages where the device can update textures, so that quads of different
  // pictures batch together; off, every picture has a texture of its own. Set before adding.
  bool UseAtlas = true;
  int AtlasPageCount() const { return atlas_.PageCount(); }

  // The first item of that name, nullptr if none.
  TImageListItem* Find(std::string_view name) const {
    const TRecentFind& recent = recent_[RecentSlot(name.data())];
    if (recent.Data == name.data() && recent.Generation == generation_ && SameName(recent.Item->Name, name))
      return recent.Item;
    return FindIndexed(name);
  }
  // Find for a draw the caller makes itself: a name that is not loaded counts as a missed draw.
  TImageListItem* FindToDraw(std::string_view name);
  int IndexOf(std::string_view name) const;  // position of that item, -1 if none
  TImageListItem* Item(int index) const;     // nullptr when out of range
  int Count() const { return static_cast<int>(items_.size()); }

  // Draws that found no picture: by-name draws of a name that is not loaded (the names are
  // kept, the first 32 of them) and draws handed a null item. A missing picture draws nothing;
  // these counts let tests and the harness see that it happened.
  // Keeping the names allocates, so only the harness and tests switch it on.
  bool RecordMissedNames = false;
  int MissedDraws() const { return missedDraws_; }
  const std::vector<std::string>& MissedNames() const { return missedNames_; }
  void ClearMissedDraws() {
    missedDraws_ = 0;
    missedNames_.clear();
  }

  // Told "Error creating texture " + the picture's name when the device refuses a texture, just
  // before the TextureError is thrown. The game cannot go on without its pictures: the form ends
  // the program here, wherever the load that met it was running.
  std::function<void(const std::string& message)> OnTextureRefused;

  // Adds a picture cut into columns x rows frames (TileWidth = width div columns, at least 1) and
  // builds its texture. Throws TextureError("Error creating texture " + name) when the device
  // refuses it. Without a ready screen the pixels are kept until BuildMissingTextures.
  TImageListItem* Add(std::string name, TPicture picture, int columns = 1, int rows = 1);
  // A picture known only by size (no pixels, no texture): for logic tests on the null surface.
  TImageListItem* AddBySize(std::string name, int width, int height, int columns = 1, int rows = 1);
  // Builds the textures of items added while no device was ready (throws like Add).
  void BuildMissingTextures();
  void Release(std::string_view name);  // removes the first item of that name; no-op when none
  void Clear();

  // Drawing. A nullptr item draws nothing and never throws. Frame -999 draws nothing and changes
  // no state; other negative frames but -1 draw nothing as well; frames past the last draw the last.
  // In frames whose quads are only counted, these count inline and build nothing.
  void Draw(TImageListItem* item, int x, int y, int frame) {
    if (item && CountedOnly(frame, 0)) return;
    DrawBuilt(item, x, y, frame);
  }
  void DrawColor(TImageListItem* item, int x, int y, float angle, float relCenterX, float relCenterY,
                 float scaleX, float scaleY, uint8_t r, uint8_t g, uint8_t b, uint8_t a, int frame,
                 int blendMode) {
    if (item && CountedOnly(frame, blendMode)) return;
    DrawColorBuilt(item, x, y, angle, relCenterX, relCenterY, scaleX, scaleY, r, g, b, a, frame, blendMode);
  }
  void DrawEx(TImageListItem* item, int x, int y, float angle, float relCenterX, float relCenterY,
              float scaleX, float scaleY, uint32_t color /*0xAARRGGBB*/, bool flipVert, bool mirrorHorz,
              int frame, int blendMode) {
    if (item && CountedOnly(frame, blendMode)) return;
    DrawExBuilt(item, x, y, angle, relCenterX, relCenterY, scaleX, scaleY, color, flipVert, mirrorHorz, frame,
                blendMode);
  }
  void DrawGradient(TImageListItem* item, int x, int y, float angle, float relCenterX, float relCenterY,
                    float scaleX, float scaleY, uint32_t colorTopLeft, uint32_t colorTopRight,
                    uint32_t colorBottomLeft, uint32_t colorBottomRight, bool flipVert, bool mirrorHorz,
                    int frame, int blendMode);
  // Any rectangle of the picture, ignoring the tile grid; the drawn size is the rectangle's.
  void DrawRect(TImageListItem* item, TRect source, int x, int y, float angle, float relCenterX,
                float relCenterY, float scaleX, float scaleY, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                bool flipVert, bool mirrorHorz, int ignored, int blendMode);

  // By-name helpers: look the name up, switch to linear filtering, draw, switch back to point.
  void DrawImageSmooth(std::string_view name, int x, int y, float angle, float relCenterX, float relCenterY,
                       float scaleX, float scaleY, uint8_t r, uint8_t g, uint8_t b, uint8_t a, int frame);
  void DrawImageSmoothBlend(std::string_view name, int x, int y, float angle, float relCenterX,
                            float relCenterY, float scaleX, float scaleY, uint8_t r, uint8_t g, uint8_t b,
                            uint8_t a, int frame, int blendMode);
  // The same for an item already looked up (many draws of one picture in a frame).
  void DrawImageSmoothBlend(TImageListItem* item, int x, int y, float angle, float relCenterX,
                            float relCenterY, float scaleX, float scaleY, uint8_t r, uint8_t g, uint8_t b,
                            uint8_t a, int frame, int blendMode);
  void DrawImageSmoothEx(std::string_view name, int x, int y, float angle, float relCenterX, float relCenterY,
                         float scaleX, float scaleY, uint32_t color, bool flipVert, bool mirrorHorz,
                         int frame);
  // "Draw" by name with point filtering.
  void DrawByName(std::string_view name, int x, int y, int frame);

 private:
  // What DrawQuad does with a quad of a discarded frame: true when the quad needs no building.
  bool CountedOnly(int frame, int blendMode) {
    if (!OmegaScreen || !OmegaScreen->Discarding()) return false;
    if (frame != kNoFrame && frame >= kWholePicture) {
      OmegaScreen->SetBlendMode(blendMode);  // the screen's state stays what drawing would leave
      OmegaScreen->CountDiscardedQuad();
    }
    return true;
  }
  void DrawBuilt(TImageListItem* item, int x, int y, int frame);
  void DrawColorBuilt(TImageListItem* item, int x, int y, float angle, float relCenterX, float relCenterY,
                      float scaleX, float scaleY, uint8_t r, uint8_t g, uint8_t b, uint8_t a, int frame,
                      int blendMode);
  void DrawExBuilt(TImageListItem* item, int x, int y, float angle, float relCenterX, float relCenterY,
                   float scaleX, float scaleY, uint32_t color, bool flipVert, bool mirrorHorz, int frame,
                   int blendMode);
  TImageListItem* FindForDraw(std::string_view name);
  void NoteMissedDraw(std::string_view name);
  int missedDraws_ = 0;
  std::vector<std::string> missedNames_;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Find's index, asked on nearly every draw: open addressing over a power-of-two table, each
  // slot holding a name's first item and the name's hash. Built as names arrive, rebuilt when
  // a picture is released (rare).
  struct TNameSlot {
    uint64_t Hash = 0;
    TImageListItem* Item = nullptr;
  };
  static uint64_t NameHash(std::string_view name);
  void IndexAdd(TImageListItem* item);
  void RebuildIndex();
  std::vector<TNameSlot> index_;
  size_t indexed_ = 0;
  // Callers mostly name their pictures with the same characters every frame (a literal, a
  // kind's table row), so Find first looks where it found the name at that address last
  // time. A hit still compares the name itself, so a buffer rewritten in place finds its new
  // picture; any change to the index starts a new generation, which empties the cache.
  struct TRecentFind {
    const char* Data = nullptr;
    uint32_t Generation = 0;
    TImageListItem* Item = nullptr;
  };
  static constexpr size_t kRecentFinds = 256;
  static size_t RecentSlot(const char* data) {
    return (reinterpret_cast<uintptr_t>(data) * 0x9E3779B97F4A7C15ull) >> 56 & (kRecentFinds - 1);
  }
  // Names of 8 to 16 characters (most of them) are compared as two overlapping words.
  static bool SameName(const std::string& a, std::string_view b) {
    const size_t n = b.size();
    if (a.size() != n) return false;
    if (n < 8 || n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
    uint64_t a0, b0, a1, b1;
    std::memcpy(&a0, a.data(), 8);
    std::memcpy(&b0, b.data(), 8);
    std::memcpy(&a1, a.data() + n - 8, 8);
    std::memcpy(&b1, b.data() + n - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  TImageListItem* FindIndexed(std::string_view name) const;
  mutable std::array<TRecentFind, kRecentFinds> recent_{};
  uint32_t generation_ = 1;
  void NewGeneration();

  [[noreturn]] void RefuseTexture(const std::string& name);
  TImageListItem* Insert(std::unique_ptr<TImageListItem> item);
  void BuildTexture(TImageListItem& item);
  void DrawQuad(TImageListItem& item, int x, int y, float angle, float relCenterX, float relCenterY,
                float scaleX, float scaleY, const uint32_t (&colors)[4], bool flipVert, bool mirrorHorz,
                int frame, int blendMode);

  void FreeTexture(TImageListItem& item, IGraphicsDevice& device);

  TTextureAtlas atlas_;
  std::vector<std::unique_ptr<TImageListItem>> items_;
  // Every item of a name, in collection order: the front is what Find returns.
  std::unordered_map<std::string, std::vector<TImageListItem*>, Hash, std::equal_to<>> byName_;
};

}  // namespace karvo
