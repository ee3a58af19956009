#pragma once

#include "foundation/engine_types.h"

/// Turns its node to face the main camera, once, when it starts.
class EffectLookAtCamera : public Component {
 public:
  void OnStarted() override;
};

/// Turns its node about the world's vertical at 100 degrees a second.
class Rotate : public Component {
 public:
  void OnStarted() override { angle = GetNode().EulerAngles(); }
  void OnFrameStep() override;

 private:
  Vec3 angle;
};

/// Turns its node about its own three axes.
class SelfRotate : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnFrameStep() override;

  float x = 0, y = 0, z = 0;  ///< Degrees a second.
};
