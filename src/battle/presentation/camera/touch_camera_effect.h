#pragma once

#include <array>
#include <optional>

#include "foundation/engine_types.h"

namespace platform {
class Camera;
}

class RtsCamera;

/// Beside an RtsCamera: one finger tilts and turns it, and a pinch or a desktop's wheel zooms. A press
/// that begins over the interface does none of it.
class TouchCameraEffect final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;

  Handle<platform::Camera> GetMainCamera() const;
  void SetIsLock3DEvent(bool isLocked) { isLock3DEvent = isLocked; }

  float scale = 3;  ///< How strongly the camera answers.
  bool AllowZoom = false, AllowRotate = false, AllowTilt = false;
  /// The least and the greatest tilt that a gesture reaches, within the camera's own limits.
  Vec2 TiltSubLimit{10, 40};

 private:
  using Fingers = std::array<Vec2, 2>;

  void Drag(Vec2 axes);
  void Pinch(const Fingers& before, const Fingers& now);

  Handle<RtsCamera> rtsCamera;
  Vec2 TiltLimit;
  std::optional<Fingers> oldPos;  ///< In the frame before, if two were down.
  bool isOverUI = false;
  bool isLock3DEvent = false;
};
