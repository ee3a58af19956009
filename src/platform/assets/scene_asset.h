#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/fields.h"

namespace platform {

/// A scene file: `{"nodes": [...]}`, with nodes as TreeBuilder reads them. Its references are followed
/// each time it is built.
class SceneAsset final : public Asset {
 public:
  static constexpr const char* kExtension = ".scene";

  explicit SceneAsset(Json::List nodes) : nodes_(std::move(nodes)) {}
  static std::shared_ptr<SceneAsset> Decode(std::string_view bytes);

  /// Throws JsonError with the place and the reason, and then leaves nothing behind.
  void BuildInto(Scene& scene, Linker& linker) const;

 private:
  Json::List nodes_;
};

}  // namespace platform
