#pragma once

#include "platform/widgets/widget.h"

namespace platform {

/// The texture widget: shows a texture of its own, outside any atlas.
class Picture : public Widget {
 public:
  /// The part that is shown, in fractions from the texture's bottom left corner.
  Rect uvRect{0, 0, 1, 1};
  /// Draws the texture in place of the standard material.
  std::shared_ptr<Material> material;

  const std::shared_ptr<Texture>& MainTexture() const { return texture_; }
  void SetMainTexture(std::shared_ptr<Texture> texture);

  const Asset* Look() const override;
  void BuildShape(WidgetShape& shape) const override;
  void DeclareFields(Fields& fields) override;

 protected:
  Vec2 NaturalSize() const override;

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace platform
