/*
 * Turns touches, mouse drags and the wheel into changes of the RtsCamera's Tilt, Rotation and
 * Distance targets; easing and the final clamping are left to that camera. Each frame step first
 * records the finger positions, then settles whether a new press belongs to the interface, and
 * only then passes movement to the drag or pinch code.
 */
#include "battle/presentation/camera/touch_camera_effect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/presentation/camera/rts_camera.h"
#include "platform/core/clock.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_camera.h"

namespace Input = platform::Input;
using platform::MouseButton;

namespace {

constexpr float kLeastAxis = 0.001f;
constexpr float kLeastPinch = 0.01f;

}  // namespace

void TouchCameraEffect::DeclareFields(Fields& fields) {
  fields("scale", scale)("AllowZoom", AllowZoom)("AllowRotate", AllowRotate)("AllowTilt", AllowTilt);
  fields("TiltSubLimit", TiltSubLimit);
}

void TouchCameraEffect::OnStarted() {
  rtsCamera = GetNode().Get<RtsCamera>();
  if (!rtsCamera || !AllowTilt) return;
  // The narrower limit wins on each side: 10 to 40 here against a camera's 30 to 85 leaves 30 to
  // 40.
  TiltLimit = {std::max(TiltSubLimit.x, rtsCamera->MinTilt), std::min(TiltSubLimit.y, rtsCamera->MaxTilt)};
}

Handle<platform::Camera> TouchCameraEffect::GetMainCamera() const {
  return GetNode().Get<platform::Camera>();
}

void TouchCameraEffect::OnFrameStep() {
  if (!rtsCamera) return;
  const auto& touches = Input::Touches();
  // This comes before every return below except the missing camera's, so a pinch is measured only
  // against the frame directly before it.
  const auto before = std::exchange(oldPos, std::nullopt);
  if (touches.size() == 2) oldPos = Fingers{touches[0].position, touches[1].position};

  if (Input::WasPressed(MouseButton::Left)) {
    // The answer holds until the next press, so a drag that starts on the interface stays ignored
    // after it leaves it. The frame of the press itself moves nothing.
    isOverUI = platform::EventCamera::IsOverInterface(Input::PointerPosition());
    return;
  }
  if (isOverUI || isLock3DEvent) return;

  if (platform::Device::IsMobile()) {
    if (touches.size() == 1 && touches[0].phase == platform::TouchPhase::Moved) Drag(Input::PointerAxes());
    if (AllowZoom && before && oldPos) Pinch(*before, *oldPos);
  } else if (Input::IsHeld(MouseButton::Left)) {
    Drag(Input::PointerAxes());
  } else if (AllowZoom && std::abs(Input::Wheel()) > kLeastAxis) {
    rtsCamera->Distance -= Input::Wheel() * scale;
  }
}

void TouchCameraEffect::Drag(Vec2 axes) {
  RtsCamera& camera = *rtsCamera;
  // A negative y raises the tilt, so that direction is checked against the upper limit and the
  // other against the lower.
  const bool hasRoom = axes.y < 0 ? camera.Tilt < TiltLimit.y : camera.Tilt > TiltLimit.x;
  if (AllowTilt && hasRoom && std::abs(axes.y) > kLeastAxis) camera.Tilt -= axes.y * scale;
  if (AllowRotate && std::abs(axes.x) > kLeastAxis) {
    camera.Rotation = std::fmod(camera.Rotation + axes.x * scale, 360.f);
  }
}

void TouchCameraEffect::Pinch(const Fingers& before, const Fingers& now) {
  // Fingers moving apart bring the camera nearer: from 100 to 150 in a frame of 0.02 seconds, at
  // scale 3, takes 3 off the distance.
  const float spread = glm::distance(now[0], now[1]) - glm::distance(before[0], before[1]);
  if (std::abs(spread) > kLeastPinch) rtsCamera->Distance -= spread * platform::Clock::Delta() * scale;
}
