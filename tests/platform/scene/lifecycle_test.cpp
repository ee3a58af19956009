/*
 * Pins down when components get their steps, how routines and timed calls wait, and what survives
 * destruction, scenes and runs. Most cases attach a component that writes its steps into a diary,
 * advance the engine, and compare the lines with the expected order. The diary belongs to the
 * current run and is emptied when taken, so a comparison covers only what happened since the last
 * one. Hooks let a test destroy objects or throw from inside a step.
 */
#include "platform/core/clock.h"
#include "platform/core/per_run.h"
#include "platform/scene/scene.h"
#include "support/platform/allocations.h"
#include "support/platform/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
  std::vector<std::string> lines;
};

// The exchange leaves an empty list behind, so the next call starts afresh.
std::vector<std::string> TakeDiary() { return std::exchange(PerRun<Diary>().lines, {}); }

/// Notes each of its steps, and runs the hook that a test has put on it.
class Witness : public Component {
 public:
  // Writes the line before it runs the hook, so a step that throws or destroys its own component
  // is still on record.
  void Note(const std::string& step) {
    PerRun<Diary>().lines.push_back(Name() + " " + step);
    if (hooks.contains(step)) hooks[step]();
  }

  // Keyed by the name of a step, such as "frame", or by the word that a routine passes to Note.
  // Creation and enabling happen while the component is added, before a test can set a hook for
  // them.
  std::map<std::string, Action> hooks;

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnFrameStep() override { Note("frame"); }
  void OnLateStep() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
};

// An empty parent handle puts the node at the top of the scene.
Witness& AddWitness(std::string name, Handle<Node> parent = {}) {
  return Node::Create(name, parent).Add<Witness>();
}

// The wait and the word are taken by value because a coroutine outlives the call that starts it.
// The witness is only a reference, so the routine must not resume after its component is gone.
Routine Tell(Witness& witness, Wait wait, std::string word) {
  co_await wait;
  witness.Note(word);
}

using Lifecycle = EngineTest;

TEST_F(Lifecycle, StepsRunInFrameOrder) {
  Witness& a = AddWitness("a");
  a.StartRoutine(Tell(a, EndOfFrame{}, "end"));
  a.StartRoutine(Tell(a, NextFrame{}, "routine"));
  // Destruction is deferred: the node still gets its entire first frame, end-of-frame routine
  // included, but no second "a frame".
  a.GetNode().Destroy();
  RunFrames(2);
  EXPECT_THAT(TakeDiary(), ElementsAre("a created", "a enabled", "a started", "a frame", "a routine",
                                       "a late", "a end", "a disabled", "a destroyed"));
  // The flags stand for the fixed, frame and late steps. Witness does not override the fixed one.
  EXPECT_THAT(ComponentType::Of<Witness>().hasStep, ElementsAre(false, true, true));
}

/// Notes the delta that each of its fixed and frame steps sees.
struct Pendulum : Component {
  // Inside a fixed step the clock reports the fixed length, not that of the frame around it.
  void OnFixedStep() override { fixed.push_back(Clock::Delta()); }
  void OnFrameStep() override { frame.push_back(Clock::Delta()); }
  std::vector<float> fixed, frame;
};

TEST_F(Lifecycle, FixedStepsKeepPaceWithScaledTimeAndALongFrameCountsAsAThird) {
  Pendulum& pendulum = Node::Create("pendulum").Add<Pendulum>();
  const auto stepsAfter = [&](float seconds) {
    // Cleared before each frame so the result holds that frame's steps alone, while the list of
    // frame deltas keeps growing for the check at the end.
    pendulum.fixed.clear();
    engine.RunFrame(seconds);
    return pendulum.fixed;
  };
  const std::vector<float> fiveSteps(5, Clock::kFixedStep);
  Clock::SetScale(2);
  EXPECT_EQ(stepsAfter(0.05f), fiveSteps);
  EXPECT_EQ(Clock::UnscaledDelta(), 0.05f);
  Clock::SetScale(0);
  EXPECT_THAT(stepsAfter(1), IsEmpty());
  Clock::SetScale(1);
  // The long frame is cut to 1/3 second, and of the 21 steps that fit into the total 5 have
  // already run. The remainder carries over: 0.443 seconds hold 22 steps, hence one more, and
  // 0.453 still hold 22, hence none.
  EXPECT_EQ(stepsAfter(10).size(), 16u) << "0.1 + 1/3 seconds hold 21 steps";
  EXPECT_EQ(stepsAfter(0.01f).size(), 1u);
  EXPECT_EQ(stepsAfter(0.01f).size(), 0u);

  EXPECT_THAT(pendulum.frame, ElementsAre(0.1f, 0, 1.f / 3, 0.01f, 0.01f));
  EXPECT_NEAR(Clock::Time(), 0.1 + 1. / 3 + 0.02, 1e-6);
  // Real time is neither scaled nor cut: 0.05 + 1 + 10 + 0.01 + 0.01.
  EXPECT_NEAR(Clock::RealTime(), 11.07, 1e-6);
  EXPECT_EQ(Clock::Frame(), 5);
}

TEST_F(Lifecycle, CreationWaitsForActivationButNotForEnabling) {
  Node& top = Node::Create("top");
  top.SetActive(false);
  // Never active, so never created, and for that reason not told of its destruction either.
  AddWitness("never", top).GetNode().DestroyNow();
  Witness& a = AddWitness("a", top);
  a.SetEnabled(false);
  RunFrames();
  EXPECT_THAT(TakeDiary(), IsEmpty());
  top.SetActive(true);
  RunFrames();
  // Activation creates even a disabled component, but enabling, starting and frame steps stay
  // away.
  EXPECT_THAT(TakeDiary(), ElementsAre("a created"));
}

TEST_F(Lifecycle, AComponentDestroysItselfAndItsNeighboursInEveryStep) {
  for (const std::string step : {"started", "frame", "late", "routine", "disabled", "destroyed"}) {
    SCOPED_TRACE(step);
    const Handle<Node> top = Node::Create("top");
    const Handle<Witness> before = AddWitness("before", top), self = AddWitness("self", top),
                          after = AddWitness("after", top);
    // The handles are captured by value and the witness by reference, because its handle goes
    // empty once it is destroyed. The object itself must last until the running step returns,
    // which the call to Name relies on.
    self->hooks[step] = [=, &witness = *self] {
      witness.DestroyNow();
      // The top may be gone already, for example when its destruction is what led to this step.
      if (top) top->DestroyNow();
      EXPECT_EQ(witness.Name(), "self");
    };
    self->StartRoutine(Tell(*self, NextFrame{}, "routine"));
    after->StartRoutine(Tell(*after, Seconds{0.05f}, "too late"));
    // Without this, the iterations for "disabled" and "destroyed" would never reach their hook.
    self->GetNode().Destroy();
    // Longer than the wait of 0.05 seconds, so a routine that survived its component would show up
    // in the diary.
    RunFrames(10);

    const auto diary = TakeDiary();
    EXPECT_FALSE(top || before || self || after);
    // Exactly one line for each of the three, although several calls ask for their destruction.
    EXPECT_THAT(diary, testing::Contains(testing::EndsWith("destroyed")).Times(3));
    EXPECT_THAT(diary, testing::Not(testing::Contains("after too late")));
    EXPECT_THROW(self->Name(), MissingObject);
  }
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsStep) {
  AddWitness("bad").hooks["frame"] = [] { throw std::runtime_error("oops"); };
  AddWitness("good");
  // With logging switched off, the failure still has to arrive in the fixture's log, with the name
  // of the node as its trace.
  Log::SetEnabled(false);
  RunFrames();
  // Neither the other component's frame step nor the later step of the failing one is lost.
  EXPECT_THAT(TakeDiary(), testing::IsSupersetOf({"good frame", "bad late"}));
  EXPECT_EQ(log.at(0).trace, "bad");
  EXPECT_THAT(TakeUnhandled(), ElementsAre("oops"));
}

TEST_F(Lifecycle, DeactivationDropsRoutinesButKeepsTimedCalls) {
  Witness& a = AddWitness("a");
  int calls = 0;
  const TaskId routine = a.StartRoutine(Tell(a, Seconds{1}, "woke"));
  // The first call comes after 0.5 seconds and the others 1 second apart: 0.5, 1.5 and 2.5 make
  // three within 3 seconds. Stopping the task keeps the next 3 seconds from adding more.
  const TaskId repeated = a.CallRepeatedly(0.5f, 1, [&] { ++calls; });
  // Disabling alone leaves the routine running; it takes an inactive node to end it.
  a.SetEnabled(false);
  EXPECT_TRUE(a.IsTaskRunning(routine));
  a.GetNode().SetActive(false);
  EXPECT_FALSE(a.IsTaskRunning(routine));
  RunSeconds(3);
  a.StopTask(repeated);
  RunSeconds(3);
  EXPECT_EQ(calls, 3);
}

/// Counts the moves and messages that reach it, and then runs its hook.
struct Listener : Component {
  void OnParentChanged() override {
    ++moves;
    if (hook) hook();
  }
  bool OnMessage(const Message&) override {
    ++messages;
    if (hook) hook();
    return true;
  }

  int moves = 0;
  int messages = 0;
  Action hook;
};

TEST_F(Lifecycle, MovesAndMessagesReachEveryComponentThroughNestedOnesAndAllocateNothing) {
  if (!AllocationCount()) GTEST_SKIP() << "the sanitizer owns the allocator";
  const Handle<Node> left = Node::Create("left"), right = Node::Create("right");
  Node& mover = Node::Create("mover");
  Listener& first = mover.Add<Listener>();
  const Listener& second = mover.Add<Listener>();
  const Listener& below = Node::Create("below", mover).Add<Listener>();
  Node& other = Node::Create("other");
  const Listener& elsewhere = other.Add<Listener>();
  // Sends a second node back and forth from within the first one's notifications, so one delivery
  // is nested in another. It always picks the other parent, so each call is a real move.
  first.hook = [&] { other.SetParent(other.Parent() == left ? right : left); };

  const auto rounds = [&] {
    for (const Handle<Node>& parent : {left, right}) {
      mover.SetParent(parent);
      mover.Send({"Ping"});
    }
  };
  // The first rounds give the lists of children their room.
  rounds();
  const int64_t before = *AllocationCount();
  rounds();
  EXPECT_EQ(*AllocationCount(), before);
  // Two rounds with two parents make 4 moves for the mover's components and for the child below.
  // The hook runs on 4 moves and 4 messages, hence 8. Send does not descend to children, hence the
  // last 0.
  EXPECT_EQ((std::vector{first.moves, second.moves, below.moves, elsewhere.moves}),
            (std::vector{4, 4, 4, 8}));
  EXPECT_EQ((std::vector{first.messages, second.messages, below.messages}), (std::vector{4, 4, 0}));
}

TEST_F(Lifecycle, WaitsFollowTheirClock) {
  Witness& a = AddWitness("a");
  // Waits and delayed destruction go on for a disabled component as long as its node is active.
  a.SetEnabled(false);
  TakeDiary();
  Clock::SetScale(0.5f);
  a.StartRoutine(Tell(a, Seconds{1}, "scaled"));
  a.StartRoutine(Tell(a, RealSeconds{1}, "real"));
  a.Destroy(1.25f);
  // At half speed 1.1 real seconds are 0.55 scaled ones, so only the real wait is over. At 2.1 the
  // scaled clock reads 1.05, and at 2.6 it reads 1.3, past the 1.25 set for destruction.
  RunSeconds(1.1f);
  EXPECT_THAT(TakeDiary(), ElementsAre("a real"));
  RunSeconds(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("a scaled"));
  RunSeconds(0.5f);
  EXPECT_THAT(TakeDiary(), ElementsAre("a destroyed"));
}

// Keeps a routine waiting until the test sets the flag by hand.
struct Gate : Request {
  bool IsDone() const override { return open; }
  bool open = false;
};

Routine FailBehind(std::shared_ptr<Gate> gate) {
  co_await gate;
  throw std::runtime_error("inner");
}

// Awaits two failing routines: the first error is caught here, the second passes through to
// whoever runs this one. The string is a reference and must outlive the routine.
Routine CatchThenFail(std::shared_ptr<Gate> gate, std::string& caught) {
  try {
    co_await FailBehind(gate);
  } catch (const std::exception& error) {
    caught = error.what();
  }
  co_await FailBehind(gate);
}

TEST_F(Lifecycle, AnInnerRoutineFailsIntoItsCaller) {
  const auto gate = std::make_shared<Gate>();
  std::string caught;
  AddWitness("a").StartRoutine(CatchThenFail(gate, caught));
  RunFrames(3);
  EXPECT_EQ(caught, "");
  gate->open = true;
  RunFrames(3);
  EXPECT_EQ(caught, "inner");
  EXPECT_THAT(TakeUnhandled(), ElementsAre("inner"));
  // Only the test's own pointer is left, so the finished and failed routines have released their
  // copies.
  EXPECT_EQ(gate.use_count(), 1);
}

TEST_F(Lifecycle, KeptNodesOutliveTheirScene) {
  const Handle<Node> kept = Node::Create("kept"), child = Node::Create("child", kept),
                     lost = Node::Create("lost");
  // Keeping a node keeps its children with it.
  kept->KeepAcrossScenes();
  Scenes::Active().DestroyNow();
  EXPECT_FALSE(lost);
  EXPECT_EQ(Scenes::FindNode("/kept/child"), child);
  child->SetActive(false);
  EXPECT_FALSE(Scenes::FindNode("child"));
}

// Uses no fixture because it makes its own engines, one after the other: the inner block ends the
// first before the second begins.
TEST(Runs, ASecondRunFindsNothingOfTheFirst) {
  Handle<Node> old;
  {
    Engine first;
    old = AddWitness("a").GetNode();
    first.RunFrame(1);
  }
  Engine second;
  // A new node must not bring the old handle back to life.
  Node::Create("b");
  EXPECT_FALSE(old);
  EXPECT_THAT(TakeDiary(), IsEmpty());
  EXPECT_EQ(Clock::Time(), 0);
}

}  // namespace
}  // namespace platform
