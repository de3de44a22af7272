/*
 * Measures and draws single lines of text whose glyphs are tile frames of a font picture. Each
 * character first passes through GameFontChar, which may capitalise or drop it, and the result
 * selects both frame and width. TextWidth and DrawText add up the same GameFontAdvance values, so
 * measured and drawn text agree as long as no width limit cuts the line. DrawText finds the
 * picture by FontIndex, so RefreshFontIndex has to run after the image list changes, and
 * BindPictures supplies the cell size used for centring.
 */
#include "render/GlobalGameText.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/GameTime.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {

constexpr int kDefaultGlyphWidth = 20;

// One advance width shared by every character in Chars. It has to fit in 8 bits, the size of a
// table entry.
struct TWidthGroup {
  int Width;
  std::string_view Chars;
};

// Per font: glyph widths by character; every character absent from these groups is 20.
constexpr TWidthGroup kNormalWidths[] = {
    {7, "!Il|"},     {8, "'.i"},      {9, ":"},   {10, ",1;j"},    {11, "/J"},   {12, "s"},
    {13, " fr"},     {14, "\"()*-t"}, {15, "+c"}, {16, "$5=?Sxz"}, {17, "37hv"}, {18, "24689EFLZenoy"},
    {19, "Tbdgkpu"}, {21, "0CPUVX"},  {22, "D"},  {23, "#GHN"},    {24, "&A"},   {25, "MOQw"},
    {26, "%"},       {28, "m"},       {30, "W"},
};
constexpr TWidthGroup kCommentWidths[] = {
    {12, " "},     {17, "'"},    {19, ":"},   {21, "!"},    {22, "1I"},    {24, "23J"},
    {26, "#57FS"}, {27, "68EL"}, {28, "049"}, {30, "CNTZ"}, {31, "&ABPV"}, {32, "GQRY"},
    {33, "DKOU"},  {34, "X"},    {35, "H"},   {37, "M"},    {44, "W"},
};

// Frames after the letters and digits, in frame order.
constexpr std::string_view kNormalSymbols = "!#$%&*()-+=;:'\",./?| ";  // frames 62..82
// A character's place in the string is its frame offset, so the order must follow the picture: '&'
// is at 3, frame 36 + 3 = 39.
constexpr std::string_view kCommentSymbols = "#:!&' ";                 // frames 36..41
// Every character each font keeps besides letters and digits.
constexpr std::string_view kNormalKept = " !\"#$%&'()*+,-./:;=?|";
// Each kept set must hold the same characters as its symbol string. One added only here would pass
// GameFontChar and then get frame -1.
constexpr std::string_view kCommentKept = " !#&':";

template <size_t N>
constexpr std::array<uint8_t, 256> BuildWidths(const TWidthGroup (&groups)[N]) {
  std::array<uint8_t, 256> table{};
  for (auto& w : table) w = kDefaultGlyphWidth;
  for (const auto& g : groups) {
    // The cast matters because char may be signed, and a byte above 127 would then give a negative
    // index. A character listed in two groups takes the width of the later one.
    for (char c : g.Chars) table[static_cast<uint8_t>(c)] = static_cast<uint8_t>(g.Width);
  }
  return table;
}

constexpr auto kNormalWidthTable = BuildWidths(kNormalWidths);
constexpr auto kCommentWidthTable = BuildWidths(kCommentWidths);

constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A bare cast would wrap, turning 300 into 44 instead of 255.
uint8_t ClampColor(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

std::string_view GameFontPicture(TGameFontKind kind) {
  return kind == fkAirstripComment ? "CommentFont" : "GlobalFontWhite";
}

char GameFontChar(TGameFontKind kind, char c) {
  if (kind == fkAirstripComment) {
    // Only ASCII letters change case: a byte of a multi-byte character never turns into
    // a glyph.
    if (IsLower(c)) c = static_cast<char>(c - 'a' + 'A');
    return IsUpper(c) || IsDigit(c) || kCommentKept.find(c) != std::string_view::npos ? c : 0;
  }
  return IsUpper(c) || IsLower(c) || IsDigit(c) || kNormalKept.find(c) != std::string_view::npos ? c : 0;
}

// In the normal font 'b' is 26 + 1 = 27, '7' is 52 + 7 = 59 and '?' is 62 + 18 = 80.
int GameFontGlyphFrame(TGameFontKind kind, char c) {
  if (c == 0) return -1;
  if (kind == fkAirstripComment) {
    if (IsUpper(c)) return c - 'A';
    if (IsDigit(c)) return 26 + (c - '0');
    const auto i = kCommentSymbols.find(c);
    return i == std::string_view::npos ? -1 : 36 + static_cast<int>(i);
  }
  if (IsUpper(c)) return c - 'A';
  if (IsLower(c)) return 26 + (c - 'a');
  if (IsDigit(c)) return 52 + (c - '0');
  const auto i = kNormalSymbols.find(c);
  return i == std::string_view::npos ? -1 : 62 + static_cast<int>(i);
}

// The comment table lists capitals only, so a raw 'w' would give the default 20 where 'W' gives
// 44.
int GameFontGlyphWidth(TGameFontKind kind, char c) {
  const auto& table = kind == fkAirstripComment ? kCommentWidthTable : kNormalWidthTable;
  return table[static_cast<uint8_t>(c)];
}

// Each glyph is rounded by itself, which keeps positions on whole pixels. At size 0.5 and spacing
// 1, 'D' gives 11.5 and 'A' 12.5, and both become 12.
int GameFontAdvance(TGameFontKind kind, char c, int spacing, double size) {
  return RoundHalfEven((spacing + GameFontGlyphWidth(kind, c)) * size);
}

void TGlobalGameText::DrawText(int x, int y, std::string_view text, double size, int spacing, int maxWidth,
                               int red, int green, int blue, int alpha) {
  if (size <= 0 || OmgImgList == nullptr) return;
  // Half a scaled cell is taken off x and y below, so that they mark the centre of the first
  // glyph: a 19 x 24 cell at size 1 shifts by 10 and 12.
  const int halfW = RoundHalfEven(size / 2 * OrigLetterWidth);
  const int halfH = RoundHalfEven(size / 2 * OrigLetterHeight);
  TImageListItem* font = OmgImgList->Item(FontIndex);
  // A stale or unset position would cut glyphs out of some other picture.
  if (font == nullptr || font->Name != GameFontPicture(FontKind)) return;
  TOmegaScreen* screen = OmgImgList->OmegaScreen;
  const uint8_t r = ClampColor(red), g = ClampColor(green), b = ClampColor(blue), a = ClampColor(alpha);
  const auto scale = static_cast<float>(size);

  // No return lies between here and the matching call below, which turns the filter off whatever
  // it was before.
  if (screen != nullptr) screen->SetSmoothFilter(true);
  int pos = 0;
  for (char raw : text) {
    const char c = GameFontChar(FontKind, raw);
    if (c == 0) continue;
    const int advance = GameFontAdvance(FontKind, c, spacing, size);
    // With a limit of 50 and advances of 20, the third glyph would end at 60, so two are drawn.
    // The text stops there even if a later character is narrow enough to fit.
    if (maxWidth != 0 && pos + advance > maxWidth) break;
    if (a > 0) {
      OmgImgList->DrawColor(font, x + pos - halfW, y - halfH, 0, 0, 0, scale, scale, r, g, b, a,
                            GameFontGlyphFrame(FontKind, c), 0);
    }
    pos += advance;
  }
  if (screen != nullptr) screen->SetSmoothFilter(false);
}

void TGlobalGameText::DrawTextShadowed(int x, int y, std::string_view text, double size, int spacing,
                                       int maxWidth, int red, int green, int blue, int alpha) {
  DrawText(x + 1, y + 1, text, size, spacing, maxWidth, 0, 0, 0, alpha);
  DrawText(x, y, text, size, spacing, maxWidth, red, green, blue, alpha);
}

// Spacing is counted after the last glyph too, and no width limit applies.
int TGlobalGameText::TextWidth(std::string_view text, int spacing, double size) const {
  int width = 0;
  for (char raw : text) {
    const char c = GameFontChar(FontKind, raw);
    if (c != 0) width += GameFontAdvance(FontKind, c, spacing, size);
  }
  return width;
}

// Negative when the text is wider than the box: a width of 100 and a text of 130 give -15.
int TGlobalGameText::CenterOffset(int width, std::string_view text, double size, int spacing) const {
  return (width - TextWidth(text, spacing, size)) / 2;
}

// If the font is not in the list, the previous cell size stays.
void TGlobalGameText::BindPictures() {
  if (OmgImgList == nullptr) return;
  if (const TImageListItem* font = OmgImgList->Find(GameFontPicture(FontKind))) {
    OrigLetterWidth = font->TileWidth;
    OrigLetterHeight = font->TileHeight;
  }
}

void TGlobalGameText::RefreshFontIndex() {
  // A negative index for a font that is not found becomes 0; the name check in DrawText then
  // refuses whatever other picture is there.
  FontIndex = OmgImgList == nullptr ? 0 : std::max(0, OmgImgList->IndexOf(GameFontPicture(FontKind)));
}

}  // namespace karvo
