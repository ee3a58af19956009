#include "ui/widgets/rotation.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

void Rotation::DeclareFields(Fields& fields) { fields("angle", angle)("rotationDir", rotationDir); }

void Rotation::OnStarted() {
  v = Vec3(rotationDir == RotationDir::X, rotationDir == RotationDir::Y, rotationDir == RotationDir::Z);
}

void Rotation::OnFrameStep() { GetNode().Rotate(v * (angle * platform::Clock::Delta())); }
