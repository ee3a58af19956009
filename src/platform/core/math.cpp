/*
 * Does the arithmetic for colours, boxes, blending, angles and rotations on top of GLM. Angles
 * come in and go out in degrees, and are radians only around the trigonometric calls. Input
 * without a direction gives a fixed fallback instead of a division by zero.
 */
#include "platform/core/math.h"

#include <charconv>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace platform {
namespace {

// The length up to which a vector has no direction, and the slope below which a ray counts as
// parallel to a plane.
constexpr float kTiny = 1e-5f;

float Degrees(float radians) { return radians / kRadiansPerDegree; }

/// Rounding noise just below 0 would otherwise read as 360.
float FullTurnAngle(float radians) {
  const float degrees = Degrees(radians);
  // So -90 reads as 270, but -0.00005 reads as 0.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // Parsing stops at the first character that is no hex digit, so anything short of the end means
  // bad input. Eight digits just fill the 32 bits.
  if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get full alpha: FF8000 becomes FF8000FF.
  if (digits.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 size = Size();
  // Absolute values make each edge add to the extent, so the upright result encloses the turned
  // box. A 2 by 1 box turned 45 degrees about z measures about 2.12 along both x and y.
  const Vec3 spread = glm::abs(Vec3(matrix[0]) * size.x) + glm::abs(Vec3(matrix[1]) * size.y) +
                      glm::abs(Vec3(matrix[2]) * size.z);
  return Around(TransformPoint(matrix, Center()), spread);
}

// The end is returned as it is because the sum can miss it: from 1e8 to 1, the float difference
// rounds to -1e8 and the sum gives 0.
float Lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
Vec2 Lerp(Vec2 from, Vec2 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

// Takes the shorter way and does not wrap the result: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float Repeat(float value, float length) {
  // Rounding down lifts negative values into the range: -30 with length 360 gives 330. The clamp
  // catches rounding at the edges.
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.f, length);
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // The result lies above -180 and up to 180, so an exact half turn counts as positive.
  return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  // Other functions here compare the result with Vec3() to notice a missing direction.
  return length > kTiny ? vector / length : Vec3();
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // A negative maxDistance moves away from the target; the test for 0 then prevents a division by
  // zero.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

float AngleBetween(Vec3 a, Vec3 b) {
  if (Normalized(a) == Vec3() || Normalized(b) == Vec3()) return 0;
  // Unlike an arc cosine, this stays exact near 0 and 180 degrees, and the lengths cancel out.
  return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(const Quat& a, const Quat& b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation. Dropping the sign of w picks the shorter
  // turn, so w = -1 gives 0 and not 360.
  return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first: z, then x, then y. ToEuler relies on this order.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  // level is never negative, so pitch stays within 90 degrees of level. An x of 100 comes back as
  // 80, with y and z at 180.
  const float pitch = FullTurnAngle(std::atan2(-forward.y, level));
  // Looking straight up or down, the turns about y and z are one and the same.
  if (level < 1e-4f) return {pitch, FullTurnAngle(std::atan2(-right.z, right.x)), 0};
  return {pitch, FullTurnAngle(std::atan2(forward.x, forward.z)), FullTurnAngle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kRadiansPerDegree, unit);
}

// The conjugate is the inverse only for a rotation of unit length.
Quat Inverse(const Quat& rotation) { return glm::conjugate(rotation); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // An up along forward leaves no sideways axis, so kUp stands in, and kRight when forward is
  // itself vertical.
  if (x == Vec3()) x = Normalized(glm::cross(kUp, z));
  if (x == Vec3()) x = kRight;
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The columns scale first, then rotate, then move.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

std::optional<float> IntersectPlane(const Ray& ray, Vec3 pointOnPlane, Vec3 normal) {
  const float approach = glm::dot(ray.direction, normal);
  // A parallel ray has no hit, even when it lies in the plane.
  if (std::abs(approach) < kTiny) return std::nullopt;
  const float distance = glm::dot(pointOnPlane - ray.origin, normal) / approach;
  // Planes behind the origin do not count. The distance is in lengths of ray.direction.
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace platform
