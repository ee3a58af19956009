/*
 * Turns one picture of an atlas into textured rectangles or triangles, whole, sliced by its
 * borders or partly filled. BuildShape looks the picture up by name, takes its transparent padding
 * off the drawn rectangle and hands the rest to a Painter, which adds the corners to the shape.
 * Setters that change the atlas, name or grey state call LookChanged, the latter two only on a
 * real change.
 */
#include "platform/widgets/sprite.h"

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/render/material.h"
#include "platform/scene/fields.h"
#include "platform/widgets/atlas.h"

namespace platform {
namespace {

/// Margins are left, bottom, right, top.
Rect Inset(const Rect& rect, Vec4 margins) {
  // Width and height lose the margins of both sides, as the origin has already moved by the left
  // and bottom ones.
  return {rect.x + margins.x, rect.y + margins.y, rect.width - margins.x - margins.z,
          rect.height - margins.y - margins.w};
}

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
  return Vec2(rect.x, rect.y) + fraction * Vec2(rect.width, rect.height);
}

Rect Between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

/// Draws one picture of a texture into a rectangle.
struct Painter {
  WidgetShape& shape;
  const AtlasSprite& sprite;
  Color color;

  /// Of a point given in pixels from the picture's bottom left corner.
  Vec2 Uv(Vec2 pixel) const {
    // Half a pixel inside the edge, so that filtering takes in nothing of the neighbours.
    const Vec2 size(sprite.rect.width, sprite.rect.height), margin(0.5f);
    // The lower limit is applied last, so it wins for a picture less than a pixel wide.
    const Vec2 inside = glm::max(glm::min(pixel, size - margin), margin);
    const Vec2 sheet(shape.texture->Width(), shape.texture->Height());
    // The picture's y counts down from the top of the sheet while texture coordinates count up. In
    // a sheet 256 high, a picture 20 high at y 10 has its bottom at 256 - 10 - 20 = 226.
    return (Vec2(sprite.rect.x, sheet.y - sprite.rect.y - size.y) + inside) / sheet;
  }

  Vec2 UvAt(Vec2 fraction) const { return Uv(fraction * Vec2(sprite.rect.width, sprite.rect.height)); }

  void Part(const Rect& area, Vec2 low, Vec2 high) const {
    // The same fractions cut both the rectangle and the picture, so a partial fill crops the
    // picture and does not squeeze it.
    shape.AddRect(Between(PointIn(area, low), PointIn(area, high)), Between(UvAt(low), UvAt(high)), color);
  }

  void Sliced(const Rect& area, float pixelSize) const {
    const Vec2 size(area.width, area.height), picture(sprite.rect.width, sprite.rect.height);
    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // Borders that have no room shrink together.
    const Vec2 scale = glm::min(Vec2(pixelSize), size / glm::max(low + high, Vec2(1)));
    const Vec2 corner(area.x, area.y);
    const Vec2 at[] = {corner, corner + low * scale, corner + size - high * scale, corner + size};
    // The stretched middle keeps half a pixel clear of the borders, which would smear across it.
    const Vec2 uvLow[] = {Uv({}), Uv(low + 0.5f), Uv(picture - high)};
    const Vec2 uvHigh[] = {Uv(low), Uv(picture - high - 0.5f), Uv(picture)};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        shape.AddRect(Between({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}),
                      Between({uvLow[x].x, uvLow[y].y}, {uvHigh[x].x, uvHigh[y].y}), color);
      }
    }
  }

  /// A fan of up to eight triangles around the centre.
  void Radial(const Rect& area, float amount, bool counterClockwise) const {
    const auto onEdge = [&](float turns) {
      const Vec2 ray(std::sin(turns * 2 * kPi) * (counterClockwise ? -1.f : 1.f), std::cos(turns * 2 * kPi));
      // Dividing by the longer part pushes the ray out to the edge of the unit square: 0 turns
      // gives (0.5, 1) and 0.125 gives the corner (1, 1).
      return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    // Steps of an eighth of a turn end on every corner of the square, which a longer triangle
    // would cut off. An amount of 0.3 gives three triangles, the last from 0.25 to 0.3.
    for (float begin = 0; begin < amount; begin += 0.125f) {
      const Vec2 end = onEdge(std::min(begin + 0.125f, amount));
      // The end point is repeated because the shape takes its corners in fours.
      for (const Vec2& point : {Vec2(0.5f), onEdge(begin), end, end}) {
        shape.corners.push_back({PointIn(area, point), UvAt(point), color});
      }
    }
  }
};

}  // namespace

void Sprite::SetAtlas(std::shared_ptr<Atlas> atlas) {
  atlas_ = std::move(atlas);
  LookChanged();
}

const AtlasSprite* Sprite::GetAtlasSprite() const { return atlas_ ? atlas_->Find(spriteName_) : nullptr; }

void Sprite::SetIsGray(bool gray) {
  if (std::exchange(isGray_, gray) != gray) LookChanged();
}

std::shared_ptr<Material> Sprite::GetMaterial() const {
  if (!atlas_) return nullptr;
  return isGray_ ? atlas_->GraySpriteMaterial() : atlas_->SpriteMaterial();
}

void Sprite::MakePixelPerfectOnlySize() {
  const AtlasSprite* sprite = GetAtlasSprite();
  if (!sprite || !atlas_->Effective().texture || (type == SpriteType::Sliced && sprite->HasBorder())) return;
  const auto even = [](float length) {
    const int32_t whole = RoundToInt(length);
    // An odd length gains one, so 33 becomes 34. The sum is made in 64 bits because the largest
    // 32-bit value is odd and would overflow.
    return SaturateToInt32(int64_t{whole} + (whole & 1));
  };
  SetSize(even(NaturalSize().x), even(NaturalSize().y));
}

void Sprite::MakePixelPerfect() {
  MakePixelPerfectOnlySize();
  GetNode().SetLocalPosition(glm::round(GetNode().LocalPosition()));
}

void Sprite::SetSpriteName(std::string name) {
  // The comparison takes the member by reference and so sees the new name, while the exchange
  // returns the old one.
  if (std::exchange(spriteName_, std::move(name)) != spriteName_) LookChanged();
}

const Asset* Sprite::Look() const {
  // Asked when the panel arranges its widgets, drawn or not, once the frame's changes are made.
  if (atlas_ && !spriteName_.empty() && !GetAtlasSprite()) {
    Log::WarningOnce("The atlas \"" + atlas_->Name() + "\" has no sprite \"" + spriteName_ + "\"");
  }
  return GetMaterial().get();
}

void Sprite::BuildShape(WidgetShape& shape) const {
  if (!atlas_ || spriteName_.empty()) return;
  const AtlasSprite* sprite = GetAtlasSprite();
  if (!sprite) return;
  const Atlas& atlas = atlas_->Effective();
  if (!atlas.texture) return;
  shape.material = GetMaterial();
  shape.texture = atlas.texture;

  const Painter painter{shape, *sprite, OpaqueColor()};
  const Rect rect = DrawnRect();
  if (type == SpriteType::Sliced) {
    // Sliced padding keeps its size like the borders do, whereas the other types stretch it with
    // the picture.
    return painter.Sliced(Inset(rect, sprite->padding * atlas.pixelSize), atlas.pixelSize);
  }
  const Vec2 stretch = Vec2(rect.width, rect.height) / glm::max(sprite->PaddedSize(), Vec2(1));
  // Padding of 10 in a picture 100 wide with its padding, drawn 200 wide, takes 20 off that side.
  const Rect area = Inset(rect, sprite->padding * Vec4(stretch, stretch));
  if (type != SpriteType::Filled) return painter.Part(area, {0, 0}, {1, 1});

  // Clamped again because DeclareFields exposes the member directly, past the clamp in
  // SetFillAmount.
  const float amount = Clamp01(fillAmount_);
  if (fillDirection == FillDirection::Radial) return painter.Radial(area, amount, invertFill);
  const int axis = fillDirection == FillDirection::Vertical ? 1 : 0;
  // An amount of 0.25 shows 0 to 0.25 of the axis, or 0.75 to 1 when inverted.
  Vec2 low(0), high(1);
  (invertFill ? low : high)[axis] = invertFill ? 1 - amount : amount;
  painter.Part(area, low, high);
}

void Sprite::DeclareFields(Fields& fields) {
  Widget::DeclareFields(fields);
  fields("atlas", atlas_)("sprite", spriteName_)("mode", type)("gray", isGray_);
  fields("fillAmount", fillAmount_)("fillDirection", fillDirection)("invertFill", invertFill);
}

Vec2 Sprite::NaturalSize() const {
  const AtlasSprite* sprite = GetAtlasSprite();
  return sprite ? sprite->PaddedSize() * atlas_->Effective().pixelSize : Widget::NaturalSize();
}

}  // namespace platform
