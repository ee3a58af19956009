/*
 * Checks a notification hub that passes notes to registered responders and also keeps models by
 * name. Listener records the type and body of each note and then runs an optional hook, through
 * which the tests change the note, the subscriptions or the responders while a delivery is under
 * way. The remaining tests pin down the error messages, what stays registered after an error, and
 * how a note prints itself.
 */
#include "foundation/hub/app_facade.h"
#include "support/platform/engine_test.h"

using testing::ElementsAre;
using testing::ThrowsMessage;

namespace {

struct Listener : INoticeResponder {
  explicit Listener(NoticeList names = Notices({"X"})) : names(std::move(names)) {}

  NoticeList NotificationList() const override { return names; }
  void NotifyHandler(Notification& note) override {
    // The body is recorded before the hook runs, so a change made by the hook shows only in
    // listeners served later.
    heard.push_back(note.Type() + note.BodyText().value_or(""));
    if (onNote) onNote(note);
  }

  NoticeList names;
  std::vector<std::string> heard;
  std::function<void(Notification&)> onNote;
};

// A responder whose life ends with its node instead of with a C++ scope.
struct ListeningComponent : Component, Listener {};

class Hub : public EngineTest {
 protected:
  Facade hub;
};

}  // namespace

TEST_F(Hub, DeliversInOrderToThoseSubscribedWhenTheNoteWasSent) {
  Listener first, second, removed, added;
  for (Listener* listener : {&first, &second, &removed}) hub.RegisterResponder(*listener);
  first.onNote = [&](Notification& note) {
    note.SetBody("changed");
    hub.RemoveResponder(removed);
    hub.RegisterResponder(added);
  };
  // The body is a large number on purpose: it must arrive as plain digits, without an exponent.
  hub.SendNotification("X", 1e14);
  // Left in place, the hook would register `added` a second time, which throws.
  first.onNote = {};
  hub.SendNotification("X");
  hub.SendNotification("nobody's");

  EXPECT_THAT(first.heard, ElementsAre("X100000000000000", "X"));
  EXPECT_THAT(second.heard, ElementsAre("Xchanged", "X"));
  // The recipients are fixed when the note is sent, so a responder removed during the delivery
  // still hears that note, and one added during it waits for the next.
  EXPECT_THAT(removed.heard, ElementsAre("Xchanged"));
  EXPECT_THAT(added.heard, ElementsAre("X"));
  EXPECT_NO_THROW(hub.RegisterResponder(removed));
}

TEST_F(Hub, NeverCallsADestroyedResponder) {
  Listener destroyer, last;
  auto plain = std::make_unique<Listener>();
  auto& component = Node::Create("listener").Add<ListeningComponent>();
  // Either of the two fails the test if it is called at all.
  plain->onNote = component.onNote = [](Notification&) { ADD_FAILURE(); };
  destroyer.onNote = [&](Notification&) {
    // Both are already among the recipients at this point, so the delivery has to notice that they
    // are gone before it reaches them.
    plain.reset();
    component.DestroyNow();
  };
  // The element type is spelled out because the pointers differ in type and a plain braced list
  // could not deduce one.
  for (Listener* listener : std::vector<Listener*>{&destroyer, plain.get(), &component, &last}) {
    hub.RegisterResponder(*listener);
  }
  hub.SendNotification("X");
  EXPECT_EQ(last.heard.size(), 1u);
}

TEST_F(Hub, AHandlersErrorEndsTheDelivery) {
  Listener failing, later;
  failing.onNote = [](Notification&) { throw std::runtime_error("no"); };
  hub.RegisterResponder(failing);
  hub.RegisterResponder(later);
  // The error passes through to the sender, and the responders after the failing one are skipped.
  EXPECT_THROW(hub.SendNotification("X"), std::runtime_error);
  EXPECT_TRUE(later.heard.empty());
}

TEST_F(Hub, MisuseThrowsAndRollsNothingBack) {
  Listener listless(std::nullopt), repeating(std::vector<std::string>{"A", "B", "A"});
  const auto registering = [this](Listener& listener) { return [&] { hub.RegisterResponder(listener); }; };
  EXPECT_THAT(registering(listless), ThrowsMessage<std::logic_error>("Listener:没有初始化侦听列表"));
  // The first attempt threw, yet the responder counts as registered from then on.
  EXPECT_THAT(registering(listless), ThrowsMessage<std::logic_error>("消息响应者已经被注册"));
  EXPECT_THAT(registering(repeating),
              ThrowsMessage<std::logic_error>("通知侦听者:Listener 在通知（A）上被重复注册"));
  hub.SendNotification("B");
  // Registration broke off at the second A, but the subscription to B made before it remains.
  EXPECT_THAT(repeating.heard, ElementsAre("B"));

  const auto model = std::make_shared<Model>();
  hub.RegisterModel("M", model);
  EXPECT_THAT([&] { hub.RegisterModel("M", std::make_shared<Model>()); },
              ThrowsMessage<std::logic_error>("model:M has been registed!!"));
  // The refused second model has not displaced the first.
  EXPECT_EQ(hub.RetrieveModel("M"), model);
  EXPECT_THAT([&] { hub.RetrieveModel("N"); }, ThrowsMessage<std::logic_error>("你查找的model：N不存在"));
}

TEST_F(Hub, ANoteDescribesItself) {
  EXPECT_EQ(Notification("X").ToString(), "Notification Type: X\nBody:null");
  EXPECT_EQ(Notification("X", 2.5).ToString(), "Notification Type: X\nBody:2.5");
}
