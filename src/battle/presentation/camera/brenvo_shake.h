#pragma once

#include "foundation/engine_types.h"
#include "platform/animation/curve.h"

namespace platform {
class Camera;
}

/// On an effect: shakes the camera up and down each time it is enabled. The shake moves the node that the
/// camera follows or, without one, the camera's own.
class BrenvoShakeEvent final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override { ToggleCameraShakeComponent(true); }

  /// True starts the shake, unless one is running; false does nothing.
  void ToggleCameraShakeComponent(bool flag);

  platform::Curve shakeCurve;  ///< The offset over the time since the delay.
  float delay = 0;             ///< Seconds.
  float duration = 0;
  float zhenfu = 1;                      ///< The amplitude.
  bool IsNormalized = false;             ///< The curve's 0..1 spans the duration.
  Handle<platform::Camera> shakeCamera;  ///< The main camera when empty.
  bool IsForcePlay = false;              ///< Replaces a running shake.
};

/// The shake of its node, in frame time. It stays on the node for the next shake.
class BrenvoShakeAnim final : public Component {
 public:
  void OnLateStep() override;

  /// Starts the event's shake from where the node is.
  void Initialize(const BrenvoShakeEvent& event);
  /// A new local rest position.
  void SetOldPos(float x, float y, float z) { oldPos = {x, y, z}; }

  // Each does nothing unless a shake is running.

  /// Puts the node back at rest, which a shake that runs out does not, and drops `endFunc`.
  void StopShake();
  void PauseShake();
  void ResumeShake();

  bool isShakeing = false;
  /// Runs once, when the shake runs out.
  Action endFunc;

 private:
  platform::Curve offsetCurve;
  float delay = 0;
  float duration = 0;
  float NormalizedRote = 1;  ///< Divides the curve's time.
  float zhenfu = 1;
  float movementStart = 0;  ///< Seconds since the shake began.
  Vec3 oldPos;
};
