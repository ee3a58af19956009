/*
 * Turns a node at a steady speed about an axis that is fixed when the component starts; a later
 * change of `rotationDir` has no effect, while `angle` is read in every frame.
 */
#include "ui/widgets/rotation.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

void ReadField(RotationDir& field, const platform::Json& json, platform::Linker& linker) {
  int32_t direction = 0;
  if (json.IsText()) {
    direction = platform::ReadEnumValue(platform::EnumEntries<RotationDir>(), json);
  } else {
    platform::ReadField(direction, json, linker);
  }
  field = static_cast<RotationDir>(direction);
}

void Rotation::DeclareFields(Fields& fields) { fields("angle", angle)("rotationDir", rotationDir); }

void Rotation::OnStarted() {
  // Each comparison gives 1 or 0: Y becomes (0, 1, 0), and a number such as 7 becomes (0, 0, 0).
  v = Vec3(rotationDir == RotationDir::X, rotationDir == RotationDir::Y, rotationDir == RotationDir::Z);
}

void Rotation::OnFrameStep() { GetNode().Rotate(v * (angle * platform::Clock::Delta())); }
