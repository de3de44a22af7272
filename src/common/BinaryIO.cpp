/*
 * Converts numbers and short text to and from bytes, least significant byte first, and loads files
 * into byte vectors. Reads are checked against one moving position, and the wider types are
 * assembled from narrower ones, with a floating-point value carried as the bit pattern of an
 * integer of its size. File loading measures the size first, then reads at most that many bytes.
 */
#include "common/BinaryIO.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace karvo {

void NeedBytes(std::span<const uint8_t> bytes, std::size_t size, std::string_view what) {
  if (bytes.size() < size)
    throw BinaryFormatError(std::string(what) + " holds " + std::to_string(bytes.size()) + " bytes, needs " +
                            std::to_string(size));
}

void ByteReader::Need(std::size_t count) const {
  // Comparing with what is left, rather than adding count to pos_, cannot wrap for a huge count;
  // pos_ never passes the end, so the subtraction cannot wrap either.
  if (count > bytes_.size() - pos_) throw BinaryFormatError("record file is shorter than its layout");
}

uint8_t ByteReader::U8() {
  Need(1);
  return bytes_[pos_++];
}

uint16_t ByteReader::U16() {
  Need(2);
  uint16_t v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

uint32_t ByteReader::U32() {
  Need(4);
  // Starts at the highest byte, so the first one ends up lowest: 78 56 34 12 gives 0x12345678.
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_[pos_ + static_cast<std::size_t>(i)];
  pos_ += 4;
  return v;
}

uint64_t ByteReader::U64() {
  // Separate statements fix the order, low half first. With 4 to 7 bytes left, the low half is
  // consumed before the second read throws.
  uint64_t lo = U32();
  uint64_t hi = U32();
  return lo | (hi << 32);
}

double ByteReader::F64() { return std::bit_cast<double>(U64()); }
float ByteReader::F32() { return std::bit_cast<float>(U32()); }

std::string ByteReader::ShortString(std::size_t capacity) {
  Need(1 + capacity);
  std::size_t len = std::min<std::size_t>(bytes_[pos_], capacity);
  std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_ + 1), len);
  // Moves over the whole field whatever the length: with capacity 10 and length 3, three
  // characters return and the position advances 11.
  pos_ += 1 + capacity;
  return s;
}

void ByteReader::Skip(std::size_t count) {
  Need(count);
  pos_ += count;
}

void ByteWriter::U16(uint16_t v) {
  U8(static_cast<uint8_t>(v));
  U8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::U64(uint64_t v) {
  U32(static_cast<uint32_t>(v));
  U32(static_cast<uint32_t>(v >> 32));
}

void ByteWriter::F64(double v) { U64(std::bit_cast<uint64_t>(v)); }
void ByteWriter::F32(float v) { U32(std::bit_cast<uint32_t>(v)); }

void ByteWriter::ShortString(std::string_view text, std::size_t capacity) {
  // The length byte holds 255 at most; the padding below then keeps the field at 1 + capacity
  // bytes.
  std::size_t len = std::min({text.size(), capacity, std::size_t{255}});
  U8(static_cast<uint8_t>(len));
  out_.insert(out_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(len));
  Zeros(capacity - len);
}

namespace {

// Opens the file and tells its size; the stream is left at the start.
std::ifstream OpenForReading(const std::string& path, std::size_t& size) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot open " + path);
  const std::streamoff end = in.tellg();
  if (end < 0) throw std::runtime_error("cannot read " + path);
  size = static_cast<std::size_t>(end);
  in.seekg(0);
  if (!in) throw std::runtime_error("cannot read " + path);
  return in;
}

// Up to `count` bytes from where the stream stands; fewer when the file ends first (it may have
// shrunk since its size was asked).
std::vector<uint8_t> ReadUpTo(std::ifstream& in, std::size_t count, const std::string& path) {
  std::vector<uint8_t> data(count);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(count));
  // A short read sets the end and fail flags but not bad, so it passes here and gcount trims the
  // buffer.
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  data.resize(static_cast<std::size_t>(in.gcount()));
  return data;
}

}  // namespace

std::vector<uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  std::size_t size = 0;
  std::ifstream in = OpenForReading(path, size);
  if (size > maxBytes)
    throw FileTooLargeError(path + " is larger than " + std::to_string(maxBytes) + " bytes");
  return ReadUpTo(in, size, path);
}

std::vector<uint8_t> ReadFileHead(const std::string& path, std::size_t maxBytes) {
  std::size_t size = 0;
  std::ifstream in = OpenForReading(path, size);
  return ReadUpTo(in, std::min(size, maxBytes), path);
}

}  // namespace karvo
