#pragma once

#include <memory>

#include "platform/core/enum_names.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/component.h"

namespace platform {

/// How far ahead an agent looks for others. With None it walks through them, and they through it.
NAMED_ENUM(Avoidance, None, Low, High);
/// A partial path ends as near to a destination as the ground allows. An invalid one is no path at all.
NAMED_ENUM(PathStatus, Complete, Partial, Invalid);

class Walk;

/// Walks its node over the ground, in scaled time and at a steady speed, and stops exactly on its
/// destination. It steers round obstacles and other agents, and squeezes through when they leave it no
/// way. Others may move the node at any time. Where there is no ground at all, that is reported once and
/// agents walk in straight lines.
class NavAgent final : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  /// Plans at once, so a path is never pending; cheap enough for every frame. A point off the ground
  /// stands for the nearest point on it. Answers false, and has no path, when the agent is not live or
  /// none of its areas is near.
  bool SetDestination(Vec3 destination);
  /// Halts and forgets the path, as disabling does.
  void Stop();
  /// Keeps its value after the arrival.
  PathStatus Status() const;
  /// Along the path; 0 after the arrival and without a path.
  float RemainingDistance() const;
  /// Over the last frame.
  Vec3 Velocity() const { return velocity_; }

  /// Units per second.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  /// In world units: the room it keeps from obstacles and other agents.
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  Avoidance GetAvoidance() const { return avoidance_; }
  void SetAvoidance(Avoidance avoidance) { avoidance_ = avoidance; }
  /// Of two walking agents, the one with the higher number gives way.
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  /// Where it may walk, from its next destination on.
  AreaMask Areas() const { return areas_; }
  void SetAreas(AreaMask areas) { areas_ = areas; }

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Crowd;

  float speed_ = 3.5f;
  float turnSpeed_ = 720;  ///< Degrees per second towards the way it walks.
  float radius_ = 0.5f;
  Avoidance avoidance_ = Avoidance::High;
  int priority_ = 50;
  AreaMask areas_ = kAllAreas;

  Vec3 velocity_;
  std::unique_ptr<Walk> walk_;
};

}  // namespace platform
