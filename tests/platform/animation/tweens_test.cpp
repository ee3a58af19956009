/*
 * Moves nodes and plain values over time and checks their place between frames, the moment of
 * completion and what prevents it. The tests share one counting action, so a completion that comes
 * early, twice or after a stop shows in the count.
 */
#include "platform/animation/tweens.h"

#include "support/platform/engine_test.h"
#include "support/platform/near.h"

using namespace platform;

namespace {

struct FreeTweens : EngineTest {
  Node& node = Node::Create("Mover");
  int completed = 0;
  Action count = [this] { ++completed; };
};

TEST_F(FreeTweens, AJumpPassesItsPeakAndLandsExactlyOnTime) {
  Tweens::MoveAlong(node, {{5, 5, 0}, {10, 0, 0}}, {.time = 0.5f, .onComplete = count});
  // Fifteen frames are half of the 0.5 s, where the path is at its middle point. After 29 it may
  // not have ended; after 31 it must have.
  RunFrames(15);
  EXPECT_THAT(node.Position(), IsNear({5, 5, 0}, 0.01f));
  RunFrames(14);
  EXPECT_EQ(completed, 0);
  RunFrames(2);
  EXPECT_EQ(node.Position(), Vec3(10, 0, 0));
  RunSeconds(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(FreeTweens, ASpeedGivesAnEvenPaceOverUnevenStretches) {
  // The path is about 12.46 long, so at speed 6 it takes 2.08 s: all 120 frames are under way,
  // each covering 6 / 60 = 0.1.
  Tweens::MoveAlong(node, {{0, 0, 0}, {1, 1, 0}, {12, 0, 0}}, {.speed = 6, .onComplete = count});
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 before = node.Position();
    RunFrames();
    ASSERT_NEAR(glm::distance(before, node.Position()), 0.1f, 0.02f) << frame;
  }
  ASSERT_TRUE(RunUntil([&] { return completed == 1; }, 0.3f));

  // A move over no distance takes no time, yet it completes in the next frame, not inside the
  // call.
  Tweens::MoveTo(node, node.Position(), {.speed = 6, .onComplete = count});
  EXPECT_EQ(completed, 1);
  RunFrames();
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(node.Position(), Vec3(12, 0, 0));
}

TEST_F(FreeTweens, AValueWaitsForItsDelayAndItsCompletionMayStartTheNext) {
  float value = -1;
  const auto set = [&](float now) { value = now; };
  Tweens::Value(node, 2, 4, set,
                {.delay = 0.5f, .onComplete = [&] { Tweens::Value(node, value, 0, set, {}); }});
  RunSeconds(0.4f);
  EXPECT_EQ(value, -1);
  // Of the 1 s passed, 0.5 was delay, so the value is halfway from 2 to 4.
  RunSeconds(0.6f);
  EXPECT_NEAR(value, 3, 0.01f);

  node.SetActive(false);
  RunSeconds(5);
  EXPECT_NEAR(value, 3, 0.01f);
  node.SetActive(true);
  // The first half second finishes the rise to 4; the second brings the follow-up halfway down to
  // 2.
  RunSeconds(1);
  EXPECT_NEAR(value, 2, 0.1f);
}

TEST_F(FreeTweens, StoppedReplacedAndOrphanedOnesNeverComplete) {
  Node &stopped = Node::Create("Stopped"), &destroyed = Node::Create("Destroyed");
  for (Node* each : {&node, &stopped, &destroyed}) Tweens::MoveTo(*each, {6, 0, 0}, {.onComplete = count});
  RunSeconds(0.5f);
  Tweens::Stop(stopped);
  destroyed.Destroy();
  // A new move on the same node replaces the running one, whose completion must not be counted.
  Tweens::MoveTo(node, {0, 1, 0}, {.time = 0.1f});
  RunSeconds(1);
  EXPECT_THAT(stopped.Position(), IsNear({3, 0, 0}));
  EXPECT_EQ(node.Position(), Vec3(0, 1, 0));

  // Both moves end in the same frame. The first one's completion stops the second before it can
  // count.
  Tweens::MoveTo(node, {}, {.onComplete = Tweens::StopAll});
  Tweens::MoveTo(stopped, {}, {.onComplete = count});
  RunSeconds(2);
  EXPECT_EQ(completed, 0);
}

}  // namespace
