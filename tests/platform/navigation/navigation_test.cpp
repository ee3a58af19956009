/*
 * Agents are set on ground built from box and mesh colliders, frames are run, and their position,
 * remaining distance and path status are compared with values worked out by hand. The fixture's
 * builders lay the scene, and Trail then sends an agent off and records one position per frame
 * until nothing of the path remains. Later tests add limits on areas, ground that changes under
 * way, obstacles and other agents. The scene has to stand before a destination is set, since the
 * first path is planned from what is there.
 */
#include "platform/navigation/navigation.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/navigation_components.h"
#include "platform/physics/physics_components.h"
#include "support/platform/engine_test.h"
#include "support/platform/near.h"

using namespace platform;

namespace {

struct Agents : EngineTest {
  Agents() {
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
  }

  // The size goes in as the node's scale, so the box collider keeps its default size. The doubled
  // braces are fmt's escape for single ones in the JSON.
  Node& Block(Vec3 center, Vec3 size, const char* areas = R"(["Walkable"])") {
    Node& node = Build(fmt::format(
        R"({{"components": [{{"type": "BoxCollider"}}, {{"type": "NavGround", "areas": {}}}]}})", areas));
    node.SetPosition(center);
    node.SetLocalScale(size);
    return node;
  }
  // The box is 1 high and centred at -0.5, so its top lies at y = 0 and heights in the tests can
  // be written as 0. It reaches from -20 to 20 in x and z.
  Node& Field() { return Block({0, -0.5f, 0}, {40, 1, 40}); }
  // An empty area list gives ground that belongs to no area, so agents have to walk round it.
  Node& Wall(Vec3 center, Vec3 size) { return Block(center, size, "[]"); }

  static NavAgent& Agent(Vec3 position, float speed = 4) {
    NavAgent& agent = Node::Create("Agent").Add<NavAgent>();
    agent.GetNode().SetPosition(position);
    agent.SetSpeed(speed);
    return agent;
  }
  static void Obstacle(Vec3 position, float radius = 0.5f) {
    Node& node = Node::Create("Obstacle");
    node.SetPosition(position);
    node.Add<NavObstacle>().SetRadius(radius);
  }
  static Vec3 At(const Component& component) { return component.GetNode().Position(); }

  /// Walks to the end of the path, and answers where the agent stood in each frame.
  std::vector<Vec3> Trail(NavAgent& agent, Vec3 destination) {
    std::vector<Vec3> trail;
    EXPECT_TRUE(agent.SetDestination(destination));
    EXPECT_TRUE(RunUntil([&] {
      // The place is noted before the distance is tested, so the trail holds both the start and
      // the point of arrival.
      trail.push_back(At(agent));
      return agent.RemainingDistance() == 0;
    }));
    return trail;
  }
};

TEST_F(Agents, WalkStraightOnTheGroundAndStopExactlyAtAnySpeed) {
  Field();
  const Vec3 start{-9, 0, -12}, end{9, 0, 12};
  // The way is 30 long, from steps of 18 and 24. Speed 3 needs 10 seconds for it, while 1e9 would
  // overshoot within a single frame, which MoveTowards and the agent must both cut off at the end.
  for (const float speed : {3.f, 20.f, 320.f, 1e9f}) {
    NavAgent& agent = Agent(start, speed);
    const std::vector<Vec3> trail = Trail(agent, end);
    for (size_t frame = 0; frame < trail.size(); ++frame) {
      ASSERT_THAT(trail[frame], IsNear(MoveTowards(start, end, speed * kFrame * frame), 0.01f)) << speed;
    }
    EXPECT_EQ(At(agent), end);
    EXPECT_EQ(agent.Status(), PathStatus::Complete);
    agent.GetNode().DestroyNow();
  }
}

TEST_F(Agents, GoRoundAWallAndMeasureAlongThePath) {
  Field();
  Wall({0, 2, 0}, {12, 4, 4});
  NavAgent& agent = Agent({0, 0, -8});
  agent.SetDestination({0, 0, 8});
  const float planned = agent.RemainingDistance();
  // A route that touched the corners at (6, -2) and (6, 2) would measure 8.49 + 4 + 8.49 = 20.97.
  // The accepted 21.5 to 23.5 adds some clearance and rules out the straight 16 through the wall.
  EXPECT_NEAR(planned, 22.5f, 1);

  const std::vector<Vec3> trail = Trail(agent, {0, 0, 8});
  // The wall reaches 6 in x and 2 in z from the middle, so every place must keep 0.2 clear of it
  // on at least one axis.
  for (const Vec3& place : trail) ASSERT_TRUE(std::abs(place.x) > 6.2f || std::abs(place.z) > 2.2f);
  // Frames times frame time times the speed of 4 is the length really walked, which has to match
  // the length planned at the start.
  EXPECT_NEAR(trail.size() * kFrame * 4, planned, 0.2f);
  EXPECT_EQ(At(agent), Vec3(0, 0, 8));
  EXPECT_LT(AngleBetween(agent.GetNode().Forward(), trail.back() - trail[trail.size() - 2]), 1);
  // The point asked for lies inside the wall, so the sample must come out beyond its long side.
  EXPECT_GT(std::abs(Navigation::Sample({0, 0, 0.5f}, 10)->z), 2.2f);
}

TEST_F(Agents, FollowTheHeightOfARampOfTriangles) {
  Build(R"({"rotation": [-20, 0, 0], "scale": [20, 1, 20],
            "components": [{"type": "MeshCollider", "mesh": "plane"}, {"type": "NavGround"}]})");
  const float rise = std::tan(20 * kRadiansPerDegree);
  NavAgent& agent = Agent({0, -6 * rise, -6}, 16);
  // The destination has height 0, but the ramp is 6 * 0.364 = 2.18 high there. The agent has to
  // stay on the surface and not head for the given height.
  for (const Vec3& place : Trail(agent, {3, 0, 6})) ASSERT_NEAR(place.y, place.z * rise, 0.01f);
  EXPECT_GT(At(agent).z, 5);
}

TEST_F(Agents, AreasLimitSamplingAndWalking) {
  Block({-5, -0.5f, 0}, {10, 1, 10});
  // The two blocks meet at x = 0, with one area on either side.
  Block({5, -0.5f, 0}, {10, 1, 10}, R"(["CameMove"])");
  const AreaMask camera = Navigation::FindArea("CameMove");
  EXPECT_EQ(Navigation::FindArea("Walkable"), kWalkableArea);
  EXPECT_EQ(Navigation::Sample({-3, 6, 1}, 20, kWalkableArea), Vec3(-3, 0, 1));
  // The nearest point of this area is at x = 0, 3 away. A reach of 10 finds it and the reach of 2
  // below does not.
  EXPECT_THAT(Navigation::Sample({-3, 0, 1}, 10, camera).value(), IsNear({0, 0, 1}, 0.5f));
  EXPECT_FALSE(Navigation::Sample({-3, 0, 1}, 2, camera));
  EXPECT_FALSE(Navigation::Sample({}, 10, Navigation::FindArea("Swamp")));
  EXPECT_FALSE(Navigation::Sample(Vec3(NAN), 10));

  NavAgent& agent = Agent({-5, 0, 0});
  agent.SetAreas(kWalkableArea);
  // Without leave to enter the second area the agent still sets off, and stops at the border.
  EXPECT_THAT(Trail(agent, {5, 0, 0}).back(), IsNear({}, 0.5f));
  agent.SetAreas(kAllAreas);
  EXPECT_EQ(Trail(agent, {5, 0, 0}).back(), Vec3(5, 0, 0));
}

TEST_F(Agents, APathIsPartialUntilTheGroundConnects) {
  Field();
  // The gate is 50 wide on a field of 40, so no way leads round it.
  Node& gate = Wall({0, 2, 0}, {50, 4, 1});
  NavAgent& agent = Agent({0, 0, -15});
  agent.SetDestination({0, 0, 8});
  EXPECT_EQ(agent.Status(), PathStatus::Partial);
  // From z = -15 the path ends near z = -1, in front of the gate's face at -0.5.
  EXPECT_NEAR(agent.RemainingDistance(), 14, 0.5f);
  gate.DestroyNow();
  // No destination is set again, so the agent must find by itself that the way is open. The whole
  // 23 units take 5.75 seconds at speed 4.
  RunSeconds(7);
  EXPECT_EQ(agent.Status(), PathStatus::Complete);
  EXPECT_EQ(At(agent), Vec3(0, 0, 8));
}

TEST_F(Agents, ObeyPausesMovesFromOutsideAndBeingSwitchedOff) {
  Field();
  NavAgent& agent = Agent({}, 0);
  agent.SetDestination({10, 0, 0});
  RunSeconds(1);
  EXPECT_EQ(agent.RemainingDistance(), 10);

  agent.SetSpeed(4);
  // The agent is put elsewhere while under way. It must go on from (10, 0, 8), so that one second
  // at speed 4 leaves it at z = 4.
  agent.GetNode().SetPosition({10, 0, 8});
  RunSeconds(1);
  EXPECT_THAT(At(agent), IsNear({10, 0, 4}));

  agent.SetEnabled(false);
  EXPECT_FALSE(agent.SetDestination({}));
  agent.SetEnabled(true);
  // Switching off and on again, followed by a refused destination, must not bring the old walk
  // back to life.
  EXPECT_FALSE(agent.SetDestination(Vec3(NAN)));
  RunSeconds(1);
  EXPECT_THAT(At(agent), IsNear({10, 0, 4}));
  EXPECT_EQ(agent.Status(), PathStatus::Invalid);
}

TEST_F(Agents, WithoutGroundTheyStillArrive) {
  // With nothing to walk on, the agent goes to the very point, height included.
  EXPECT_EQ(Trail(Agent({}), {3, 1, 4}).back(), Vec3(3, 1, 4));
  EXPECT_EQ(Logged("no navigation ground"), 1);
}

TEST_F(Agents, SteerRoundARowOfObstaclesUnlessAvoidanceIsOff) {
  Field();
  // The short way round is walled off.
  Wall({7, 2, 0}, {10, 4, 1});
  // Obstacles of radius 0.5 at a spacing of 1 touch each other. The row ends at x = 1.5 and the
  // wall begins at 2, so the way round leads past the left end.
  for (int x = -2; x <= 1; ++x) Obstacle(Vec3(x, 0, 0));
  for (const float speed : {4.f, 16.f}) {
    NavAgent& agent = Agent({0.2f, 0, -6}, speed);
    for (const Vec3& place : Trail(agent, {0, 0, 6})) {
      for (int x = -2; x <= 1; ++x) ASSERT_GT(glm::distance(place, Vec3(x, 0, 0)), 0.95f) << speed;
    }
    EXPECT_EQ(At(agent), Vec3(0, 0, 6));

    agent.SetAvoidance(Avoidance::None);
    // With avoidance off the agent walks straight through the row, so obstacles act on the
    // steering and not on the path.
    for (const Vec3& place : Trail(agent, {0, 0, -6})) ASSERT_EQ(place.x, 0);
    agent.GetNode().DestroyNow();
  }
}

TEST_F(Agents, TheHigherNumberGivesWayHeadOn) {
  Field();
  NavAgent &first = Agent({0, 0, -6}), &second = Agent({0, 0, 6});
  second.SetPriority(51);
  first.SetDestination({0, 0, 9});
  second.SetDestination({0, 0, -9});
  float firstAside = 0, secondAside = 0;
  ASSERT_TRUE(RunUntil([&] {
    EXPECT_GT(glm::distance(At(first), At(second)), 0.95f);
    firstAside = std::max(firstAside, std::abs(At(first).x));
    secondAside = std::max(secondAside, std::abs(At(second).x));
    return first.RemainingDistance() + second.RemainingDistance() == 0;
  }));
  // Both may step aside a little, but the one numbered 51 has to make more than twice the detour.
  EXPECT_GT(secondAside, 2 * firstAside);
}

TEST_F(Agents, EveryoneInAMeleeGetsWithinReachThoughTheFirstBlockTheWay) {
  Field();
  Obstacle({});
  std::vector<NavAgent*> closingIn;
  for (int i = 0; i < 30; ++i) {
    closingIn.push_back(&Agent({Random().Range(-12.f, 12.f), 0, Random().Range(6.f, 18.f)}, i % 2 ? 4 : 16));
    // Differing numbers settle for each pair who gives way.
    closingIn.back()->SetPriority(50 + i);
  }
  EXPECT_TRUE(RunUntil(
      [&] {
        std::erase_if(closingIn, [](NavAgent* agent) {
          // The destination is set anew on each check, so the path starts from where the crowd has
          // pushed the agent.
          agent->SetDestination({});
          if (agent->RemainingDistance() > 1.5f) return false;
          agent->SetEnabled(false);
          // Whoever arrives becomes an obstacle for those behind, so the ring round the middle
          // gets tighter as the list empties.
          agent->GetNode().Add<NavObstacle>();
          return true;
        });
        return closingIn.empty();
      },
      15));
}

}  // namespace
