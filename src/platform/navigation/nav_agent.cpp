/*
 * Connects an agent to the run's Crowd, which moves it each frame while it is enabled. The path
 * lives in the agent's Walk: SetDestination plans it at once, the crowd advances it, and Stop or
 * disabling abandons it.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/core/per_run.h"
#include "platform/navigation/crowd.h"
#include "platform/navigation/walk.h"
#include "platform/scene/fields.h"

namespace platform {

// Defined here, as is the destructor, because the header only declares Walk and unique_ptr needs
// the whole type.
NavAgent::NavAgent() : walk_(std::make_unique<Walk>()) {}
NavAgent::~NavAgent() = default;

void NavAgent::DeclareFields(Fields& fields) {
  fields("speed", speed_)("turnSpeed", turnSpeed_)("radius", radius_);
  fields("avoidance", avoidance_)("priority", priority_)("areaMask", areas_);
}

void NavAgent::OnEnabled() { PerRun<Crowd>().agents.Add(*this); }

void NavAgent::OnDisabled() {
  PerRun<Crowd>().agents.Remove(*this);
  Stop();
}

bool NavAgent::SetDestination(Vec3 destination) {
  if (IsLive()) walk_->Aim(GetNode().Position(), destination, areas_);
  return Status() != PathStatus::Invalid;
}

void NavAgent::Stop() {
  walk_->Abandon();
  velocity_ = {};
}

PathStatus NavAgent::Status() const { return walk_->Status(); }

float NavAgent::RemainingDistance() const { return walk_->RemainingFrom(GetNode().Position()); }

}  // namespace platform
