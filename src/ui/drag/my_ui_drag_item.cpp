/*
 * Carries an item from press to drop and swaps it with the occupant of the slot it lands near. The
 * press fixes the place to return to, drags shift the local position, and the release either
 * trades names and places or glides back. Node names are the only record of who occupies which
 * slot, so they must stay unique among the items.
 */
#include "ui/drag/my_ui_drag_item.h"

#include "platform/core/numbers.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/root.h"
#include "platform/widgets/tweens/widget_tween.h"

using namespace platform;

namespace {

constexpr float kGlideSeconds = 0.2f;
/// An item takes a slot from less than this far.
constexpr Vec2 kReach{40, 50};

void SetPanelDepth(const Node& node, int32_t depth) {
  if (const Handle<Panel> panel = node.Get<Panel>()) panel->SetDepth(depth);
}

}  // namespace

void MyUIDragItem::OnPress(bool pressed) {
  // A release counts as a drop even when no drag came between, so a plain tap ends in a glide
  // home.
  pressed ? OnDragDropStart() : OnDragDropRelease(EventCamera::HoveredNode());
}

void MyUIDragItem::OnDragStart() {
  // Siblings are lowered first, since one that is still gliding from an earlier drop keeps its
  // raised depth until it arrives.
  for (const Handle<Node>& item : GetNode().Parent()->Children()) SetPanelDepth(*item, restingDepth_);
  SetPanelDepth(GetNode(), SaturateToInt32(int64_t{restingDepth_} + 1));
}

void MyUIDragItem::OnDrag(Vec2 delta) {
  OnDragDropMove(Vec3(delta * Root::PixelSizeAdjustmentAt(GetNode()), 0));
}

void MyUIDragItem::OnStarted() {
  if (const Handle<Panel> panel = GetNode().Get<Panel>()) restingDepth_ = panel->Depth();
  slots_ = GetNode().Find("../../bg_Grid");
}

void MyUIDragItem::OnDragDropStart() {
  Node& node = GetNode();
  home_ = node.LocalPosition();
  // Caught in mid-glide, the item belongs where it was going.
  if (const Handle<PositionTween> glide = node.Get<PositionTween>(); glide && glide->IsEnabled()) {
    home_ = glide->to;
    // A running glide would go on setting the position against the finger.
    glide->SetEnabled(false);
  }
  node.SetLocalPosition(Vec3(Vec2(node.LocalPosition()), 0));
}

void MyUIDragItem::OnDragDropMove(Vec3 delta) {
  GetNode().SetLocalPosition(GetNode().LocalPosition() + delta);
}

void MyUIDragItem::changePlace() {
  const Handle<Node> slot = NearbySlot();
  if (!slot) return GlideTo(home_);

  const std::string newName = slot->Name(), oldName = Name();
  // The partner must be looked up before this item takes the new name, or the search could find
  // the item itself.
  if (const Handle<Node> partner = GetNode().Parent()->Find(newName)) {
    partner->SetName(oldName);
    PositionTween::Begin(*partner, kGlideSeconds, home_).from = slot->LocalPosition();
  }
  GetNode().SetName(newName);
  GlideTo(slot->LocalPosition());
  // The local copy keeps the handler alive if it replaces the member while it runs. A move to an
  // empty slot is reported too.
  if (const DragFinishDelegate report = dragFinishDelegate) report(newName, oldName);
}

Handle<Node> MyUIDragItem::NearbySlot() const {
  if (!slots_) return {};
  for (const Handle<Node>& slot : slots_->Children()) {
    const Vec2 distance = glm::abs(slot->LocalPosition() - GetNode().LocalPosition());
    // The first slot within reach wins, not the nearest. Offsets of 39 and 49 are within reach; 40
    // across is not.
    if (slot->Name() != Name() && distance.x < kReach.x && distance.y < kReach.y) return slot;
  }
  return {};
}

void MyUIDragItem::GlideTo(Vec3 place) {
  PositionTween::Begin(GetNode(), kGlideSeconds, place)
      .onFinished.AddOnce([self = Handle<MyUIDragItem>(this)] {
        if (self) SetPanelDepth(self->GetNode(), self->restingDepth_);
      });
}
