#pragma once

#include <memory>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/core/enum_names.h"
#include "platform/render/image.h"

namespace platform {

class Json;
class Linker;

NAMED_ENUM(TextureWrap, Repeat, Clamp);

/// An image to draw with. Texture coordinates run from (0, 0) at its bottom left to (1, 1).
class Texture : public Asset {
 public:
  explicit Texture(Image image, TextureWrap wrap = TextureWrap::Repeat)
      : wrap(wrap), image_(std::move(image)) {}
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

  TextureWrap wrap;

 private:
  Image image_;
  uint32_t version_ = 0;
};

/// Authored as a built-in name or a content path.
void ReadField(std::shared_ptr<Texture>& field, const Json& json, Linker& linker);

}  // namespace platform
