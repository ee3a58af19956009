#pragma once

#include <vector>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/steering.h"
#include "platform/scene/live_list.h"

namespace platform {

/// The run's agents and obstacles. Each frame it moves the agents, one after the other in creation order.
class Crowd {
 public:
  Crowd();

  LiveList<NavAgent> agents;
  LiveList<NavObstacle> obstacles;

 private:
  /// An agent or an obstacle as the others see it.
  struct Body {
    const Node* node;
    Vec3 position;
    float radius;
    const NavAgent* walker;  ///< Null for what stands still.
    bool isSolid = true;
  };

  void MoveAll(float seconds);
  void GatherBodies();
  void Move(NavAgent& agent, float seconds);
  void GatherHindrances(const NavAgent& agent, float stride);

  std::vector<Body> bodies_;  ///< The agents first, in their order.
  std::vector<Hindrance> hindrances_;
};

}  // namespace platform
