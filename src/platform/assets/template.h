#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/fields.h"

namespace platform {

/// A node tree that takes no steps and is there to be cloned. Its file is one node (see TreeBuilder).
class Template final : public Asset {
 public:
  static constexpr const char* kExtension = ".template";

  /// Throws JsonError with the place and the reason.
  static std::shared_ptr<Template> Build(const Json& node, Linker& linker);
  Template();
  ~Template() override;

  /// The top node. The handle does not keep the template loaded; a share in the template does.
  Handle<Node> Root() const { return root_; }
  /// Also names the top node, so that clones are named after the file.
  void SetName(std::string name) override;
  /// Destroys the tree too. Clones stay.
  void DestroyNow() override;

 private:
  std::unique_ptr<Scene> inside_;
  Handle<Node> root_;
};

/// What game code and scripts work with: the top node of a template, and any other asset itself.
Handle<Object> ObjectOf(const std::shared_ptr<Asset>& asset);

/// A Linker whose templates are among its assets.
class AssetLinker : public Linker {
 public:
  Handle<Node> FindTemplate(const std::string& path) override;
};

}  // namespace platform
