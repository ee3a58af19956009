#pragma once

#include <optional>
#include <vector>

#include "platform/scene/layers.h"
#include "platform/widgets/events/pointer.h"

namespace platform {

/// On a camera's node: delivers the pointer's events to the colliders that the camera sees. Cameras are
/// asked from the front. Of several colliders the one in the front panel with the deepest widget wins;
/// one that is clipped away or fully transparent is passed over.
class EventCamera : public Component {
 public:
  /// The layers that get events, within the camera's culling mask.
  LayerMask eventMask = kAllLayers;

  Handle<Camera> GetCamera() const;
  /// The live event cameras.
  static std::vector<Handle<EventCamera>> All();

  /// The pointer whose event is being delivered; null at other times.
  static Pointer* CurrentPointer();
  /// A pointer that is down, or null. Good until the next frame.
  static Pointer* FindPointer(int32_t id);
  /// The camera of the latest event.
  static Handle<Camera> CurrentCamera();
  /// The node under the pointer at the latest event.
  static Handle<Node> HoveredNode();
  static Vec2 LastScreenPosition();
  /// Where the pointer last hit a collider.
  static Vec3 LastWorldPosition();

  /// The node that a press at this screen point would reach.
  static Handle<Node> Pick(Vec2 screenPoint);
  /// Whether a press there would reach a collider that lies in a panel.
  static bool IsOverInterface(Vec2 screenPoint);

  static Handle<Node> Selected();
  static void Select(Handle<Node> node);

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace platform
