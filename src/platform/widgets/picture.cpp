#include "platform/widgets/picture.h"

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"

namespace platform {

void Picture::SetMainTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  LookChanged();
}

const Asset* Picture::Look() const { return texture_.get(); }

void Picture::BuildShape(WidgetShape& shape) const {
  if (!texture_) return;
  shape.material = material;
  shape.texture = texture_;
  shape.AddRect(DrawnRect(), uvRect, OpaqueColor());
}

void Picture::DeclareFields(Fields& fields) {
  Widget::DeclareFields(fields);
  fields("texture", texture_)("material", material)("uvRect", uvRect);
}

Vec2 Picture::NaturalSize() const {
  return texture_ ? Vec2(texture_->Width(), texture_->Height()) : Widget::NaturalSize();
}

}  // namespace platform
