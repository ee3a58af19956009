#include "bridge/net/frame_cutter.h"

#include <stdexcept>

#include "bridge/net/byte_buffer.h"

namespace {

constexpr size_t kLengthField = 4;

}  // namespace

void FrameCutter::Append(std::string_view bytes) {
  memStream_.erase(0, position_).append(bytes);
  position_ = 0;
}

std::optional<std::string> FrameCutter::Next() {
  const std::string_view rest = std::string_view(memStream_).substr(position_);
  if (rest.size() <= kLengthField) return std::nullopt;

  const size_t length = ByteBuffer(std::string(rest.substr(0, kLengthField))).ReadUInt32WithNet();
  if (length < kLengthField) throw std::runtime_error("A frame has the length " + std::to_string(length));
  if (rest.size() < length) return std::nullopt;

  position_ += length;
  return std::string(rest.substr(kLengthField, length - kLengthField));
}
