#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <optional>
#include <string_view>

/// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start as zero and
/// rotations as the identity.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1}, kOne{1, 1, 1};

/// Channels 0..1; opaque white unless given.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From the hexadecimal digits RRGGBB or RRGGBBAA; none for any other text.
  static std::optional<Color> FromHex(std::string_view digits);

  bool operator==(const Color&) const = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

/// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  bool operator==(const Rect&) const = default;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min, max;

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() * 0.5f; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  void Include(Vec3 point);
  /// The box around this one's transformed corners.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// Unlike std::clamp, defined for low > high (low wins for values below it).
template <class T>
T Clamp(T value, T low, T high) {
  return value < low ? low : (value > high ? high : value);
}
inline float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

/// Every interpolation clamps t to 0..1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
/// Goes the short way round.
float LerpAngle(float from, float to, float t);

/// The value wrapped into 0..length; 0 for a length of 0.
float Repeat(float value, float length);
/// The short turn between two angles, -180..180.
float DeltaAngle(float from, float to);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// Never passes the target.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// 0..180; 0 when either has no direction.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(const Quat& a, const Quat& b);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat Inverse(const Quat& rotation);
/// The rotation whose z axis points along `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

/// How far along the ray it meets the plane; none when parallel or behind.
std::optional<float> IntersectPlane(const Ray& ray, Vec3 pointOnPlane, Vec3 normal);

}  // namespace platform
