#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/widgets/element.h"

namespace platform {

class Asset;
class Material;
class Panel;
class Texture;

NAMED_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Where a pivot lies in a rectangle: (0, 0) at the bottom left, (1, 1) at the top right.
Vec2 PivotOffset(Pivot pivot);

/// What a widget shows: quadrilaterals in its node's space, back to front.
struct WidgetShape {
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  /// Four for each quadrilateral, clockwise.
  std::vector<Corner> corners;
  /// Either may be null.
  std::shared_ptr<Material> material;
  std::shared_ptr<Texture> texture;

  /// Keeps the memory.
  void Clear();
  /// Nothing for an empty area.
  void AddRect(const Rect& area, const Rect& uv, const Color& bottom, const Color& top);
  void AddRect(const Rect& area, const Rect& uv, const Color& color) { AddRect(area, uv, color, color); }
};

/// A rectangle of whole units that belongs to the nearest panel on or above its node. A plain widget
/// draws nothing: it takes room, fades what is below it, and sizes the node's box collider.
class Widget : public Element {
 public:
  /// Whether the box collider on the node follows the rectangle.
  bool fitsCollider = true;

  int32_t Width() const;
  int32_t Height() const;
  /// Until one is set, the natural size of what the widget shows.
  Vec2 Size() const;
  /// At least 1.
  void SetWidth(int32_t width) { SetSize(width, Height()); }
  void SetHeight(int32_t height) { SetSize(Width(), height); }
  void SetSize(int32_t width, int32_t height);

  Pivot GetPivot() const { return pivot_; }
  /// Moves the node so that the rectangle stays where it is.
  void SetPivot(Pivot pivot);
  /// Leaves the node where it is.
  void SetRawPivot(Pivot pivot);

  /// The order within the panel; higher is in front, and of equals the one made later.
  int32_t Depth() const { return depth_; }
  void SetDepth(int32_t depth);

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  /// Multiplied into the colour when drawing, and not passed on to clones. Buttons use it.
  void SetTint(const Color& tint) { tint_ = tint; }
  float Alpha() const override { return color_.a; }
  void SetAlpha(float alpha) override { color_.a = Clamp01(alpha); }

  /// The part of the rectangle that is drawn, in fractions of it. Sliders use it.
  void SetDrawRegion(const Rect& region) { drawRegion_ = region; }
  Rect DrawnRect() const;
  Rect LocalRect() const override;

  /// Gives the node's box collider, when it has one, the rectangle's place and size.
  void FitCollider();

  /// Empty while the widget is not live.
  Handle<Panel> GetPanel() const { return panel_; }
  /// The render queue of the widget's draw call as of the last layout; none when it has no draw call.
  std::optional<int32_t> RenderQueue() const;

  /// The material, texture or font that the widget is drawn with; null when it has none.
  virtual const Asset* Look() const { return nullptr; }
  /// Fills an empty shape, in the widget's colour but without any widget's alpha. Only when drawing.
  virtual void BuildShape(WidgetShape&) const {}

  void DeclareFields(Fields& fields) override;
  void OnFieldsChanged() override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override { JoinPanel(); }

 protected:
  virtual Vec2 NaturalSize() const { return {100, 100}; }
  virtual void OnResized() {}
  /// Call when the answer of Look may have changed.
  void LookChanged();
  Color OpaqueColor() const { return Color{color_.r, color_.g, color_.b, 1} * tint_; }
  void Cover(const Rect& rect) override;

 private:
  friend class Panel;

  void JoinPanel();
  void LeavePanel();
  void ShapeChanged();

  Vec2 size_;
  Pivot pivot_ = Pivot::Center;
  int32_t depth_ = 0;
  Color color_, tint_;
  Rect drawRegion_{0, 0, 1, 1};
  Handle<Panel> panel_;
  int drawCall_ = -1;
};

}  // namespace platform
