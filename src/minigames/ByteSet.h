#pragma once
// A set of byte values (vase ids, accessory ids, set numbers, slot numbers), the way the
// bouquet code counts and draws from them. Fixed size, no allocation.
#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace karvo {

class TByteSet {
 public:
  TByteSet() = default;
  TByteSet(std::initializer_list<int> values) {
    for (int v : values) Add(v);
  }

  // Values outside 0..255 are never members; adding or removing one does nothing.
  bool Has(int value) const { return value >= 0 && value < 256 && bits_.test(static_cast<size_t>(value)); }
  void Add(int value) {
    if (value >= 0 && value < 256) bits_.set(static_cast<size_t>(value));
  }
  void Remove(int value) {
    if (value >= 0 && value < 256) bits_.reset(static_cast<size_t>(value));
  }
  void Clear() { bits_.reset(); }
  int Count() const { return static_cast<int>(bits_.count()); }
  bool Empty() const { return bits_.none(); }
  // The smallest member; -1 when empty.
  int Lowest() const {
    for (int v = 0; v < 256; ++v)
      if (Has(v)) return v;
    return -1;
  }
  // The index-th member in ascending order (0-based); -1 when there are not that many.
  int Nth(int index) const {
    if (index < 0) return -1;
    for (int v = 0; v < 256; ++v)
      if (Has(v) && index-- == 0) return v;
    return -1;
  }
  // A uniformly chosen member (one draw of the game's generator); -1 when empty.
  int RandomMember() const;

  TByteSet& operator|=(const TByteSet& other) {
    bits_ |= other.bits_;
    return *this;
  }
  bool operator==(const TByteSet&) const = default;

 private:
  std::bitset<256> bits_;
};

}  // namespace karvo
