/*
 * Colliders are placed in a scene and searched with rays, swept spheres and overlap spheres, while
 * triggers are moved to see which contacts they report. Expected distances follow from shape,
 * scale and turn. ContactLog gathers the trigger messages a node receives, which arrive as frames
 * run. The last test leaves the scene out and compares the sweep of single solids with distances
 * sampled along the way.
 */
#include "platform/physics/physics.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/core/random.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/solid.h"
#include "support/platform/allocations.h"
#include "support/platform/engine_test.h"
#include "support/platform/near.h"

using namespace platform;
using testing::ElementsAre;

namespace {

struct ContactLog : Component {
  bool OnMessage(const Message& message) override {
    if (message.name != kTriggerEnter) return false;
    // The name is noted before react runs, because react may destroy the object it came from.
    names.push_back(std::get<Handle<Object>>(message.argument)->Name());
    if (react) react();
    return true;
  }

  std::vector<std::string> names;
  Action react;
};

struct Colliders : EngineTest {
  Colliders() { RegisterPhysicsComponents(); }

  // The collider text is pasted behind "type":, so it has to begin with the quoted type and may go
  // on with further fields.
  Node& Place(const std::string& name, Vec3 position, const std::string& collider) {
    Node& node = Build(fmt::format(R"({{"name": "{}", "components": [{{"type": {}}}]}})", name, collider));
    node.SetPosition(position);
    return node;
  }
  static std::vector<std::string> Within(Vec3 center, float radius, LayerMask layers = kAllLayers) {
    // The list starts with an empty handle that the search has to clear away, since the loop below
    // asks every entry for its name.
    std::vector<Handle<Collider>> found{Handle<Collider>()};
    Physics::OverlapSphere(center, radius, found, layers);
    std::vector<std::string> names;
    for (const auto& collider : found) names.push_back(collider->Name());
    return names;
  }
};

TEST_F(Colliders, CastsMeetEveryShapeAsItIsTurnedAndScaled) {
  const struct {
    const char* collider;
    Vec3 angles;
    // The box moved by -1 reaches 1 + 0.5 = 1.5 towards the ray, which scale 2 makes 3. Turned by
    // 45 degrees, a box shows its edge at the root of 2. The capsule of height 3 gives 1.5 * 2 = 3
    // once it lies along z.
    float depth;  ///< From the node to the surface, at scale 2.
  } cases[] = {
      {R"("BoxCollider", "center": [0, 0, -1])", {}, 3}, {R"("BoxCollider")", {0, 45, 0}, std::sqrt(2.f)},
      {R"("BoxCollider", "size": [1, 1, 0])", {}, 0},    {R"("SphereCollider")", {}, 1},
      {R"("CapsuleCollider", "height": 3)", {}, 1},      {R"("CapsuleCollider", "height": 3)", {90, 0, 0}, 3},
      {R"("MeshCollider", "mesh": "cube")", {}, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.collider);
    Node& node = Place("Shape", {0, 0, 10}, test.collider);
    // This search runs before the node is scaled and turned, so the ones below show that later
    // changes are picked up.
    EXPECT_TRUE(Physics::Raycast({}, 100));
    node.SetLocalScale(Vec3(2));
    node.SetEulerAngles(test.angles);

    const auto ray = Physics::Raycast({}, INFINITY), sphere = Physics::SphereCast({}, 0.5f, 100);
    ASSERT_TRUE(ray && sphere);
    EXPECT_THAT(ray->point, IsNear({0, 0, 10 - test.depth}));
    // The box turned by 45 degrees sets this limit: either face at its edge has a normal with z =
    // -0.707.
    EXPECT_LT(ray->normal.z, -0.7f);
    // The sphere's centre stops its own radius of 0.5 short of the surface.
    EXPECT_NEAR(sphere->distance, 9.5f - test.depth, 1e-3f);
    EXPECT_THAT(sphere->point, IsNear(ray->point));
    EXPECT_FALSE(Physics::Raycast({}, 9.9f - test.depth));
    EXPECT_FALSE(Physics::Raycast({{}, -kForward}, 100));
    // The tallest shape here reaches 3 above the node, so a ray at 3.1 passes over them all.
    EXPECT_FALSE(Physics::Raycast({{0, 3.1f, 0}}, 100));
    EXPECT_EQ(Within({}, 10.01f - test.depth).size(), 1u);
    EXPECT_EQ(Within({}, 9.99f - test.depth).size(), 0u);
    node.DestroyNow();
  }
}

TEST_F(Colliders, QueriesKeepToLayersLiveCollidersAndTheirOrder) {
  Node& far = Place("Far", {0, 0, 6}, R"("BoxCollider")");
  Node& near = Place("Near", {0, 0, 3}, R"("CapsuleCollider")");
  Place("Around", {}, R"("BoxCollider")");
  Place("AroundToo", {}, R"("SphereCollider")");
  far.SetLayer(8);

  const auto hits = Physics::RaycastAll({}, 100);
  // The ray starts inside Around and AroundToo, and a shape it starts in is not a hit. Near comes
  // first although Far was made earlier.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->Name(), "Near");
  EXPECT_EQ(Physics::Raycast({}, 100, Layers::MaskOf(8))->collider->Name(), "Far");

  far.SetActive(false);
  near.Get<Collider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({}, 100));
  near.Get<Collider>()->SetEnabled(true);
  far.SetActive(true);
  // Overlaps come in the order in which the nodes were made, which switching off and on again does
  // not change.
  EXPECT_THAT(Within({}, 20), ElementsAre("Far", "Near", "Around", "AroundToo"));
  EXPECT_THAT(Within({0, 0, 5}, 2, Layers::MaskOf(0)), ElementsAre("Near"));

  far.Get<BoxCollider>()->SetSize({1, 1, 10});
  // The box now reaches from z = 1 to 11, so its front lies before Near.
  EXPECT_EQ(Physics::Raycast({}, 100)->distance, 1);
  // A collider at no valid place must drop out of the search without spoiling it for the others.
  far.SetPosition(Vec3(NAN));
  EXPECT_EQ(Physics::Raycast({}, 100)->collider->Name(), "Near");
  EXPECT_TRUE(Within(Vec3(NAN), 1).empty());
}

TEST_F(Colliders, RaysFindNoGapInAMeshOfManyTriangles) {
  Place("Ball", {}, R"("MeshCollider", "mesh": "sphere")").SetLocalScale(Vec3(10));
  for (int pitch = -90; pitch <= 90; pitch += 15) {
    for (int yaw = 0; yaw < 360; yaw += 15) {
      const Vec3 direction = FromEuler(Vec3(pitch, yaw, 0)) * kForward;
      const auto hit = Physics::Raycast({-20.f * direction, direction}, 100);
      ASSERT_TRUE(hit);
      // From 20 away to a radius of 5 leaves 15. Flat triangles lie a little inside the round
      // surface, so the range leans towards more.
      ASSERT_NEAR(hit->distance, 15.1f, 0.15f);
    }
  }
}

TEST_F(Colliders, AFastTriggerStrikesEverythingOnItsWayOncePerContact) {
  ContactLog& first = Place("A", {0, 0, 5}, R"("CapsuleCollider")").Add<ContactLog>();
  // The shot is 0.1 wide to each side and the capsules have radius 0.5. This one comes within 0.05
  // of the line and is struck, while Beside stays 0.15 away and is missed.
  Place("B", {0.55f, 0, 10}, R"("CapsuleCollider")");
  Place("Beside", {0.65f, 0, 15}, R"("CapsuleCollider")");
  Place("C", {0, 0, 20}, R"("SphereCollider", "trigger": true)");
  Node& shot = Place("Shot", {}, R"("BoxCollider", "trigger": true, "size": [0.2, 0.2, 0.2])");
  const ContactLog& struck = shot.Add<ContactLog>();
  // One frame at the start gives the trigger a place from which its flight can be measured.
  RunFrames();
  shot.SetPosition({0, 0, 20});
  // The first frame covers the whole flight. The others show that resting inside C is not reported
  // again.
  RunFrames(5);
  EXPECT_THAT(struck.names, testing::UnorderedElementsAre("A", "B", "C"));
  EXPECT_THAT(first.names, ElementsAre("Shot"));

  // Being moved while switched off is not a flight.
  shot.SetActive(false);
  shot.SetPosition({});
  shot.SetActive(true);
  RunFrames();
  EXPECT_EQ(struck.names.size(), 3u);

  // The shot is destroyed while its contact is being delivered, and the frame must get through
  // that.
  first.react = [&] { shot.DestroyNow(); };
  shot.SetPosition({0, 0, 12});
  RunFrames();
  EXPECT_THAT(first.names, ElementsAre("Shot", "Shot"));
}

TEST_F(Colliders, SearchesAllocateNothingOnceTheirListsHaveRoom) {
  if (!AllocationCount()) GTEST_SKIP() << "this build does not count allocations";
  Place("Target", {0, 0, 10}, R"("CapsuleCollider")");
  Node& first = Place("First", {0, 0, 10}, R"("SphereCollider", "trigger": true)");
  RunFrames(2);
  std::vector<Handle<Collider>> found;
  // This gives the list room for two entries, as many as the measured search finds. Making nodes
  // allocates as well, so Second is built before the count is taken.
  Physics::OverlapSphere({0, 0, 10}, 1, found);
  first.SetPosition({0, 0, -10});
  Node& second = Place("Second", {0, 0, 30}, R"("SphereCollider", "trigger": true)");
  RunFrames();

  // A trigger that touches something for the first time, and a search into the same list.
  const auto before = AllocationCount();
  second.SetPosition({0, 0, 10});
  RunFrames();
  Physics::OverlapSphere({0, 0, 10}, 1, found);
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(found.size(), 2u);
}

TEST(Solids, TouchExactlyWhenTheirGapSaysSo) {
  // The fixed seed repeats the same shapes in each run, so a failing index can be looked up again.
  RandomSource random(7);
  const auto point = [&](float range) {
    return Vec3{random.Range(-range, range), random.Range(-range, range), random.Range(-range, range)};
  };
  for (int i = 0; i < 600; ++i) {
    const Quat turn = FromEuler(point(180));
    const Solid shapes[] = {
        {OrientedBox{point(1), {turn * kRight, turn * kUp, turn * kForward}, glm::abs(point(2))}},
        {Triangle{point(3), point(3), point(3)}},
        {Segment{point(3), point(3)}, 0.3f}};
    const Solid& shape = shapes[i % 3];
    // The sweep ends near the mirror image of its start, so it passes close to the shapes round
    // the middle.
    const Vec3 start = point(6), sweep = point(2) - 2.f * start;
    float gap = INFINITY;
    for (int step = 0; step <= 600; ++step)
      gap = std::min(gap, shape.DistanceTo(start + sweep * (step / 600.f)));

    const auto touches = [&](float radius) {
      // A segment whose ends coincide is a sphere of the given radius.
      return Solid{Segment{start, start}, radius}.Touches(shape, sweep);
    };
    // The distance may be below zero inside a shape, and a radius may not.
    ASSERT_TRUE(touches(std::max(0.f, gap) + 0.01f)) << i;
    // A sweep is at most 14 * 1.732 = 24.2 long, which makes steps of 0.04. The sampled gap can
    // thus exceed the true one by about 0.02, and 0.03 allows for that. Smaller gaps are skipped,
    // as the radius would turn negative.
    ASSERT_TRUE(gap < 0.03f || !touches(gap - 0.03f)) << i;
  }
}

}  // namespace
