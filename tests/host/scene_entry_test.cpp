/*
 * Drives scene changes from Lua and checks what the callbacks hear and which scenes stay loaded.
 * The first fixture packs three scenes with the same single node and a script whose Hear function
 * collects every word in the global heard; Call clears that text, makes one call on the page
 * manager, lets eight seconds of frames pass and returns the text. Scenes carry over from one Call
 * to the next within a test, so the order of the calls matters. The second fixture needs no game
 * and tests the camera's widening alone.
 */
#include "app/startup/init_camera.h"
#include "platform/core/files.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/scene/scene.h"
#include "support/host/game_test.h"

using namespace platform;

namespace {

class SceneEntry : public GameTest {
 protected:
  void SetUp() override {
    const std::string scene = R"({"nodes": [{"name": "prop"}]})";
    // Hear writes called when it gets no argument, so a callback without a word can be told from
    // one that never came, which leaves the text empty.
    Pack("package", "1.0.0", R"(
      pages, heard = LuaHelper.GetPageManager(), ""
      function Hear(word) heard = heard .. tostring(word or "called") .. " " end)",
         {{"Assets/Art/Scene/A.scene", scene},
          {"Assets/Art/Scene/B.scene", scene},
          {"resources/Town.scene", scene}});
    Launch();
    ASSERT_TRUE(RunUntilScriptsRun());
  }

  /// What the script's function is told in the seconds after the call.
  std::string Call(const std::string& call) {
    // The function returns nothing, and the or nil turns that into a value that can be evaluated.
    Eval("(function() heard = '' pages:" + call + " end)() or nil");
    RunFrames(8 * 60);
    return Eval("heard");
  }
};

TEST_F(SceneEntry, TheSplashSwapsScenesAndAFailedEntryChangesNothing) {
  EXPECT_EQ(Call("EnterFightScene(1, 'A', Hear)"), "called ");
  // The scene does not exist, so the callback stays silent, but the input lock must be given back
  // all the same.
  EXPECT_EQ(Call("EnterFightScene(2, 'Nowhere', Hear)"), "");
  EXPECT_EQ(Eval("LuaHelper.GetUIManager().UILockCount"), "0");
  EXPECT_EQ(Call("EnterFightScene(3, 'B', Hear)"), "called ");
  // Entering B has to take away both A's scene and the root node named A.
  EXPECT_FALSE(Scenes::Find("A") || Scenes::FindNode("/A")) << "the scene and its bundle's owner";
  EXPECT_TRUE(Scenes::Find("B") && Scenes::FindNode("/B"));
  EXPECT_EQ(Eval("LuaHelper.GetUIManager().UILockCount"), "0");
  EXPECT_EQ(Call("QuitFightSceneLoading(Hear)"), "called ");
  EXPECT_FALSE(Scenes::Find("B"));
}

TEST_F(SceneEntry, LoadingScreensCountUpThroughOkToClose) {
  // The count must show every number from 1 to 12, may then go on in any steps, and has to pass ok
  // before it ends with 100 and close.
  EXPECT_THAT(Call("EnterFightSceneLoading(1, 'A', Hear)"),
              testing::MatchesRegex("1 2 3 4 5 6 7 8 9 10 11 12 ([0-9]+ )*ok ([0-9]+ )+100 close "));
  EXPECT_TRUE(Scenes::Find("A"));
  // Here exactly one number from 1 to 3 comes before ok, so this loading goes on much sooner than
  // the one above.
  EXPECT_THAT(Call("StartLoading(2, 'Town', Hear)"), testing::MatchesRegex("[123] ok ([0-9]+ )+100 close "));
  // Town has replaced A instead of being loaded beside it.
  EXPECT_EQ(Scenes::Loaded().size(), 1u);
  EXPECT_TRUE(Scenes::Find("Town"));
}

TEST_F(SceneEntry, AMissingModelIsLeftOutAndScreenshotsLandInTheDataFolder) {
  // The callback still comes, with the value that was handed in, although no model could be
  // loaded.
  EXPECT_EQ(Call("LoadUnitPrefab('nobody', nil, 'data', Hear)"), "data ");
  Call("ScreenShot('shot.png')");
  EXPECT_EQ(Image::Decode(Files::Read(folder / "data/shot.png").value()).Width(), 576);
  Call("ScreenShootOnClick()");
  EXPECT_FALSE(std::filesystem::is_empty(folder / "data/storage/emulated/0/Camera/screenshot"));
}

class SceneComponents : public EngineTest {};

TEST_F(SceneComponents, TheCameraWidensUntilItsMarkerShowsButNotForEver) {
  const auto widenedFor = [](float markerX) {
    Node& eye = Node::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    camera.SetFieldOfView(30);
    InitCamera& widener = eye.Add<InitCamera>();
    widener.trans = Node::Create("Marker");
    // At depth 10 and 90 degrees half the view is 10 * tan 45 = 10 high and 10 * width / height
    // wide, which gives the marker of the second check. The helper sets the marker half a unit to
    // the right of the x that the angle is worked out from.
    widener.trans->SetPosition({markerX + 0.5f, 0, 10});
    widener.changePos();
    return camera.FieldOfView();
  };
  // A marker that is in view from the start leaves the angle of 30 alone.
  EXPECT_EQ(widenedFor(0), 30);
  // At 89 degrees the edge lies 5.1 pixels outside, at 90 on the border.
  EXPECT_EQ(widenedFor(-10.f * Screen::Width() / Screen::Height()), 90);
  // No angle can bring this marker into view, so the widening has to stop at the limit.
  EXPECT_EQ(widenedFor(-1e9f), Camera::kMaxFieldOfView);
}

}  // namespace
