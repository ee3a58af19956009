/*
 * Checks the bridge to Java-style classes and the UI thread that goes with it. Work passed to
 * RunOnUiThread runs on that thread, while messages sent from there travel back and reach their
 * node on the main thread, during a frame. The tests therefore run frames until the expected
 * result has arrived, and can read it without a lock.
 */
#include "platform/core/main_thread.h"
#include "platform/device/java.h"
#include "platform/scene/node.h"
#include "support/platform/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using JavaBridge = EngineTest;

TEST_F(JavaBridge, CallsByNameAndNamesWhatIsMissing) {
  const JavaRef sums = JavaObject::Make("test.Sums");
  // The 2 is the number of arguments; a call with another number finds no such method, as the
  // error for one argument shows.
  sums->Define("add", 2, [](const JavaArguments& terms) { return terms[0].AsLong() + terms[1].AsLong(); });
  Java::RegisterClass(sums);

  // An int and a 64-bit value are mixed on purpose: the sum does not fit in 32 bits.
  EXPECT_EQ(Java::CallStatic("test.Sums", "add", {2, int64_t{1} << 40}).AsLong(), (int64_t{1} << 40) + 2);
  EXPECT_THAT([] { Java::CallStatic("test.Other", "add"); },
              ThrowsMessage<JavaError>(HasSubstr("test.Other")));
  EXPECT_THAT([&] { sums->Call("add", {1}); }, ThrowsMessage<JavaError>(HasSubstr("add of 1 argument")));
  EXPECT_THAT(([&] { sums->Call("add", {1, "two"}); }), ThrowsMessage<JavaError>(HasSubstr("found \"two\"")));
}

struct Inbox : Component {
  bool OnMessage(const Message& message) override {
    EXPECT_TRUE(MainThread::IsCurrent());
    texts.push_back(std::get<std::string>(message.argument));
    return true;
  }

  std::vector<std::string> texts;
};

TEST_F(JavaBridge, UiThreadKeepsTheOrderSurvivesAFailureAndAnswersOnTheMainThread) {
  const auto& inbox = Node::Create("inbox").Add<Inbox>();
  Java::RunOnUiThread([] {
    EXPECT_TRUE(Java::IsUiThread() && !MainThread::IsCurrent());
    Java::SendMessage("inbox", "Take", "first");
    Java::SendMessage("nobody", "Take", "lost");
    // Queued before the throw below, so "second" arrives only if the UI thread outlives a failing
    // task.
    Java::RunOnUiThread([] { Java::SendMessage("inbox", "Take", "second"); });
    throw JavaError("broken plug-in");
  });

  // Stops the test on a timeout, since the checks below mean nothing until both messages are in.
  ASSERT_TRUE(AwaitThreads([&] { return inbox.texts.size() == 2; }));
  EXPECT_THAT(inbox.texts, ElementsAre("first", "second"));
  EXPECT_EQ(Logged("No node \"nobody\""), 1);
  EXPECT_THAT(TakeUnhandled(), ElementsAre(HasSubstr("broken plug-in")));
}

// Queues itself again on each run, so the UI thread never falls idle. Every queued function holds
// a share of the counter, which makes leftovers visible in its use count.
void KeepPosting(std::shared_ptr<int> delivered) {
  MainThread::Post([delivered] { ++*delivered; });
  Java::RunOnUiThread([delivered] { KeepPosting(delivered); });
}

TEST(JavaBridgeRuns, ABusyUiThreadLeavesNothingForTheNextRun) {
  const auto delivered = std::make_shared<int>(0);
  {
    Engine first;
    KeepPosting(delivered);
    while (*delivered < 100) first.RunFrame(0);
  }
  // Destroying the engine must drop what both threads still had queued; then the test's own
  // pointer is the last one.
  EXPECT_EQ(delivered.use_count(), 1);
}

}  // namespace
}  // namespace platform
