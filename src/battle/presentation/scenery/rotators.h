#pragma once

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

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

NAMED_ENUM(RotationDir, X, Y, Z);

/// Turns its node about one of the node's own axes.
class Rotation : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;

  float angle = -300;  ///< Degrees a second.
  RotationDir rotationDir = RotationDir::Z;

 private:
  Vec3 v;  ///< Zero for an unknown direction.
};

/// Turns its node about its own three axes.
class SelfRotate : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnFrameStep() override;

  float x = 0, y = 0, z = 0;  ///< Degrees a second.
};
