/*
 * Turns points between world, viewport and pixels, and builds the matrices and the visibility test
 * for drawing. The projecting parts rest on HalfExtent, which hides whether the view widens with
 * distance, so both kinds of camera share most formulas. Enabled cameras enter a list kept for the
 * run, from which Main and All choose.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/per_run.h"
#include "platform/device/screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/live_list.h"

namespace platform {
namespace {

constexpr float kTiny = 1e-5f;

LiveList<Camera>& LiveCameras() { return PerRun<LiveList<Camera>>(); }

Vec3 ScreenScale() { return Vec3(Screen::Width(), Screen::Height(), 1); }

/// Keeps a divisor away from zero.
float NonZero(float value) { return std::abs(value) < kTiny ? kTiny : value; }

}  // namespace

Handle<Camera> Camera::Main() {
  for (Camera* camera : LiveCameras().Items()) {
    if (camera->GetNode().Tag() == "MainCamera") return camera;
  }
  return {};
}

std::vector<Handle<Camera>> Camera::All() {
  // Sorting a copy leaves the live list, whose order Main goes by, as it was.
  std::vector<Handle<Camera>> cameras(LiveCameras().Items().begin(), LiveCameras().Items().end());
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const auto& a, const auto& b) { return a->depth < b->depth; });
  return cameras;
}

float Camera::Aspect() const { return ScreenScale().x / ScreenScale().y; }

bool Camera::Sees(const Bounds& bounds) const {
  const Quat rotation = GetNode().Rotation();
  const Vec3 offset = bounds.Center() - GetNode().Position(), extents = bounds.Extents();
  // The least that dot(normal, point) gets within the box, with both in the camera's space.
  const auto lowest = [&](Vec3 normal) {
    const Vec3 world = rotation * normal;
    return glm::dot(world, offset) - glm::dot(glm::abs(world), extents);
  };
  // Each side plane is x - slope * z <= base, where slope is 0 for an orthographic camera and base
  // is 0 for a perspective one. A box is refused only when it lies wholly beyond one plane, so one
  // near a corner may pass unseen.
  const Vec2 base = HalfExtent(0), slope = HalfExtent(1) - base;
  return lowest(kForward) <= farClip && lowest(-kForward) <= -nearClip &&
         lowest({1, 0, -slope.x}) <= base.x && lowest({-1, 0, -slope.x}) <= base.x &&
         lowest({0, 1, -slope.y}) <= base.y && lowest({0, -1, -slope.y}) <= base.y;
}

// Behind a perspective camera the half extent is negative, so a point there comes out mirrored and
// may still land within 0..1; only z tells it apart.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 view = GetNode().InverseTransformDirection(world - GetNode().Position());
  const Vec2 half = HalfExtent(view.z);
  return {view.x / NonZero(half.x) * 0.5f + 0.5f, view.y / NonZero(half.y) * 0.5f + 0.5f, view.z};
}

// With a half height of 5 and an aspect of 2, an orthographic camera puts (1, 0.5, 10) 10 to its
// right and 10 ahead.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec2 view = (Vec2(viewport) * 2.f - 1.f) * HalfExtent(viewport.z);
  return GetNode().Position() + GetNode().TransformDirection(Vec3(view, viewport.z));
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const { return viewport * ScreenScale(); }

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const { return screen / ScreenScale(); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // The difference is how much the view grows per unit of distance: 0 for an orthographic camera,
  // so its rays run parallel.
  const Vec2 spread =
      (Vec2(ScreenToViewportPoint(Vec3(screen, 0))) * 2.f - 1.f) * (HalfExtent(1) - HalfExtent(0));
  return {ScreenToWorldPoint(Vec3(screen, nearClip)),
          GetNode().TransformDirection(Normalized(Vec3(spread, 1)))};
}

Mat4 Camera::WorldToView() const {
  const Quat back = Inverse(GetNode().Rotation());
  return Compose(back * -GetNode().Position(), back, kOne);
}

Mat4 Camera::Projection() const {
  const Vec2 half = HalfExtent(1);
  const float range = NonZero(farClip - nearClip);
  Mat4 projection(0);
  projection[0][0] = 1 / NonZero(half.x);
  projection[1][1] = 1 / NonZero(half.y);
  if (orthographic) {
    projection[2][2] = 2 / range;
    projection[3][2] = -(farClip + nearClip) / range;
    projection[3][3] = 1;
  } else {
    projection[2][2] = (farClip + nearClip) / range;
    projection[3][2] = -2 * farClip * nearClip / range;
    // Puts the view's z into w, so the divide shrinks things with distance and takes the near
    // plane to -1 and the far one to 1.
    projection[2][3] = 1;
  }
  return projection;
}

void Camera::DeclareFields(Fields& fields) {
  fields("fieldOfView", fieldOfView_)("orthographic", orthographic)("orthographicSize", orthographicSize);
  fields("nearClip", nearClip)("farClip", farClip)("depth", depth)("cullingMask", cullingMask);
  fields("clear", clear)("background", background);
}

void Camera::OnEnabled() { LiveCameras().Add(*this); }

void Camera::OnDisabled() { LiveCameras().Remove(*this); }

Vec2 Camera::HalfExtent(float distance) const {
  // At 60 degrees and distance 10 the half height is 10 * tan(30 degrees), about 5.77. FieldOfView
  // clamps, which keeps the halved angle below 90 degrees, where the tangent has no bound.
  const float height =
      orthographic ? orthographicSize : distance * std::tan(FieldOfView() * kRadiansPerDegree / 2);
  return {height * Aspect(), height};
}

}  // namespace platform
