#pragma once

#include <functional>
#include <optional>

#include "foundation/engine_types.h"
#include "platform/widgets/events/pointer.h"

/// After a hold of 0.3 s, lifts a small copy of its node that follows the finger.
class UILongPressDrag : public Component, public platform::PointerHandler {
 public:
  using VoidDelegate = std::function<void(Handle<Node>)>;
  using VectorDelegate = std::function<void(Handle<Node>, Vec3)>;

  /// Let go before the copy was lifted.
  VoidDelegate onClick;
  /// The copy was let go at that world position.
  VectorDelegate dragEnd;

  /// The node's component, added when it has none.
  static UILongPressDrag& Get(Node& node) { return node.GetOrAdd<UILongPressDrag>(); }

  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;
  void OnFrameStep() override;
  void OnDisabled() override { EndPress(); }

 private:
  /// Answers where the copy was, if there was one.
  std::optional<Vec3> EndPress();

  /// In real time; none while the node is not pressed.
  std::optional<double> pressedAt_;
  Handle<Node> copy_;
};
