#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/fields.h"

namespace platform {

/// How the files of one extension become assets. Texts, templates and scenes are always known.
struct AssetKind {
  /// Throws with the place and the reason for a malformed file.
  using Reader = std::shared_ptr<Asset> (*)(std::string_view bytes, Linker& linker);

  /// For the life of the process; registering twice is harmless. `extension` is lower case, with its dot.
  static void Register(std::string extension, Reader read);
  /// Null for an unknown extension.
  static Reader Find(std::string_view extension);
};

/// An asset that is made from a file's bytes. Decode throws for a malformed file.
template <class T>
concept DecodedAsset = requires(std::string_view bytes) {
  { T::Decode(bytes) } -> std::convertible_to<std::shared_ptr<Asset>>;
};

/// An asset with a `static std::shared_ptr<T> Decode(std::string_view bytes)` is read by it; any other is
/// a JSON record of its declared fields. An area lists its kinds beside its components:
///
///     RegisterAssetKind<Material>(".material");
template <std::derived_from<Asset> T>
void RegisterAssetKind(std::string extension) {
  AssetKind::Register(std::move(extension), [](std::string_view bytes, Linker& linker) {
    std::shared_ptr<T> asset;
    if constexpr (DecodedAsset<T>) {
      asset = T::Decode(bytes);
    } else {
      asset = std::make_shared<T>();
      ReadField(*asset, Json::Parse(bytes), linker);
    }
    return std::shared_ptr<Asset>(std::move(asset));
  });
}

}  // namespace platform
