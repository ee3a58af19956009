#include "bridge/net/byte_buffer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::endian kLittle = std::endian::little, kBig = std::endian::big;

template <class T>
std::string Encode(T value, std::endian order) {
  auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
  if (order != std::endian::native) std::reverse(bytes.begin(), bytes.end());
  return {bytes.begin(), bytes.end()};
}

template <class T>
T Decode(std::string_view field, std::endian order) {
  std::array<char, sizeof(T)> bytes;
  field.copy(bytes.data(), bytes.size());
  if (order != std::endian::native) std::reverse(bytes.begin(), bytes.end());
  return std::bit_cast<T>(bytes);
}

/// The bits of a value that fits the field as either a signed or an unsigned number.
template <class Unsigned>
Unsigned Narrow(int64_t value) {
  if (value < std::numeric_limits<std::make_signed_t<Unsigned>>::min() ||
      value > std::numeric_limits<Unsigned>::max()) {
    throw std::out_of_range(fmt::format("{} does not fit in {} bits", value, 8 * sizeof(Unsigned)));
  }
  return static_cast<Unsigned>(value);
}

template <class Count>
std::string Counted(std::string_view bytes) {
  constexpr size_t kLimit = std::numeric_limits<Count>::max();
  if (bytes.size() > kLimit) {
    throw std::length_error(fmt::format("{} bytes are more than the {} that fit", bytes.size(), kLimit));
  }
  return Encode(static_cast<Count>(bytes.size()), kLittle).append(bytes);
}

}  // namespace

void ByteBuffer::WriteByte(uint8_t value) { WriteBytes(Encode(value, kLittle)); }
void ByteBuffer::WriteShort(uint16_t value) { WriteBytes(Encode(value, kLittle)); }
void ByteBuffer::WriteInt(int32_t value) { WriteBytes(Encode(value, kLittle)); }
void ByteBuffer::WriteUInt(uint32_t value) { WriteBytes(Encode(value, kLittle)); }
void ByteBuffer::WriteLong(int64_t value) { WriteBytes(Encode(value, kLittle)); }
void ByteBuffer::WriteShortWithNet(int32_t value) { WriteBytes(Encode(Narrow<uint16_t>(value), kBig)); }
void ByteBuffer::WriteUIntWithNet(int64_t value) { WriteBytes(Encode(Narrow<uint32_t>(value), kBig)); }
void ByteBuffer::WriteFloat(float value) { WriteBytes(Encode(value, kBig)); }
void ByteBuffer::WriteDouble(double value) { WriteBytes(Encode(value, kBig)); }
void ByteBuffer::WriteString(std::string_view text) { WriteBytes(Counted<uint16_t>(text)); }
void ByteBuffer::WriteBytesWithLength(std::string_view bytes) { WriteBytes(Counted<int32_t>(bytes)); }

void ByteBuffer::WriteBytes(std::string_view bytes) {
  Require(Mode::Writing);
  stream_ += bytes;
}

const std::string& ByteBuffer::ToBytes() const {
  Require(Mode::Writing);
  return stream_;
}

uint8_t ByteBuffer::ReadByte() { return Decode<uint8_t>(Take(1), kLittle); }
uint16_t ByteBuffer::ReadShort() { return Decode<uint16_t>(Take(2), kLittle); }
int32_t ByteBuffer::ReadInt() { return Decode<int32_t>(Take(4), kLittle); }
uint32_t ByteBuffer::ReadUInt32() { return Decode<uint32_t>(Take(4), kLittle); }
int64_t ByteBuffer::ReadLong() { return Decode<int64_t>(Take(8), kLittle); }
uint16_t ByteBuffer::ReadShortWithNet() { return Decode<uint16_t>(Take(2), kBig); }
uint32_t ByteBuffer::ReadUInt32WithNet() { return Decode<uint32_t>(Take(4), kBig); }
float ByteBuffer::ReadFloat() { return Decode<float>(Take(4), kBig); }
double ByteBuffer::ReadDouble() { return Decode<double>(Take(8), kBig); }

std::string ByteBuffer::ReadString() {
  const size_t length = Decode<uint16_t>(Peek(2), kLittle);
  return std::string(Take(2 + length).substr(2));
}

std::string ByteBuffer::ReadBytes() { return std::string(Take(stream_.size() - position_)); }

void ByteBuffer::Close() {
  mode_ = Mode::Closed;
  std::string().swap(stream_);
  position_ = 0;
}

void ByteBuffer::Require(Mode mode) const {
  if (mode_ == mode) return;
  if (mode_ == Mode::Closed) throw std::logic_error("The buffer is closed");
  throw std::logic_error(mode_ == Mode::Reading ? "The buffer is for reading" : "The buffer is for writing");
}

std::string_view ByteBuffer::Peek(size_t count) const {
  Require(Mode::Reading);
  const std::string_view rest = std::string_view(stream_).substr(position_);
  if (count > rest.size()) {
    throw std::out_of_range(
        fmt::format("Cannot read {} byte(s): the buffer has {} left", count, rest.size()));
  }
  return rest.substr(0, count);
}

std::string_view ByteBuffer::Take(size_t count) {
  const std::string_view bytes = Peek(count);
  position_ += count;
  return bytes;
}
