#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

inline void AppendUint32(std::string& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
}

inline void AppendUint16(std::string& bytes, uint16_t value) {
  bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
}

/// The length in groups of 7 bits, lowest first and with the high bit set on all but the last; then the text.
inline void AppendText(std::string& bytes, std::string_view text) {
  size_t length = text.size();
  for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
  bytes += static_cast<char>(length);
  bytes += text;
}

/// Reads a binary file from front to back. Taking more than is left throws std::out_of_range.
class ByteCursor {
 public:
  explicit ByteCursor(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  std::string_view Take(size_t count) {
    if (count > rest_.size()) throw std::out_of_range("a length or a count reaches past the end of the file");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }
  uint8_t TakeByte() { return static_cast<uint8_t>(Take(1).front()); }
  uint32_t TakeUint32() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{TakeByte()} << shift;
    return value;
  }
  uint16_t TakeUint16() {
    const uint8_t low = TakeByte();
    return static_cast<uint16_t>(TakeByte() << 8 | low);
  }
  /// As AppendText writes it.
  std::string_view TakeText() {
    size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t group = TakeByte();
      length |= size_t{group & 0x7Fu} << shift;
      if (group < 0x80) return Take(length);
    }
    throw std::out_of_range("the length of a text has too many bytes");
  }

 private:
  std::string_view rest_;
};

}  // namespace platform
