/*
 * Keeps a widget's rectangle, its pivot and its membership in a panel. The rectangle is derived
 * from size and pivot on each request, while changes of either go through ShapeChanged, which
 * refits the collider. JoinPanel and LeavePanel keep panel_ and the panel's widget list in step as
 * the widget is enabled, disabled or moved in the tree. Changes that affect batching only mark the
 * panel's draw calls as stale; the panel rebuilds them later.
 */
#include "platform/widgets/widget.h"

#include "platform/core/numbers.h"
#include "platform/physics/collider.h"
#include "platform/scene/fields.h"
#include "platform/widgets/panel.h"

namespace platform {

Vec2 PivotOffset(Pivot pivot) {
  const int place = Clamp(static_cast<int>(pivot), 0, 8);
  // Pivots count in rows of three from the top left. Right is 5: column 2 and row 1 give (2, 1) *
  // 0.5 = (1, 0.5).
  return Vec2(place % 3, 2 - place / 3) * 0.5f;
}

void WidgetShape::Clear() {
  corners.clear();
  material = nullptr;
  texture = nullptr;
}

void WidgetShape::AddRect(const Rect& area, const Rect& uv, const Color& bottom, const Color& top) {
  if (area.width <= 0 || area.height <= 0) return;
  for (const Vec2& at : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    corners.push_back({Vec2(area.x, area.y) + at * Vec2(area.width, area.height),
                       Vec2(uv.x, uv.y) + at * Vec2(uv.width, uv.height), at.y > 0 ? top : bottom});
  }
}

int32_t Widget::Width() const { return RoundToInt(Size().x); }

int32_t Widget::Height() const { return RoundToInt(Size().y); }

Vec2 Widget::Size() const {
  // Each axis without a set size falls back on the natural one by itself.
  if (size_.x > 0 && size_.y > 0) return glm::round(size_);
  const Vec2 natural = NaturalSize();
  return glm::round(Vec2(size_.x > 0 ? size_.x : natural.x, size_.y > 0 ? size_.y : natural.y));
}

void Widget::SetSize(int32_t width, int32_t height) {
  const Vec2 size(std::max(width, 1), std::max(height, 1));
  // Compares with the stored size, so a first call stores even a size equal to the natural one.
  if (size == size_) return;
  size_ = size;
  OnResized();
  ShapeChanged();
}

void Widget::SetPivot(Pivot pivot) {
  Node& node = GetNode();
  // From Center to Right at width 100 this is 50 units to the right, then scaled and rotated into
  // the parent's space. It needs the old pivot, so SetRawPivot comes last.
  const Vec3 shift((PivotOffset(pivot) - PivotOffset(pivot_)) * Size(), 0);
  node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * (shift * node.LocalScale()));
  SetRawPivot(pivot);
}

void Widget::SetRawPivot(Pivot pivot) {
  pivot_ = pivot;
  ShapeChanged();
}

void Widget::SetDepth(int32_t depth) {
  if (std::exchange(depth_, depth) != depth) LookChanged();
}

Rect Widget::LocalRect() const {
  // The node's origin is the pivot: a centred 100 by 40 rectangle starts at (-50, -20).
  const Vec2 size = Size(), corner = -PivotOffset(pivot_) * size;
  return {corner.x, corner.y, size.x, size.y};
}

Rect Widget::DrawnRect() const {
  const Rect rect = LocalRect();
  return {rect.x + rect.width * drawRegion_.x, rect.y + rect.height * drawRegion_.y,
          rect.width * drawRegion_.width, rect.height * drawRegion_.height};
}

void Widget::FitCollider() {
  const Handle<BoxCollider> box = GetNode().Get<BoxCollider>();
  if (!box) return;
  const Bounds bounds = LocalBounds();
  box->SetCenter(bounds.Center());
  box->SetSize(bounds.Size());
}

std::optional<int32_t> Widget::RenderQueue() const {
  if (!panel_ || drawCall_ < 0) return std::nullopt;
  return panel_->QueueOfDrawCall(drawCall_);
}

void Widget::DeclareFields(Fields& fields) {
  Element::DeclareFields(fields);
  fields("size", size_)("pivot", pivot_)("depth", depth_)("color", color_)("alpha", color_.a);
  fields("fitsCollider", fitsCollider);
}

void Widget::OnFieldsChanged() {
  ShapeChanged();
  LookChanged();
}

void Widget::OnCreated() { ShapeChanged(); }

void Widget::OnEnabled() {
  Element::OnEnabled();
  JoinPanel();
}

void Widget::OnDisabled() {
  Element::OnDisabled();
  LeavePanel();
}

void Widget::LookChanged() {
  if (panel_) panel_->drawCallsAreStale_ = true;
}

void Widget::Cover(const Rect& rect) {
  // A side of zero or less keeps the present size.
  SetSize(rect.width > 0 ? RoundToInt(rect.width) : Width(),
          rect.height > 0 ? RoundToInt(rect.height) : Height());
  // The node sits at the pivot, not at the corner, and keeps its z.
  const Vec3 position(Vec2(rect.x, rect.y) + PivotOffset(pivot_) * Vec2(rect.width, rect.height),
                      GetNode().LocalPosition().z);
  if (position != GetNode().LocalPosition()) GetNode().SetLocalPosition(position);
}

void Widget::JoinPanel() {
  // Panels that are leaving are passed over for the next one above.
  Handle<Panel> panel = GetNode().GetInParents<Panel>();
  while (panel && panel->isLeaving_) panel = panel->ParentPanel();
  if (panel == panel_) return;
  // Leaves first, so that the widget is never listed in two panels and the old panel is marked
  // stale too.
  LeavePanel();
  panel_ = panel;
  if (panel_) panel_->widgets_.push_back(this);
  LookChanged();
}

void Widget::LeavePanel() {
  if (panel_) std::erase(panel_->widgets_, this);
  // Must precede the reset of panel_, through which it reaches the panel.
  LookChanged();
  panel_ = nullptr;
  // A stale index would make RenderQueue ask the next panel about a draw call of the old one.
  drawCall_ = -1;
}

void Widget::ShapeChanged() {
  if (fitsCollider) FitCollider();
}

}  // namespace platform
