/*
 * Works out where a rectangle lies and how opaque it is, and fits it to the rectangle it is
 * anchored to. Subclasses supply the rectangle, the alpha and the way to cover an area, and the
 * rest is derived from these. The layout's list holds an element only while it is live and has an
 * anchor, so setting an anchor, enabling and disabling must all keep that list in step.
 */
#include "platform/widgets/element.h"

#include "platform/scene/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_layout.h"
#include "platform/widgets/widget_tools.h"

namespace platform {

void Anchor::DeclareFields(Fields& fields) {
  fields("target", target)("min", min)("max", max)("offsets", offsets);
}

float Element::FinalAlpha() const {
  float alpha = 1;
  // The walk starts at the element's own node, and a node with both a widget and a panel counts
  // twice. A widget of 0.8 below a panel of 0.5 gives 0.4.
  for (const Node* node = &GetNode(); node; node = node->Parent().Get()) {
    if (const Handle<Widget> widget = node->Get<Widget>()) alpha *= widget->Alpha();
    if (const Handle<Panel> panel = node->Get<Panel>()) alpha *= panel->Alpha();
  }
  return alpha;
}

Corners Element::WorldCorners() const {
  const Rect rect = LocalRect();
  const auto at = [&](float x, float y) {
    return GetNode().TransformPoint({rect.x + x * rect.width, rect.y + y * rect.height, 0});
  };
  return {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
}

Bounds Element::BoundsIn(const Node& space) const {
  return LocalBounds().Transformed(WidgetTools::SpaceChange(GetNode(), space));
}

Bounds Element::LocalBounds() const {
  const Rect rect = LocalRect();
  return {{rect.x, rect.y, 0}, {rect.x + rect.width, rect.y + rect.height, 0}};
}

void Element::SetAnchor(std::optional<Anchor> anchor) {
  anchor_ = anchor;
  if (!IsLive()) return;
  // Removing first keeps a replaced anchor from being listed twice, and also serves when the
  // anchor is cleared. An element that is not live is added by OnEnabled.
  WidgetLayout::Get().anchored.Remove(*this);
  if (anchor_) WidgetLayout::Get().anchored.Add(*this);
}

void Element::SetAnchor(Handle<Node> target, int32_t left, int32_t bottom, int32_t right, int32_t top) {
  // No target means no anchor, so a null handle here unties the element instead of choosing the
  // parent.
  SetAnchor(target ? std::optional(Anchor{.target = target, .offsets = Vec4(left, bottom, right, top)})
                   : std::nullopt);
  UpdateAnchors();
}

void Element::UpdateAnchors() {
  const Handle<Node> parent = GetNode().Parent();
  if (!anchor_ || !parent || isFollowingAnchor_) return;
  // A target that was given and has gone leaves the rectangle where it is.
  const Handle<Node> target = anchor_->target == Handle<Node>() ? parent : anchor_->target;
  if (!target) return;

  Bounds area;
  if (const Handle<Element> element = target->Get<Element>()) {
    // The flag ends a ring of anchors.
    isFollowingAnchor_ = true;
    // The target follows its own anchor first, so a chain of anchors settles in one call, whatever
    // the order of the list.
    element->UpdateAnchors();
    isFollowingAnchor_ = false;
    area = element->BoundsIn(*parent);
  } else {
    area = area.Transformed(WidgetTools::SpaceChange(*target, *parent));
  }
  const Vec4 offsets = anchor_->offsets;
  // For a target from 100 to 300, fractions 0 and 1 with offsets 10 and -10 give the edges 110 and
  // 290. Fractions of 0.5 for both, without offsets, put both edges at 200.
  const Vec2 low = Vec2(area.min) + Vec2(area.Size()) * anchor_->min + Vec2(offsets.x, offsets.y);
  const Vec2 high = Vec2(area.min) + Vec2(area.Size()) * anchor_->max + Vec2(offsets.z, offsets.w);
  // Edges that meet, nearly meet or cross give 0, which tells Cover to keep the size along that
  // axis.
  const auto extent = [](float size) { return size < 0.5f ? 0 : size; };
  Cover({low.x, low.y, extent(high.x - low.x), extent(high.y - low.y)});
}

void Element::DeclareFields(Fields& fields) { fields("anchor", anchor_); }

void Element::OnEnabled() {
  if (anchor_) WidgetLayout::Get().anchored.Add(*this);
}

void Element::OnDisabled() {
  if (anchor_) WidgetLayout::Get().anchored.Remove(*this);
}

}  // namespace platform
