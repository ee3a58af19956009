#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Cuts the game server's byte stream into frames: a 4-byte big-endian length that counts itself, then
/// the body. It holds only bytes that have arrived, whatever a length announces.
class FrameCutter {
 public:
  void Append(std::string_view bytes);
  /// The next whole frame's body. A length is looked at only when a byte follows it, so an empty frame
  /// waits for one more byte. Throws std::runtime_error for a length below 4.
  std::optional<std::string> Next();

 private:
  std::string memStream_;
  size_t position_ = 0;
};
