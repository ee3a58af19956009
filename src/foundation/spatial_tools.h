#pragma once

#include <span>
#include <string_view>

#include "foundation/engine_types.h"

namespace platform {
class Animator;
class Camera;
class NavAgent;
}  // namespace platform

/// Geometry, navigation and animation.
namespace MyTools {

/// That far from `start` towards `end`; `start` when the two coincide.
Vec3 GetBetweenPoint(Vec3 start, Vec3 end, float distance);
Vec3 GetFrontPoint(const Node& target, float distance);
/// An even-odd test in the horizontal plane.
bool IsPointInPolygon(Vec3 point, std::span<const Vec3> polygon);
/// "x,y,z"; further pieces are ignored. Throws std::invalid_argument.
Vec3 ParseV3(std::string_view str);

/// The point, at z = 0, that the camera of the node "DialogCamera" shows where `camera` shows `point`.
/// Throws when there is no such camera.
Vec3 WorldToUI(const platform::Camera& camera, Vec3 point);

/// The nearest walkable point within `maxDis`, or `pos` when there is none.
Vec3 SamplePosition(Vec3 pos, float maxDis);
/// An agent for the walkable area, with low-quality avoidance and priority 10.
platform::NavAgent& AddNavigationAgent(Node& obj, float radius, float speed);
/// Makes the node's box collider, which is added when missing, stand on the node with that size.
void SetBoxCollierSize(Node& obj, Vec3 size);

/// Seconds; 0 without an animator, a name or a clip of that name.
float GetClipLength(Handle<platform::Animator> controller, std::string_view clipName);

}  // namespace MyTools
