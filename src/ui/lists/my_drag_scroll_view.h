#pragma once

#include "foundation/engine_types.h"
#include "platform/widgets/events/pointer.h"

namespace platform {
class ScrollView;
}

/// Hands drags, the wheel and pans on its node's collider to a scroll view, but neither the press nor its
/// release: a touch alone does not stop a gliding list, and the view lets go of a drag at the end of the
/// frame in which the touch ended.
class MyDragScrollView : public Component, public platform::PointerHandler {
 public:
  /// When none is given it is the one above, which is looked up again after every release and enabling.
  Handle<platform::ScrollView> scrollView;

  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;
  void OnScroll(float delta) override;
  void OnPan(Vec2 delta) override;
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnStarted() override { FindScrollView(); }

 private:
  void FindScrollView();
  bool Forwards() const { return scrollView && IsLive(); }

  /// The name that older templates use for `scrollView`.
  Handle<platform::ScrollView> draggablePanel_;
  /// The view that was found above, as long as nobody has chosen another.
  Handle<platform::ScrollView> found_;
};
