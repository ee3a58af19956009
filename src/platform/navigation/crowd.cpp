/*
 * Moves the walking agents once a frame and steers them round each other and round obstacles.
 * MoveAll first takes a snapshot of the bodies, then moves agent after agent, writing each new
 * position back so that the later ones see it. Move cuts the frame's distance into strides and
 * collects the hindrances anew before each, since what is near changes on the way. The path itself
 * is followed by the agent's Walk.
 */
#include "platform/navigation/crowd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/clock.h"
#include "platform/core/frame_phase.h"
#include "platform/navigation/walk.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

/// A frame's distance is walked in strides this short, so that a fast agent steers like a slow one.
constexpr float kStride = 0.35f;
// Bounds the work for a very fast agent: beyond 22.4 units a frame (64 × 0.35) the strides grow
// longer, so that 64 units are walked in strides of 1.
constexpr float kMostStrides = 64;
/// Bodies further apart in height are on different floors.
constexpr float kFloorHeight = 2;

/// At what gap an agent begins to steer. The one with the right of way holds its course much longer.
float LookAhead(const NavAgent& agent, const NavAgent* other) {
  // Of priorities 10 and 50, the agent with 10 gets 0 and the other 2.5 or 1. With equal
  // priorities both steer early.
  if (other && agent.Priority() < other->Priority()) return 0;
  return agent.GetAvoidance() == Avoidance::High ? 2.5f : 1;
}

// Turns about the vertical axis only, so any tilt of the node is dropped. The y of `way` is the
// world's z.
void TurnTowards(Node& node, Vec2 way, float maxDegrees) {
  if (way == Vec2() || !(maxDegrees > 0)) return;
  const Vec3 forward = node.Forward();
  const float yaw = std::atan2(forward.x, forward.z) / kRadiansPerDegree;
  const float wanted = std::atan2(way.x, way.y) / kRadiansPerDegree;
  node.SetRotation(AngleAxis(yaw + Clamp(DeltaAngle(yaw, wanted), -maxDegrees, maxDegrees), kUp));
}

}  // namespace

Crowd::Crowd() {
  hindrances_.reserve(16);
  EveryFrame(FramePhase::Navigation, [this] { MoveAll(Clock::Delta()); });
}

void Crowd::MoveAll(float seconds) {
  GatherBodies();
  // The index serves both lists, which relies on GatherBodies putting the agents first and in the
  // same order.
  for (size_t i = 0; i < agents.Items().size(); ++i) {
    NavAgent& agent = *agents.Items()[i];
    agent.velocity_ = {};
    if (!bodies_[i].walker || !(seconds > 0)) continue;
    Move(agent, seconds);
    bodies_[i].position = agent.walk_->Position();
  }
}

void Crowd::GatherBodies() {
  bodies_.clear();
  for (const NavAgent* agent : agents.Items()) {
    const bool walks = agent->walk_->IsUnderWay() && agent->speed_ > 0;
    bodies_.push_back({&agent->GetNode(), agent->GetNode().Position(), agent->radius_,
                       walks ? agent : nullptr, agent->avoidance_ != Avoidance::None});
  }
  for (const NavObstacle* obstacle : obstacles.Items()) {
    bodies_.push_back({&obstacle->GetNode(), obstacle->GetNode().Position(), obstacle->Radius(), nullptr});
  }
}

void Crowd::Move(NavAgent& agent, float seconds) {
  Walk& walk = *agent.walk_;
  Node& node = agent.GetNode();
  const Vec3 start = node.Position();
  // Others may have moved the node since the last frame.
  walk.CatchUp(start);

  // An infinite distance would make the subtraction in the loop yield NaN.
  float left = std::min(agent.speed_ * seconds, std::numeric_limits<float>::max());
  const float longestStride = std::max(kStride, left / kMostStrides);
  while (left > 0 && walk.IsUnderWay()) {
    const float stride = std::min(left, longestStride);
    GatherHindrances(agent, stride);
    left -= stride;
    left += walk.Step(stride, hindrances_);
  }

  node.SetPosition(walk.Position());
  agent.velocity_ = (walk.Position() - start) / seconds;
  TurnTowards(node, Flat(agent.velocity_), agent.turnSpeed_ * seconds);
}

void Crowd::GatherHindrances(const NavAgent& agent, float stride) {
  hindrances_.clear();
  if (agent.avoidance_ == Avoidance::None) return;
  const Walk& walk = *agent.walk_;
  const Vec2 way = Flat(walk.NextCorner() - walk.Position());

  for (const Body& body : bodies_) {
    const Vec3 apart = body.position - walk.Position();
    const Vec2 offset = Flat(apart);
    // Two agents of radius 0.5 have a room of 1; with a stride of 0.35 and High avoidance,
    // steering begins within 3.85 units.
    const float room = body.radius + agent.radius_, sight = room + stride + LookAhead(agent, body.walker);
    const bool isNear = glm::dot(offset, offset) < sight * sight && std::abs(apart.y) < kFloorHeight;
    // The agent is among the bodies too, at distance 0, and IsWithin is what leaves it out.
    if (!isNear || !body.isSolid || body.node->IsWithin(agent.GetNode())) continue;

    // What stands on the destination, such as the unit that is chased, cannot be walked round.
    const bool coversEnd = glm::distance(Flat(body.position), Flat(walk.End())) < room;
    // Beyond the next corner and not covering it: with the corner 4 units ahead and a room of 1, a
    // body 5.5 units ahead in line is left for later.
    const bool isPastCorner =
        glm::dot(offset, way) > glm::dot(way, way) && glm::distance(offset, way) >= room;
    // It draws away at over nine tenths of this agent's speed, more than 3.15 for a speed of 3.5,
    // so it will not be caught up with soon.
    const bool keepsAhead = body.walker && glm::dot(Flat(body.walker->velocity_), offset) >
                                               0.9f * agent.speed_ * glm::length(offset);
    if (!coversEnd && !isPastCorner && !keepsAhead) hindrances_.push_back({Flat(body.position), room});
  }
}

}  // namespace platform
