/*
 * Checks how the quit key and the scripts work together. The key asks the scripts through
 * `GameManager.QuitGame`, and notifications to the facade bring their decision back. While a
 * question is open, further presses are ignored.
 */
#include "bridge/plugins/quit_behaviour.h"

#include "foundation/hub/app_facade.h"
#include "platform/core/application.h"
#include "platform/device/input.h"
#include "support/bridge/script_test.h"

namespace {

using QuitKey = ScriptTest;

TEST_F(QuitKey, AsksTheScriptsOnceUntilTheyCancel) {
  Spy("GameManager");
  Node::Create("quit").Add<QuitBehaviour>();
  // The second press comes several frames later, so a single recorded call means that it was held
  // back.
  const auto pressTwice = [&] {
    for (int press = 0; press < 2; ++press) {
      platform::InputFeed::KeyDown(platform::Key::Escape);
      platform::InputFeed::KeyUp(platform::Key::Escape);
      RunFrames(3);
    }
    return TakeCalls();
  };

  EXPECT_THAT(pressTwice(), testing::ElementsAre("GameManager.QuitGame()"));
  // The cancellation closes the question, so the next press may ask again.
  Common::facade->SendNotification("p_cancle_quit_game");
  EXPECT_THAT(pressTwice(), testing::ElementsAre("GameManager.QuitGame()"));

  EXPECT_FALSE(platform::Application::IsQuitting());
  Common::facade->SendNotification("p_quit_game");
  EXPECT_TRUE(platform::Application::IsQuitting());
}

}  // namespace
