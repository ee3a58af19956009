// The sample as it is shipped, with its own scripts.

#include <gmock/gmock.h>

#include "platform/core/application.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/text/strings.h"
#include "platform/widgets/label.h"
#include "support/host/game_test.h"
#include "support/platform/widget_test.h"
#include "ui/pages/ui_manager.h"

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::Not;

namespace {

class SampleGame : public GameTest {
 protected:
  // Starts the game on this test's data folder. A second call ends the game before it and goes on
  // from what that one saved there.
  void Start(std::vector<std::string> settings = {}) {
    host.emplace(HostOptions{.package = SAMPLE_PACKAGE,
                             .data = folder / "data",
                             .headless = true,
                             .offline = true,
                             .settings = std::move(settings)});
  }

  /// Waits until the node is there and the pages take input.
  void Press(const std::string& name) {
    Await(name);
    // While the lock count is above zero the pages refuse input, so a tap made now would be lost.
    ASSERT_TRUE(RunUntil([] { return Common::uiManager->UILockCount == 0; }));
    Tap(name);
  }

  /// One frame at each point, and then the finger is lifted.
  void Touch(std::initializer_list<Vec2> path) {
    // The path must not be empty, since its first point is read at once. With a single point this
    // is a tap: down, a move to the same place, one frame, up.
    InputFeed::FingerDown(0, *path.begin());
    for (const Vec2& point : path) {
      InputFeed::FingerMove(0, point);
      RunFrames(1);
    }
    InputFeed::FingerUp(0);
    RunFrames(2);
  }

  /// Whether that page comes to lie on top and take input.
  bool IsOnTop(const std::string& page) {
    return RunUntil([&] {
      // The list is read anew on each try, and its last name is taken only once it is known not to
      // be empty.
      const std::vector<std::string>& open = Common::uiManager->Open_UI_Name_List();
      return Common::uiManager->UILockCount == 0 && !open.empty() && open.back() == page;
    });
  }

  std::string TextIn(const std::string& name) { return Await(name)->GetInChildren<Label>()->Text(); }

  // Press and release each get a frame. Unlike PressBack this does not wait for the pages, so it
  // can also be used before any page is open.
  void TapBackKey() {
    InputFeed::KeyDown(Key::Escape);
    RunFrames(1);
    InputFeed::KeyUp(Key::Escape);
    RunFrames(1);
  }

  /// Once the pages take input.
  void PressBack() {
    ASSERT_TRUE(RunUntil([] { return Common::uiManager->UILockCount == 0; }));
    TapBackKey();
  }
};

// A developer's device also runs the developer's own script, which the sample does not ship.
TEST_F(SampleGame, TheTourPlaysEveryModeAndQuitsAlsoOnADevelopersDevice) {
  // The second round starts on the data folder that the first one left, so the purse need not hold
  // the same amount in both.
  for (const bool isDeveloper : {false, true}) {
    SCOPED_TRACE(isDeveloper ? "a developer's device" : "a player's device");
    Start({"UserId=tour", isDeveloper ? "IsGm=true" : "IsGm=false"});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool quits = RunUntil(Application::IsQuitting);
    const std::string output = testing::internal::GetCapturedStdout();
    // Both captures end before the checks, because a failed check prints the errors, and before
    // Finish, whose own output is therefore not judged.
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(quits) << errors;
    EXPECT_EQ(host->Finish(), ExitStatus::Success);
    // Each pattern has to match its whole line, and [1-9][0-9]* refuses an amount of 0. The
    // retreat and the country battle are fixed amounts, so they are compared as plain text.
    EXPECT_THAT(
        Split(Trim(output), '\n'),
        ElementsAre("Velquorin 1.0.0", MatchesRegex("idle: a wave beaten, \\+[1-9][0-9]* coins"),
                    MatchesRegex("story: Victory, \\+[1-9][0-9]* coins"), "retreat: Defeat, +0 coins",
                    MatchesRegex("defence: Victory, \\+[1-9][0-9]* coins"), "country: Victory, +800 coins",
                    "chronicle: scrolled to day 365 with 9 rows", "settings: music off, then on",
                    MatchesRegex("quit: [1-9][0-9]* coins in the purse")));
    // Only the developer's run tries to load the script, and it must name the absent file exactly
    // once.
    EXPECT_EQ(Count(errors, "3rd/editor_xml_not_build/HouTaiCtrl"), isDeveloper ? 1 : 0) << errors;
  }
}

TEST_F(SampleGame, ATappedChestPaysAndTheCoinsOutlastTheRun) {
  Start();
  ASSERT_TRUE(RunUntil([] { return bool(Scenes::FindWithTag(Common::IdleEventBoxTag)); }));
  // The position is taken before the tap, in world units, and turned into a screen point by the
  // main camera.
  const Vec3 chest = Scenes::FindWithTag(Common::IdleEventBoxTag)->Position();
  const int before = std::stoi(TextIn("Purse"));
  Touch({Vec2(Camera::Main()->WorldToScreenPoint(chest))});
  EXPECT_EQ(TextIn("offset"), "The chest held [ffc94d]500 coins[-]!");
  const std::string coins = TextIn("Purse");
  // At least 500 more, not exactly 500, since a wave beaten in the idle battle can pay in the
  // meantime.
  EXPECT_GE(std::stoi(coins), before + 500);

  // The first run is finished properly before the second starts on the same data folder, which is
  // the one thing that the two share.
  EXPECT_EQ(host->Finish(), ExitStatus::Success);
  Start();
  Await("Attacker");
  RunFrames(2);
  EXPECT_EQ(TextIn("Purse"), coins);
}

TEST_F(SampleGame, ASkillIsCastByDraggingItOntoTheField) {
  Start();
  Press("Story");
  const Handle<Node> icon = Await("Skill3");
  // The child named Ready tells whether the skill can be cast: it is active before a cast and
  // inactive after one.
  const auto isReady = [&] { return icon->Find("Ready")->IsActiveInHierarchy(); };
  ASSERT_TRUE(RunUntil([&] { return Common::uiManager->UILockCount == 0 && isReady(); }));
  // The icon's place is noted before the drags, so that the last check can tell whether the icon
  // went back to it.
  const Vec2 home = ScreenPointOf(icon), above = home + Vec2(0, 100), field{288, 620};

  // The finger visits the field but lifts at home, so the place of the release decides, not the
  // places passed on the way.
  Touch({home, above, field, above, home});
  EXPECT_TRUE(isReady()) << "dragged back, so not cast";
  Touch({home, above, field});
  EXPECT_FALSE(isReady());
  // A cast must not leave the icon where it was dropped; two frames after the release it is home
  // again, to within a tenth of a pixel.
  EXPECT_LT(glm::distance(ScreenPointOf(icon), home), 0.1f);
}

TEST_F(SampleGame, TheBackKeyClosesThePageOnTopBeforeItAsksToLeave) {
  Start();
  RunFrames(10);
  TapBackKey();  // No script can answer yet.
  for (const auto& [button, page] :
       {std::pair{"Chronicle", "Pages/ChroniclePage"}, {"Settings", "Pages/SettingsPage"}}) {
    Press(button);
    ASSERT_TRUE(IsOnTop(page));
    PressBack();
    EXPECT_TRUE(IsOnTop("Pages/HomePage")) << page;
  }

  // With the home page alone on top, the same key opens the question about leaving instead of
  // closing a page.
  PressBack();
  ASSERT_TRUE(IsOnTop("Pages/QuitPage"));
  PressBack();
  EXPECT_TRUE(IsOnTop("Pages/HomePage")) << "the question's own back is to stay";

  // The question is asked a second time, and now its button is pressed, which has to end the game
  // at once.
  PressBack();
  Press("Quit");
  EXPECT_FALSE(host->IsRunning());
}

// A page takes the highest interface layer among its nodes, so neither of these may be one.
TEST_F(SampleGame, TheHiddenAndTheGuideLayersAreNoInterfaceLayers) {
  Start();
  ASSERT_TRUE(RunUntilScriptsRun());
  for (const char* name : {"NoSee", "Guide"}) {
    // A name that is no layer could not be in the list either and would pass the next check for
    // nothing, so each is shown to exist first.
    ASSERT_GE(Layers::Find(name), 0) << name;
    EXPECT_THAT(Common::uiManager->UI_Layers_List, Not(Contains(Layers::Find(name)))) << name;
  }
}

}  // namespace
