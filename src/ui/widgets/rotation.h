#pragma once

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

namespace platform {
class Json;
class Linker;
}  // namespace platform

NAMED_ENUM(RotationDir, X, Y, Z);
/// Takes a name or any number, so that a template whose number names no axis still loads; such a
/// Rotation stands still.
void ReadField(RotationDir& field, const platform::Json& json, platform::Linker& linker);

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
