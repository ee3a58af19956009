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
  void OnStarted() override;
  void OnFrameStep() override;

  bool isPause = true;
  bool isCanLook = false;

 private:
  bool IsInView() const;

  Handle<platform::Renderer> renders;
  Handle<platform::Camera> camera;
  Vec3 targetSize = platform::kOne;  ///< How far the watched box reaches from the node, each way.
};
