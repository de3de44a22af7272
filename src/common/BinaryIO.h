#pragma once
// Little-endian readers and writers for the game's fixed-size record files. Every field
// is encoded explicitly; no struct is ever copied to or from bytes as a whole.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace karvo {

struct BinaryFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads fields in order from a byte span. Reading past the end throws BinaryFormatError.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t U8();
  int8_t I8() { return static_cast<int8_t>(U8()); }
  bool Bool() { return U8() != 0; }
  uint16_t U16();
  int16_t I16() { return static_cast<int16_t>(U16()); }
  uint32_t U32();
  int32_t I32() { return static_cast<int32_t>(U32()); }
  uint64_t U64();
  double F64();
  float F32();
  // A short string: a length byte followed by a field of `capacity` characters. A length
  // above the capacity is clamped to it, so a damaged file never reads outside the field.
  std::string ShortString(std::size_t capacity);
  void Skip(std::size_t count);

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  void Need(std::size_t count) const;
  std::span<const uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Appends fields to a growing byte buffer.
class ByteWriter {
 public:
  void U8(uint8_t v) { out_.push_back(v); }
  void I8(int8_t v) { U8(static_cast<uint8_t>(v)); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void U16(uint16_t v);
  void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
  void U32(uint32_t v);
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void U64(uint64_t v);
  void F64(double v);
  void F32(float v);
  // Writes the length byte and the characters, padding the field with zeros. A text
  // longer than the capacity is cut to it.
  void ShortString(std::string_view text, std::size_t capacity);
  void Zeros(std::size_t count) { out_.insert(out_.end(), count, 0); }

  const std::vector<uint8_t>& Bytes() const { return out_; }
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
};

// Throws BinaryFormatError ("<what> holds N bytes, needs M") when `bytes` are fewer than `size`.
void NeedBytes(std::span<const uint8_t> bytes, std::size_t size, std::string_view what);

// A record of a fixed-size file, TRec::kSize bytes read field by field by its Read(ByteReader&)
// from the start of `bytes` (what follows is not looked at); fewer bytes throw as NeedBytes.
template <class TRec>
TRec ReadRecord(std::span<const uint8_t> bytes, std::string_view what) {
  NeedBytes(bytes, TRec::kSize, what);
  ByteReader r(bytes.first(TRec::kSize));
  TRec rec;
  rec.Read(r);
  return rec;
}
// The bytes of a record, written field by field by its Write(ByteWriter&).
template <class TRec>
std::vector<uint8_t> WriteRecord(const TRec& rec) {
  ByteWriter w;
  rec.Write(w);
  return w.Take();
}

// Every element of a fixed array, in order: bytes, one-byte Booleans or 32-bit integers.
template <std::size_t N>
void ReadArray(ByteReader& r, std::array<uint8_t, N>& values) {
  for (auto& v : values) v = r.U8();
}
template <std::size_t N>
void ReadArray(ByteReader& r, std::array<bool, N>& values) {
  for (auto& v : values) v = r.Bool();
}
template <std::size_t N>
void ReadArray(ByteReader& r, std::array<int32_t, N>& values) {
  for (auto& v : values) v = r.I32();
}
template <std::size_t N>
void WriteArray(ByteWriter& w, const std::array<uint8_t, N>& values) {
  for (uint8_t v : values) w.U8(v);
}
template <std::size_t N>
void WriteArray(ByteWriter& w, const std::array<bool, N>& values) {
  for (bool v : values) w.Bool(v);
}
template <std::size_t N>
void WriteArray(ByteWriter& w, const std::array<int32_t, N>& values) {
  for (int32_t v : values) w.I32(v);
}

// A file larger than its reader allows; nothing of it was read.
struct FileTooLargeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads a whole file; throws std::runtime_error when it cannot be opened or read, and
// FileTooLargeError, before reading anything, when it holds more than `maxBytes`.
std::vector<uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);

// Reads the first `maxBytes` of a file (all of it when shorter): a record file's layout says how
// many bytes it uses, and whatever follows is never read, however large. Throws
// std::runtime_error when the file cannot be opened or read.
std::vector<uint8_t> ReadFileHead(const std::string& path, std::size_t maxBytes);

}  // namespace karvo
