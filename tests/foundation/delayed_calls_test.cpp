/*
 * Checks a service that runs callbacks after a delay, including its order, pausing, removal and
 * behaviour when a callback interferes. Most tests drive it by hand through Tick, and the string
 * `ran` mixes callback names with a bar per tick, so it shows what ran when. Later tests let
 * engine frames drive it, and the last one covers a component that hides its node for a time.
 */
#include "foundation/delay.h"
#include "foundation/delay_to_invoke.h"
#include "foundation/foundation_components.h"
#include "support/platform/engine_test.h"

namespace {

class DelayedCalls : public EngineTest {
 protected:
  int32_t Add(std::string name, float delay, Action more = {}, std::string page = {}) {
    const auto call = [=, this] {
      // The name is noted first, so a call that throws or destroys the service still leaves its
      // trace.
      ran += name;
      if (more) more();
    };
    return calls.DelayToInvokeNoGcDo(call, delay, page);
  }
  /// Each tick is half a second, and leaves a "|" behind what ran in it.
  void Tick(int count) {
    for (int i = 0; i < count; ++i) {
      calls.OnUpdate(0.5f);
      ran += "|";
    }
  }

  DelayToInvoke& calls = DelayToInvoke::Get(Node::Create("clock"), true);
  std::string ran;
};

}  // namespace

TEST_F(DelayedCalls, RunOnTheSecondTickPastTheirDelayLastAddedFirst) {
  Add("a", 1);
  Add("b", 0.3f);
  Add("c", 0);
  Add("d", -1);
  calls.DelayToInvokeNoGcDo({}, 0);
  // Frames have no effect here, because the service was obtained with true and waits for OnUpdate.
  RunFrames(5);
  Tick(5);
  // The result fits a strict comparison with the time gathered before each tick: 0, 0.5, 1, 1.5.
  // So -1 runs in the first tick, 0 and 0.3 in the second, and 1 in the fourth.
  EXPECT_EQ(ran, "d|cb||a||");
}

TEST_F(DelayedCalls, KeepTheirTimeWhileStopped) {
  Add("a", 1);
  Tick(2);
  calls.Stop();
  Tick(3);
  calls.Resume();
  Tick(2);
  // The three stopped ticks add no time, so the call runs in the seventh tick instead of the
  // fourth.
  EXPECT_EQ(ran, "||||||a|");
}

TEST_F(DelayedCalls, AreRemovedByIndexOrPage) {
  EXPECT_EQ(Add("a", -1), 1);
  Add("b", -1, {}, "shop");
  Add("c", -1, {}, "bag");
  calls.RemoveDEvent(Add("d", -1));
  calls.RemoveDEventByName("shop");
  // An empty page name removes nothing, not even "a", which was added without a page.
  calls.RemoveDEventByName("");
  Tick(1);
  EXPECT_EQ(ran, "ca|");
}

TEST_F(DelayedCalls, ACallMayChangeTheListFailOrDestroyTheService) {
  const int32_t removed = Add("a", -1);
  Add("b", -1);
  Add("c", -1, [] { throw std::runtime_error("broken"); });
  Add("d", -1, [&] {
    calls.RemoveDEvent(removed);
    Add("e", -1);
    Add("f", -1, [&] { calls.GetNode().DestroyNow(); });
  });
  Tick(2);
  // In the first tick d removes a, and the error from c does not keep b from running. The new
  // calls wait for the second tick, where f destroys the service before e gets its turn.
  EXPECT_EQ(ran, "dcb|f|");
  EXPECT_THAT(TakeUnhandled(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(DelayedCalls, FollowTheFramesWithoutAnOwner) {
  // Fetching the same service with false hands it over to the frames, which is why the three ticks
  // below run nothing.
  EXPECT_EQ(&DelayToInvoke::Get(calls.GetNode(), false), &calls);
  Add("a", 0.1f);
  Tick(3);
  RunSeconds(0.2f);
  EXPECT_EQ(ran, "|||a");

  // Stopping does not hold back the two kinds of call added below.
  calls.Stop();
  calls.DelayToInvokeDo([&] { ran += "late"; }, 0.5f);
  calls.DelayFrameToInvokeDo([&] { ran += "next"; });
  RunFrames(2);
  EXPECT_EQ(ran, "|||anext");
  RunSeconds(0.6f);
  EXPECT_EQ(ran, "|||anextlate");
}

TEST_F(DelayedCalls, DelayHidesItsNodeForAWhile) {
  RegisterFoundationComponents();
  Node& node = Build(R"({"components": [{"type": "Delay", "delayTime": 0.5}]})");
  RunSeconds(0.4f);
  EXPECT_FALSE(node.IsActiveSelf());
  RunSeconds(0.2f);
  EXPECT_TRUE(node.IsActiveSelf());
}
