#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

/// A colour of one byte a channel.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(const Color& color);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top as picture files have them.
class Image {
 public:
  static constexpr int kMaxSide = 8192;

  /// Throws std::invalid_argument for a side outside 1..kMaxSide.
  Image(int width, int height, Pixel fill = {});
  /// Reads a PNG or JPEG file's bytes. Throws std::runtime_error with the reason.
  static Image Decode(std::string_view bytes);
  std::string EncodePng() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Throws std::out_of_range outside the image.
  Pixel& At(int x, int row) { return pixels_[Offset(x, row)]; }
  const Pixel& At(int x, int row) const { return pixels_[Offset(x, row)]; }

 private:
  size_t Offset(int x, int row) const;

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace platform
