/*
 * Lists the obstacle with the run's Crowd from when it is enabled until it is disabled, and
 * declares its radius as a field.
 */
#include "platform/navigation/nav_obstacle.h"

#include "platform/core/per_run.h"
#include "platform/navigation/crowd.h"
#include "platform/scene/fields.h"

namespace platform {

void NavObstacle::DeclareFields(Fields& fields) { fields("radius", radius_); }

void NavObstacle::OnEnabled() { PerRun<Crowd>().obstacles.Add(*this); }

void NavObstacle::OnDisabled() { PerRun<Crowd>().obstacles.Remove(*this); }

}  // namespace platform
