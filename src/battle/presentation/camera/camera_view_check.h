#pragma once

#include "foundation/engine_types.h"

namespace platform {
class Camera;
class Renderer;
}  // namespace platform

/// Tints its node's renderer white while the player's camera has the node well in view, else red. It needs
/// a renderer or a box collider to measure, and that camera, when it starts.
class CameraViewCheck final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;

  /// Draws the twelve edges of the watched box as red debug rays, which only an editing device shows.
  void BoundsDrawRay() const;

  /// Set when it starts: true while it lacks something to measure or to measure with.
  bool isPause = true;
  /// Both follow the tint; they keep their authored values while the check is paused.
  bool gameObjectView = true;
  bool isCanLook = false;

 private:
  bool IsInView() const;
  /// Of the watched box, in the world: `offset` is -1 or 1 on each axis.
  Vec3 Corner(Vec3 offset) const;

  Handle<platform::Renderer> renders;
  Handle<platform::Camera> camera;
  Vec3 targetSize = platform::kOne;  ///< How far the watched box reaches from the node, each way.
};
