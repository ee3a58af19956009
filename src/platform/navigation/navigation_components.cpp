/*
 * Registers the agent, ground and obstacle components in a single call, through the scene's
 * registration of component types.
 */
#include "platform/navigation/navigation_components.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_ground.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/scene/component_type.h"

namespace platform {

void RegisterNavigationComponents() { RegisterComponents<NavAgent, NavGround, NavObstacle>(); }

}  // namespace platform
