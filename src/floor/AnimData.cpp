/*
 * Steps through a frame string and turns the current character into a frame number, where both "1"
 * and "A" give frame 0.
 */
#include "floor/AnimData.h"

#include <algorithm>
#include <cctype>

#include "render/OmegaImageList.h"

namespace karvo {

void TAnimData::SetSeq(std::string_view seq) {
  Seq_.assign(seq);
  for (char& c : Seq_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Pos_ = 0;
}

void TAnimData::Advance() {
  const int length = Length();
  // An empty sequence must leave here, since the clamp below needs a length of at least 1.
  if (length == 0) return;
  ++Pos_;
  if (Looped) {
    if (Pos_ >= length) Pos_ = std::clamp(LoopStartPos, 1, length);
  } else if (Pos_ > length) {
    Pos_ = length;
  }
}

int TAnimData::Frame() const {
  if (Seq_.empty()) return kNoFrame;
  const char c = Seq_[std::clamp(Pos_, 1, Length()) - 1];
  if (c >= '1' && c <= '9') return c - '1';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  return kNoFrame;
}

}  // namespace karvo
