/*
 * Runs animation states and single clips on real nodes and checks what they leave behind. A
 * fixture builds each tree from JSON: a root that carries a recording component beside the
 * animation under test, and a child named body at (1, 2, 3), a place no track mentions, so a
 * restored value can be told from an animated one. Time moves through RunSeconds, RunFrames or a
 * direct Update, and results are read from the nodes, the recorded messages and the log.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation_components.h"
#include "platform/animation/simple_animation.h"
#include "support/platform/allocations.h"
#include "support/platform/engine_test.h"
#include "support/platform/near.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct AnimatedLamp : Component {
  void DeclareFields(Fields& fields) override { fields("color", color)("level", level)("fade", fade); }
  void OnFieldsChanged() override { ++changes; }
  bool OnMessage(const Message& message) override {
    // Refusing one name lets a test see how an event that nobody handles is logged.
    if (message.name == "Unknown") return false;
    const auto* text = std::get_if<std::string>(&message.argument);
    // A text argument is joined with a colon, so "Notify" with "a;b" is kept as "Notify:a;b". An
    // argument of another type is left out.
    heard.push_back(std::string(message.name) + (text ? ":" + *text : ""));
    // The message is recorded first, so it counts even if the reaction destroys this component. No
    // member may be touched after this call.
    if (react) react();
    return true;
  }

  Color color;
  int32_t level = 0;
  Curve fade;
  int changes = 0;
  std::vector<std::string> heard;
  Action react;
};

struct Animators : EngineTest {
  Animators() {
    RegisterAnimationComponents();
    RegisterComponents<AnimatedLamp>();
  }

  // Splices the component's JSON in after the lamp. Each call points lamp and body at the newest
  // tree; an earlier tree stays in the scene unless the test destroys it.
  Node& BuildWith(const std::string& component) {
    Node& root = Build(R"({"components": [{"type": "AnimatedLamp"}, )" + component +
                       R"(], "children": [{"name": "body", "position": [1, 2, 3]}]})");
    lamp = root.Get<AnimatedLamp>();
    body = root.Find("body");
    return root;
  }
  Animator& Animate(const std::string& controller) {
    return *BuildWith(R"({"type": "Animator", "controller": )" + controller + "}").Get<Animator>();
  }

  Handle<AnimatedLamp> lamp;
  Handle<Node> body;
};

// The states move different properties on purpose: idle only y, hit only x, death only rotation
// and scale. Leaving a state therefore shows whether its property was put back. The single scale
// key holds 3 on all axes from the start.
constexpr const char* kFighter = R"({"name": "footman", "states": {
  "idle": {"loop": true, "tracks": {"body:position.y": [[0, 0], [1, 10]]}},
  "hit": {"next": "idle", "tracks": {"body:position.x": [[0, 5], [0.5, 6]]}},
  "death": {"tracks": {"body:rotation": [[0, 0, 0, 0], [2, 0, 180, 0]], "body:scale": [[0, 3]]}}}})";

TEST_F(Animators, PlayStatesAtTheirSpeedAndUndoWhatTheLastOneMoved) {
  Animator& animator = Animate(kFighter);
  EXPECT_EQ(animator.Controller()->Name(), "footman");
  EXPECT_EQ(animator.ClipLength("death"), 2);
  EXPECT_EQ(animator.ClipLength("run"), 0);
  // 1.25 s in a loop of 1 s is 0.25 s into the second lap, so y is 2.5.
  RunSeconds(1.25f);
  EXPECT_THAT(body->LocalPosition(), IsNear({1, 2.5f, 3}));

  animator.PlayFromStart("death");
  // A step of zero applies the new pose without moving time. Death has no position track, so y
  // must return to 2.
  animator.Update(0);
  EXPECT_EQ(body->LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(body->LocalScale(), Vec3(3));
  animator.SetSpeed(4);
  // At speed 4 this covers 1 s of the 2 s turn, which is 90 degrees.
  RunSeconds(0.25f);
  EXPECT_THAT(body->Forward(), IsNear(kRight));
  // Now 3 s have been played. The pose holds at the last key, while the normalized time runs on to
  // 3 / 2 = 1.5.
  RunSeconds(0.5f);
  EXPECT_THAT(body->Forward(), IsNear(-kForward));
  EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 1e-3f);

  animator.Play("hit");
  // The speed outlasts the change of state, so 1 s is played: past the 0.5 s of hit and on into
  // idle, which leaves x alone.
  RunSeconds(0.25f);
  EXPECT_EQ(animator.StateName(), "idle");
  EXPECT_EQ(body->LocalPosition().x, 1);
  EXPECT_EQ(body->LocalScale(), kOne);
  EXPECT_THAT(body->Forward(), IsNear(kForward));
}

TEST_F(Animators, PlayRestartsOnlyAStateThatHasEnded) {
  Animator& animator = Animate(kFighter);
  animator.Play("death");
  RunSeconds(1);
  // Neither call may disturb the running state: one names the state already playing, the other a
  // state that doesn't exist. Time stays at 1 of 2 s.
  animator.Play("death");
  animator.Play("nonsense");
  EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f);
  EXPECT_EQ(Logged("no state \"nonsense\""), 1);
  // With 3 s played the state is over, so the same call now starts it again.
  RunSeconds(2);
  animator.Play("death");
  EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(Animators, HoldWhileDisabledAndStartOverAfterDeactivation) {
  Animator& animator = Animate(kFighter);
  animator.Play("death");
  RunSeconds(1);
  // Disabling freezes the pose at 1 s and keeps the state. Deactivating the node below makes the
  // animator forget it and begin with the first state.
  animator.SetEnabled(false);
  RunSeconds(1);
  EXPECT_THAT(body->Forward(), IsNear(kRight));

  animator.SetEnabled(true);
  EXPECT_EQ(animator.StateName(), "death");
  animator.GetNode().SetActive(false);
  animator.GetNode().SetActive(true);
  RunFrames();
  EXPECT_EQ(animator.StateName(), "idle");
  EXPECT_THAT(body->Forward(), IsNear(kForward));
}

TEST_F(Animators, ParametersCauseTransitionsInEachCloneByItself) {
  Animator& original = Animate(R"({
    "states": {"in": {"length": 1}, "out": {"length": 3}, "drop": {"length": 2}},
    "transitions": [{"from": "in", "to": "out", "when": {"out": true}}, {"to": "drop", "when": {"state": 2}}]})");
  Animator& clone = *original.GetNode().Clone().Get<Animator>();
  EXPECT_EQ(clone.StateLength(), 1);
  clone.SetBool("out", true);
  // This value meets no condition, so the original must stay where it is, also when the clone
  // moves on.
  original.SetInteger("state", 1);
  RunFrames();
  EXPECT_EQ(clone.StateLength(), 3);
  EXPECT_EQ(original.StateName(), "in");

  // A transition without "from" applies in "out" too. One of its 2 s then gives 0.5.
  clone.SetInteger("state", 2);
  RunSeconds(1);
  EXPECT_EQ(clone.StateName(), "drop");
  EXPECT_NEAR(clone.NormalizedTime(), 0.5f, 1e-3f);
}

TEST_F(Animators, SendEachEventOnceALapAlsoWhenAStepLeapsOverIt) {
  // The events are out of order, and no length or track is given, so the lap ends at the last
  // event, at 1 s.
  Animator& animator = Animate(R"({"states": {"beat": {"loop": true,
    "events": [[1, "End"], [0, "Start"], [0.5, "Notify", "a;b"], [0.6, "Unknown"]]}}})");
  animator.Update(0.4f);
  EXPECT_THAT(lamp->heard, ElementsAre("Start"));
  // The step goes from 0.4 to 1.55: the rest of the first lap, then the second up to 0.55, which
  // passes Start and Notify again.
  animator.Update(1.15f);
  EXPECT_THAT(lamp->heard, ElementsAre("Start", "Notify:a;b", "End", "Start", "Notify:a;b"));
  // A huge step must not replay every lap it leaps over. Five messages are there already, so at
  // most eight may be added.
  animator.Update(1e30f);
  EXPECT_LE(lamp->heard.size(), 13u);
  EXPECT_EQ(Logged("\"Unknown\""), 1);
}

TEST_F(Animators, AnEventSeesItsPoseAndMayChangeTheStateOrDestroyTheNode) {
  const std::string controller = R"({"states": {
    "drop": {"next": "rest", "tracks": {"body:position.y": [[0, 5], [0.1, 0]]}, "events": [[0.1, "A"], [0.1, "B"]]},
    "rest": {}, "other": {"length": 9}}})";
  Animator& animator = Animate(controller);
  // Both events lie at 0.1 s. The pose of that moment must be applied before A is sent, and the
  // change of state must keep B from following.
  lamp->react = [&] {
    EXPECT_EQ(body->LocalPosition().y, 0);
    animator.Play("other");
  };
  RunSeconds(1);
  EXPECT_THAT(lamp->heard, ElementsAre("A"));
  EXPECT_EQ(animator.StateName(), "other");

  Animate(controller);
  int calls = 0;
  // The node disappears while its own event is being sent, so the animator must stop there and not
  // go on to B.
  lamp->react = [&] {
    ++calls;
    lamp->GetNode().DestroyNow();
  };
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(Animators, SimpleAnimationsSetFieldsAndOutliveTheirTargets) {
  // Two keys at 0.25 s make the active flag jump instead of blend. No node is called tail, so that
  // track is logged and the others still play.
  Node& root = BuildWith(R"({"type": "SimpleAnimation", "clip": {"tracks": {
    "AnimatedLamp.color.a": [[0, 1], [1, 0]], "AnimatedLamp.level": [[0, 0], [1, 8]],
    "body:active": [[0, 1], [0.25, 1], [0.25, 0]], "tail:scale": [[0, 1]]}}})");
  RunSeconds(0.5f);
  EXPECT_NEAR(lamp->color.a, 0.5f, 1e-3f);
  EXPECT_EQ(lamp->color.r, 1);
  EXPECT_EQ(lamp->level, 4);
  EXPECT_GT(lamp->changes, 0);
  EXPECT_FALSE(body->IsActiveSelf());
  EXPECT_EQ(Logged("tail:scale"), 1);

  // The clip must run to its end although two of its tracks have lost their target.
  lamp->DestroyNow();
  RunSeconds(1);
  SimpleAnimation& animation = *root.Get<SimpleAnimation>();
  EXPECT_FALSE(animation.IsPlaying());
  // Enabling again plays from the start, where the active flag is 1.
  animation.SetEnabled(false);
  animation.SetEnabled(true);
  RunFrames();
  EXPECT_TRUE(body->IsActiveSelf());
}

TEST_F(Animators, BindTheirClipsWhenTheyGoLiveAndRestAsAtTheirFirstFrame) {
  if (!AllocationCount()) GTEST_SKIP() << "the sanitizer owns the allocator";
  const std::string components[] = {
      R"({"type": "Animator", "controller": )" + std::string(kFighter) + "}",
      R"({"type": "SimpleAnimation", "clip": {"tracks": {"body:position.y": [[0, 0], [1, 10]]}}})"};
  for (const std::string& component : components) {
    SCOPED_TRACE(component);
    // The one before gives the list of live animations its room.
    Node& before = BuildWith(component);
    RunFrames();
    before.DestroyNow();
    BuildWith(component);
    // Counting begins after the build, so clips may be bound while the node goes live, but the
    // first frame may not allocate.
    const int64_t allocations = *AllocationCount();
    RunFrames();
    EXPECT_EQ(*AllocationCount(), allocations);
    // A y other than 2 proves that the animation did run in the measured frame.
    EXPECT_NE(body->LocalPosition().y, 2);
  }

  // What is set between going live and the first frame is what a state that leaves it puts back.
  Animator& animator = Animate(kFighter);
  body->SetLocalPosition({7, 8, 9});
  RunFrames();
  animator.PlayFromStart("death");
  animator.Update(0);
  EXPECT_EQ(body->LocalPosition(), Vec3(7, 8, 9));
}

TEST_F(Animators, CurvesAreFields) {
  const Node& node =
      Build(R"({"components": [{"type": "AnimatedLamp", "fade": [[0, 0, 0], [2, 4, 0, 1]]}]})");
  // A quarter of the way between two flat slopes is 0.15625 of the rise, and 4 times that is
  // 0.625. Reading it from a clone shows that curves are copied with the other fields.
  EXPECT_FLOAT_EQ(node.Clone().Get<AnimatedLamp>()->fade.Evaluate(0.5f), 0.625f);
  EXPECT_THROW(Build(R"({"components": [{"type": "AnimatedLamp", "fade": [[0]]}]})"), JsonError);
}

TEST_F(Animators, FaultyControllersAreRefusedWithTheReason) {
  // Each controller is paired with a part of the message it must cause. The misspelt "lenght" is
  // intended: an unknown key has to be named, not ignored.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"states": {}})", "at least one state"},
      {R"({"states": {"a": {"next": "b"}}})", "the name of a state"},
      {R"({"states": {"a": {"lenght": 1}}})", "lenght"},
      {R"({"states": {"a": {"length": 1, "events": [[2, "Late"]]}}})", "covers the events"},
      {R"({"states": {"a": {"tracks": {"body:place": [[0, 1]]}}}})", "position, rotation"},
      {R"({"states": {"a": {"tracks": {"position": [[0, 1, 2, 3], [1, 1]]}}}})", "keys of one length"},
      {R"({"states": {"a": {"tracks": {"position.x": []}}}})", "keys of one length"},
      {R"({"states": {"a": {}}, "transitions": [{"to": "a"}]})", "a condition"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Animate(test.first); }, testing::ThrowsMessage<JsonError>(HasSubstr(test.second)));
  }
}

}  // namespace
