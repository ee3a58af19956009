#pragma once

#include "foundation/engine_types.h"
#include "platform/widgets/events/pointer.h"
#include "platform/widgets/scrolling/child_snap.h"

/// Makes a carousel of the scroll view above: one child is sprung into the centre, and meanwhile the
/// children shrink with their distance from the middle of the screen.
class UIRightOnChild : public platform::ChildSnap {
 public:
  /// Scale 1 in the middle of the screen and 0.5 at its edges, as the scene's node "Camera" sees them.
  void AutoSetScale();

  void OnStarted() override;

 protected:
  Handle<ChildSnap>& SlotIn(platform::ScrollView& view) const override;
  void OnCentering(Node& target, platform::PanelSpring& spring) override;

 private:
  Handle<platform::Camera> camera_;
};

/// A click centres the node: through the UIRightOnChild above, or without one in the clipping panel.
class UIRightOnClick : public Component, public platform::PointerHandler {
 public:
  void SetOnClick();

  void OnClick() override { SetOnClick(); }
};
