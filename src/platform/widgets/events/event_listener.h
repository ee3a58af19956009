#pragma once

#include "platform/widgets/events/pointer.h"

namespace platform {

/// Turns the pointer events of its node into callbacks, each of which is given the node.
class EventListener : public Component, public PointerHandler {
 public:
  /// The node's listener, added when it has none.
  static EventListener& Get(Node& node) { return node.GetOrAdd<EventListener>(); }

  Event<Handle<Node>> onClick, onDragStart, onDragEnd;
  Event<Handle<Node>, bool> onPress, onSelect;
  Event<Handle<Node>, Vec2> onDrag;
  Event<Handle<Node>, float> onScroll;

  void OnPress(bool pressed) override { onPress(GetNode(), pressed); }
  void OnClick() override { onClick(GetNode()); }
  void OnDragStart() override { onDragStart(GetNode()); }
  void OnDrag(Vec2 delta) override { onDrag(GetNode(), delta); }
  void OnDragEnd() override { onDragEnd(GetNode()); }
  void OnScroll(float delta) override { onScroll(GetNode(), delta); }
  void OnSelect(bool selected) override { onSelect(GetNode(), selected); }
};

}  // namespace platform
