/*
 * Splits a number into decimal digits and draws each as the picture frame of the same value.
 */
#include "render/GraphicalNumber.h"

#include <algorithm>
#include <cstdint>

#include "render/OmegaImageList.h"

namespace karvo {

void TGraphicalNumber::DrawNumber(std::string_view imageName, int x, int y, int gap, double scale, int alpha,
                                  int number, TNumberAdjustment adjustment) {
  if (number < 0 || OmgImgList == nullptr) return;
  // Digits of the number, most significant first.
  char digits[10];
  // The loop body runs at least once, so 0 still yields one digit; the largest 32-bit int fills
  // all ten places.
  int count = 0;
  do {
    digits[count++] = static_cast<char>(number % 10);
    number /= 10;
  } while (number > 0);
  std::reverse(digits, digits + count);

  // For 305 at x 100 with gap 12, naRight starts at 76 and ends at 100.
  const int left = adjustment == naRight ? x - gap * (count - 1) : x;
  const auto s = static_cast<float>(scale);
  const auto a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
  for (int k = 0; k < count; ++k) {
    OmgImgList->DrawImageSmooth(imageName, left + gap * k, y, 0, 0, 0, s, s, 255, 255, 255, a, digits[k]);
  }
}

}  // namespace karvo
