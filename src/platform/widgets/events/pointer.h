#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/scene/node.h"

namespace platform {

class Camera;

/// Whether letting go of a pointer clicks the node that it pressed.
enum class ClickRule {
  Never,
  /// When it is still over that node.
  WhileOver,
  /// Moreover only while its total movement is within the click threshold.
  WithinThreshold,
};

/// A finger or a mouse button, from its press to its release. Lengths are screen pixels, y up.
struct Pointer {
  static constexpr int32_t kRightButton = -2, kMiddleButton = -3;
  /// The movement that starts a drag, and that beyond which a click can be called off.
  static constexpr float kDragThreshold = 4, kClickThreshold = 10;

  /// A finger's number from 0, or one of the side buttons. The left button is finger 0.
  int32_t id = 0;
  Vec2 position, delta, totalDelta;
  /// The camera that saw the press.
  Handle<Camera> camera;
  /// The node that gets this pointer's events. A handler may hand them to another.
  Handle<Node> pressed;
  /// The node under the pointer now.
  Handle<Node> hovered;
  ClickRule click = ClickRule::WhileOver;
  bool isDragging = false;

  bool IsSideButton() const { return id == kRightButton || id == kMiddleButton; }
  /// The world point of a node's x-y plane that the pointer's camera shows at a screen point.
  std::optional<Vec3> OnPlaneOf(const Node& node, Vec2 screenPoint) const;
};

/// A second base class for components that answer the pointer. The events of a collider reach every
/// handler on its node while the node is active, disabled components too. A gesture is: press, then
/// any drag start, drags and drag end, then release, then any click.
class PointerHandler {
 public:
  virtual void OnPress(bool /*pressed*/) {}
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  /// In screen pixels.
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnDragEnd() {}
  /// The wheel, over the node: 0.1 for each notch away from the player.
  virtual void OnScroll(float /*delta*/) {}
  /// Sideways scrolling, over the node, in the same measure.
  virtual void OnPan(Vec2 /*delta*/) {}
  /// The node is selected from a press on it until a press elsewhere.
  virtual void OnSelect(bool /*selected*/) {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace platform
