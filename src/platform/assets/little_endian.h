#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

inline void AppendUint32(std::string& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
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

 private:
  std::string_view rest_;
};

}  // namespace platform
