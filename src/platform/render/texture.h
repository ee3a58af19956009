#pragma once

#include <memory>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/render/image.h"

namespace platform {

class Json;
class Linker;

/// An image to draw with. Texture coordinates run from (0, 0) at its bottom left to (1, 1), and it
/// repeats for those beyond.
class Texture : public Asset {
 public:
  explicit Texture(Image image) : image_(std::move(image)) {}
  /// From a picture file's bytes. Throws like Image::Decode.
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
  /// The white shapes "white", "soft", "disc", "ring" and "spark", and the grey "checker"; null for
  /// any other name.
  static std::shared_ptr<Texture> BuiltIn(std::string_view name);

  int Width() const { return image_.Width(); }
  int Height() const { return image_.Height(); }
  const Image& Pixels() const { return image_; }
  /// The pixels, to be changed before the next frame is drawn.
  Image& EditPixels() {
    ++version_;
    return image_;
  }
  /// Grows with every edit.
  uint32_t Version() const { return version_; }

 private:
  Image image_;
  uint32_t version_ = 0;
};

/// Authored as a built-in name or a content path.
void ReadField(std::shared_ptr<Texture>& field, const Json& json, Linker& linker);

}  // namespace platform
