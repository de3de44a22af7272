#pragma once
// Numbers drawn from a picture whose frames 0 to 9 are the digits.
#include <string_view>

namespace karvo {

class TOmegaImageList;

enum TNumberAdjustment {
  naLeft,   // the first digit stands at X
  naRight,  // the last digit stands at X
};

class TGraphicalNumber {
 public:
  TOmegaImageList* OmgImgList = nullptr;

  // Draws Number in decimal, one digit every Gap pixels, with smooth filtering; a
  // negative number draws nothing. (X, Y) is where a digit's frame is placed, as for any
  // picture.
  void DrawNumber(std::string_view imageName, int x, int y, int gap, double scale, int alpha, int number,
                  TNumberAdjustment adjustment);
};

}  // namespace karvo
