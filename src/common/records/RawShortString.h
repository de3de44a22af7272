#pragma once
// A short string field kept byte for byte: the length byte and the whole character field,
// including whatever follows the text. Record files round-trip exactly through it; the
// loaders decide what a damaged length or character means for the game.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/BinaryIO.h"

namespace karvo {

template <std::size_t Capacity>
struct TRawShortString {
  static constexpr std::size_t kCapacity = Capacity;
  static constexpr std::size_t kSize = Capacity + 1;

  uint8_t length = 0;
  std::array<uint8_t, Capacity> chars{};

  TRawShortString() = default;
  explicit TRawShortString(std::string_view text) { Assign(text); }

  // Sets the text (cut to the capacity) and clears the rest of the field.
  void Assign(std::string_view text) {
    chars.fill(0);
    length = static_cast<uint8_t>(text.size() < Capacity ? text.size() : Capacity);
    for (std::size_t i = 0; i < length; ++i) chars[i] = static_cast<uint8_t>(text[i]);
  }
  // The text as the game sees it: a length above the capacity is clamped.
  std::string Text() const {
    std::size_t n = length < Capacity ? length : Capacity;
    return std::string(reinterpret_cast<const char*>(chars.data()), n);
  }
  // The same without a copy.
  std::string_view View() const {
    std::size_t n = length < Capacity ? length : Capacity;
    return std::string_view(reinterpret_cast<const char*>(chars.data()), n);
  }
  bool LengthValid() const { return length <= Capacity; }
  // True when the bytes after the text are all zero (a cleanly written field).
  bool TailClean() const {
    for (std::size_t i = length; i < Capacity; ++i)
      if (chars[i] != 0) return false;
    return true;
  }

  void Read(ByteReader& r) {
    length = r.U8();
    for (auto& c : chars) c = r.U8();
  }
  void Write(ByteWriter& w) const {
    w.U8(length);
    for (auto c : chars) w.U8(c);
  }
  bool operator==(const TRawShortString&) const = default;
};

}  // namespace karvo
