/*
 * Computes points in world and screen space, and sets up navigation agents and box colliders on
 * nodes. The functions keep no state of their own between calls; the setup functions change the
 * node they are handed.
 */
#include "foundation/spatial_tools.h"

#include <stdexcept>

#include "platform/animation/animator.h"
#include "platform/core/numbers.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/text/strings.h"

namespace MyTools {

// The distance is not capped at the end point: from (0,0,0) towards (0,0,4), a distance of 6 gives
// (0,0,6).
Vec3 GetBetweenPoint(Vec3 start, Vec3 end, float distance) {
  return start + platform::Normalized(end - start) * distance;
}

Vec3 GetFrontPoint(const Node& target, float distance) {
  return target.Position() + target.Forward() * distance;
}

bool IsPointInPolygon(Vec3 point, std::span<const Vec3> polygon) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 to = polygon[i], from = i == 0 ? polygon.back() : polygon[i - 1];
    // Skips an edge whose ends lie on the same side of the point's z. That also drops edges of
    // constant z, so the division below never meets a zero.
    if ((to.z > point.z) == (from.z > point.z)) continue;
    // Flips for an edge crossed at a larger x. For the square from (0,0) to (4,4) in x and z and
    // the point (1,2), only the edge at x = 4 does so, and the point is inside.
    if (point.x - to.x < (from.x - to.x) * (point.z - to.z) / (from.z - to.z)) inside = !inside;
  }
  return inside;
}

Vec3 ParseV3(std::string_view str) {
  const auto pieces = platform::Split(str, ',');
  const auto number = [&](size_t index) {
    const auto value = index < pieces.size() ? platform::ParseNumber<float>(pieces[index]) : std::nullopt;
    if (!value) throw std::invalid_argument("\"" + std::string(str) + "\" is not three numbers x,y,z");
    return *value;
  };
  return {number(0), number(1), number(2)};
}

Vec3 WorldToUI(const platform::Camera& camera, Vec3 point) {
  const Handle<Node> node = platform::Scenes::FindNode("DialogCamera");
  const auto dialogCamera = node ? node->Get<platform::Camera>() : nullptr;
  if (!dialogCamera) throw std::runtime_error("there is no active node \"DialogCamera\" with a camera");
  const Vec3 shown = dialogCamera->ScreenToWorldPoint(camera.WorldToScreenPoint(point));
  return {shown.x, shown.y, 0};
}

Vec3 SamplePosition(Vec3 pos, float maxDis) {
  return platform::Navigation::Sample(pos, maxDis, platform::kWalkableArea).value_or(pos);
}

platform::NavAgent& AddNavigationAgent(Node& obj, float radius, float speed) {
  auto& agent = obj.Add<platform::NavAgent>();
  agent.SetRadius(radius);
  agent.SetSpeed(speed);
  agent.SetAvoidance(platform::Avoidance::Low);
  agent.SetPriority(10);
  agent.SetAreas(platform::kWalkableArea);
  return agent;
}

void SetBoxCollierSize(Node& obj, Vec3 size) {
  auto& box = obj.GetOrAdd<platform::BoxCollider>();
  box.SetSize(size);
  // Half the height up, so a box 2 high spans 0 to 2 above the node's origin.
  box.SetCenter({0, size.y * 0.5f, 0});
}

float GetClipLength(Handle<platform::Animator> controller, std::string_view clipName) {
  return controller && !clipName.empty() ? controller->ClipLength(clipName) : 0;
}

}  // namespace MyTools
