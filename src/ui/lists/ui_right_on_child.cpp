/*
 * Scales a carousel's children by their distance from the middle of the screen, and turns a click
 * on a child into a centring spring that rescales them as it moves. The click asks the carousel
 * above first and works out a spring target itself only where there is none.
 */
#include "ui/lists/ui_right_on_child.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/tweens/spring.h"

using namespace platform;

void UIRightOnChild::AutoSetScale() {
  if (!camera_) return;
  for (const Handle<Node>& child : Candidates()) {
    // A child at viewport x 0.75 is 0.25 from the middle and gets scale 0.75.
    child->SetLocalScale(Vec3(1 - std::abs(camera_->WorldToViewportPoint(child->Position()).x - 0.5f)));
  }
}

void UIRightOnChild::OnStarted() {
  if (const Handle<Node> node = Scenes::FindNode("Camera")) camera_ = node->Get<Camera>();
  ChildSnap::OnStarted();
}

Handle<ChildSnap>& UIRightOnChild::SlotIn(ScrollView& view) const { return view.rightOnChild; }

void UIRightOnChild::OnCentering(Node& target, PanelSpring& spring) {
  target.SetLocalScale(kOne);
  spring.onDraged = [self = Handle<UIRightOnChild>(this)] {
    if (self) self->AutoSetScale();
  };
}

void UIRightOnClick::SetOnClick() {
  constexpr float kStrength = 6;
  Node& node = GetNode();
  if (const Handle<UIRightOnChild> carousel = node.GetInParents<UIRightOnChild>()) {
    // A disabled carousel ends the click here too; the panel is not tried instead.
    if (carousel->IsEnabled()) carousel->CenterOn(node);
    return;
  }
  const Handle<Panel> panel = node.GetInParents<Panel>();
  const Handle<ScrollView> view = panel && panel->Clips() ? panel->GetNode().Get<ScrollView>() : nullptr;
  if (!view) return;
  Node& scrolled = view->GetNode();
  // With the node at x 300 in the scrolled node's space and the scrolled node at -100, the way is
  // -200 and the target -300, if AlongMovement keeps x.
  const Vec3 way = -scrolled.InverseTransformPoint(node.Position()) - scrolled.LocalPosition();
  PanelSpring::Begin(scrolled, scrolled.LocalPosition() + view->AlongMovement(way), kStrength);
}
