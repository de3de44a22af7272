#pragma once
// Text drawn from the game's picture fonts. A font is one picture whose tile frames are
// the glyphs; every glyph has a fixed advance width. Characters a font does not have are
// dropped before anything is measured or drawn.
#include <string_view>

namespace karvo {

class TOmegaImageList;

enum TGameFontKind {
  fkAirstripNormal,   // mixed case, picture "GlobalFontWhite" (28 x 3 glyphs)
  fkAirstripComment,  // capitals only, picture "CommentFont" (14 x 3 glyphs)
};

// The picture that holds a font's glyphs.
std::string_view GameFontPicture(TGameFontKind kind);
// The character as the font draws it (the comment font shows capitals), or 0 when the
// font drops it.
char GameFontChar(TGameFontKind kind, char c);
// Tile frame of a character already passed through GameFontChar; -1 for a dropped one.
int GameFontGlyphFrame(TGameFontKind kind, char c);
// Width in font pixels of a character already passed through GameFontChar.
int GameFontGlyphWidth(TGameFontKind kind, char c);
// (Spacing + glyph width) x Size, to the nearest pixel with halves to even.
int GameFontAdvance(TGameFontKind kind, char c, int spacing, double size);

class TGlobalGameText {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TGameFontKind FontKind = fkAirstripNormal;
  int OrigLetterWidth = 19;  // the glyph cell, normally the font picture's tile size
  int OrigLetterHeight = 24;
  int FontIndex = 0;  // position of the font picture in OmgImgList

  // (X, Y) is the centre of the first glyph cell. Spacing is extra width per glyph in
  // font pixels, Size the scale. A MaxWidth other than 0 stops before the first
  // character that would end past it; nothing is drawn partially. Colour values are
  // clamped to 0..255; alpha 0 draws nothing, and so does a FontIndex that does not hold
  // the font picture.
  void DrawText(int x, int y, std::string_view text, double size, int spacing, int maxWidth, int red,
                int green, int blue, int alpha);
  // The same text offset by one pixel down and right in black first, as a shadow.
  void DrawTextShadowed(int x, int y, std::string_view text, double size, int spacing, int maxWidth, int red,
                        int green, int blue, int alpha);
  int TextWidth(std::string_view text, int spacing, double size) const;
  // Added to a box's left edge, centres the text in a box of that width.
  int CenterOffset(int width, std::string_view text, double size, int spacing) const;

  // The glyph cell := the tile size of the font picture (when it is loaded).
  void BindPictures();
  // Releasing pictures moves the others in the collection; this finds the font again
  // (0 when it is not loaded).
  void RefreshFontIndex();
};

}  // namespace karvo
