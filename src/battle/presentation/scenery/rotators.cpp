/*
 * Turns nodes, either once towards the camera or a little each frame, in proportion to the frame's
 * length.
 */
#include "battle/presentation/scenery/rotators.h"

#include "platform/core/clock.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"

namespace Clock = platform::Clock;

void EffectLookAtCamera::OnStarted() {
  if (const auto camera = platform::Camera::Main())
    GetNode().LookAt(camera->GetNode().Position(), GetNode().Up());
}

void Rotate::OnFrameStep() {
  constexpr float kDegreesPerSecond = 100;
  // The angle is kept here and not read back, so this overwrites other turns of the node.
  angle.y = platform::Repeat(angle.y + kDegreesPerSecond * Clock::Delta(), 360);
  GetNode().SetEulerAngles(angle);
}

void SelfRotate::DeclareFields(Fields& fields) { fields("x", x)("y", y)("z", z); }

void SelfRotate::OnFrameStep() { GetNode().Rotate(Vec3(x, y, z) * Clock::Delta()); }
