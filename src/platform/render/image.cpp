#include "platform/render/image.h"

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/core/numbers.h"

namespace platform {
namespace {

constexpr int kChannels = sizeof(Pixel);

uint8_t ToByte(float channel) { return static_cast<uint8_t>(ToInt32(Clamp01(channel) * 255 + 0.5f)); }

/// Whether every chunk of a PNG file up to its end chunk lies inside the file. The decoder makes room for
/// a chunk as long as its header says before it reads it, so a damaged length would cost up to 4 GiB.
bool ChunksFit(std::string_view png) {
  constexpr size_t kSignature = 8, kFraming = 12;  // The length, the type and the checksum.
  for (size_t at = kSignature; at < png.size();) {
    if (png.size() - at < kFraming) return false;
    uint32_t length = 0;
    for (size_t i = 0; i < 4; ++i) length = length << 8 | static_cast<uint8_t>(png[at + i]);
    if (length > png.size() - at - kFraming) return false;
    if (png.substr(at + 4, 4) == "IEND") return true;
    at += kFraming + length;
  }
  return false;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    throw std::invalid_argument(
        fmt::format("an image cannot be {} x {}: each side is 1 to {}", width, height, kMaxSide));
  }
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

Image Image::Decode(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) {
    throw std::runtime_error("not a PNG or JPEG picture");
  }
  const auto damaged = [] { return std::runtime_error("the picture is damaged"); };
  if (bytes.starts_with("\x89PNG") && !ChunksFit(bytes)) throw damaged();
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = SaturateToInt32(static_cast<int64_t>(bytes.size()));
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) throw damaged();

  // Made first, so that an absurd size is refused before anything is unpacked.
  Image image(width, height);
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, length, &width, &height, &channels, kChannels), stbi_image_free);
  if (!pixels || width != image.width_ || height != image.height_) throw damaged();
  std::memcpy(static_cast<void*>(image.pixels_.data()), pixels.get(), image.pixels_.size() * kChannels);
  return image;
}

std::string Image::EncodePng() const {
  std::string file;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &file, width_, height_, kChannels, pixels_.data(), 0)) {
    throw std::runtime_error("the picture could not be encoded");
  }
  return file;
}

size_t Image::Offset(int x, int row) const {
  if (x < 0 || row < 0 || x >= width_ || row >= height_) {
    throw std::out_of_range(fmt::format("no pixel ({}, {}) in a {} x {} image", x, row, width_, height_));
  }
  return static_cast<size_t>(row) * width_ + x;
}

}  // namespace platform
