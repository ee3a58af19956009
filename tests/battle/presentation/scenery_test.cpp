/*
 * Runs the small scene components one at a time: quality tiers, fog, sprite sheets, scrolling,
 * rotators, visibility switches and the quality button. Most tests put a component on a textured
 * quad built by Quad, run a counted number of frames and read the node or its material back. The
 * frame counts matter, because sprite cells change by frame and the texture scrolls by a fixed
 * step, while the rotators turn by time.
 */
#include "battle/presentation/scenery/effect_duration.h"
#include "battle/presentation/scenery/fog.h"
#include "battle/presentation/scenery/frame_animation.h"
#include "battle/presentation/scenery/scenery_components.h"
#include "battle/presentation/scenery/visibility_switches.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/render_components.h"
#include "platform/render/renderer.h"
#include "support/platform/engine_test.h"
#include "ui/widgets/rotation.h"

namespace {

using platform::Renderer;
using testing::ElementsAre;

class Scenery : public EngineTest {
 protected:
  Scenery() {
    platform::RegisterRenderComponents();
    RegisterSceneryComponents();
    platform::RegisterComponents<Rotation>();
    // The sheet is twice as wide as it is high, which the scale expected from the sprite sheet
    // test depends on.
    assets["sheet.png"] = std::make_shared<platform::Texture>(platform::Image(64, 32));
  }

  /// A textured quad in front of the origin, with one more component.
  Node& Quad(const std::string& component) {
    return Build(R"({"position": [0, 0, 5], "children": [{"name": "Child"}], "components": [
      {"type": "MeshRenderer", "mesh": "quad", "material": {"texture": "sheet.png"}}, )" +
                 component + "]}");
  }
};

// Joins the names of the children whose own flag is on, in child order, so one string compares the
// whole set.
std::string ActiveChildren(Node& node) {
  std::string names;
  for (const Handle<Node>& child : node.Children()) names += child->IsActiveSelf() ? child->Name() : "";
  return names;
}

TEST_F(Scenery, EffectShedsThePartsOfItsTierAndGetsThemBack) {
  for (const auto& [tier, left] :
       {std::pair{DeviceType::HIGH, "abc"}, {DeviceType::MIDDLE, "bc"}, {DeviceType::LOW, "a"}}) {
    // The tier is shared by all effects and is set before the effect is built, so that its first
    // frame already sees it.
    EffectQualitySet::SetUserDeviceType(tier);
    Node& effect =
        Build(R"({"children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d", "active": false}],
      "components": [{"type": "EffectDuration", "middle_hide_objs": ["a"], "low_hide_objs": ["b", "c", "d"]}]})");
    RunFrames();
    // Each tier hides its own list only: the low tier drops b and c but keeps a, which is on the
    // middle list.
    EXPECT_EQ(ActiveChildren(effect), left);
    effect.Find("c")->DestroyNow();
    // Restoring has to pass over c, which no longer exists, and leave d off: it is on the low list
    // but was inactive before anything was hidden.
    effect.Get<EffectDuration>()->RebackHideObjs();
    EXPECT_EQ(ActiveChildren(effect), "ab");
  }
}

TEST_F(Scenery, FogIsAppliedWhenEnabledAndSurvivesBeingCached) {
  Build(R"({"components": [{"type": "Fog", "IsFog": true, "fogMode": "Exponential", "EndDistance": 40}]})");
  // No frame has run yet, so enabling alone applies the fog. The copy must carry the settings over
  // and leave the environment's end at 40.
  const Fog& cached = Fog::cacheFog(Node::Create("Copy"));
  EXPECT_TRUE(cached.IsFog);
  EXPECT_EQ(cached.fogMode, platform::FogMode::Exponential);
  EXPECT_EQ(platform::Environment().fog.end, 40);
}

TEST_F(Scenery, SpriteSheetPlaysFromTheTopRowAndEndsOrLoops) {
  for (const bool loops : {false, true}) {
    Node& node = Quad(R"({"type": "FrameAnimation", "rowCount": 2, "colCount": 2, "manualScale": 3})");
    node.Get<FrameAnimation>()->isLoop = loops;
    std::vector<Vec2> cells;
    // A cell lasts three frames that count, and the one that changes it.
    for (int frame = 0; frame < 18; ++frame) {
      RunFrames();
      const Vec2 cell = node.Get<Renderer>()->SharedMaterial()->TextureOffset() * 2.f;
      if (cells.empty() || cells.back() != cell) cells.push_back(cell);
    }
    // Offsets count from the bottom of the texture, so the top row has y = 1 and comes first.
    std::vector<Vec2> expected{{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    if (loops) expected.push_back({0, 1});
    EXPECT_EQ(cells, expected);
    // A cell is 32 by 16 pixels, so a manual scale of 3 for the width gives 3 * 16 / 32 = 1.5 for
    // the height.
    EXPECT_EQ(node.LocalScale(), Vec3(3, 1, 1.5f));
    EXPECT_EQ(node.Get<Renderer>()->SharedMaterial()->TextureScale(), Vec2(0.5f));
  }
}

TEST_F(Scenery, SpriteSheetWithoutCellsIsReportedAndLeavesTheNodeAlone) {
  Node& node = Quad(R"({"type": "FrameAnimation", "colCount": 0})");
  RunFrames(10);
  // Ten frames bring one report, so the component does not try again each frame, and no scale is
  // worked out from the zero column count.
  EXPECT_EQ(Logged("FrameAnimation"), 1);
  EXPECT_EQ(node.LocalScale(), platform::kOne);
}

TEST_F(Scenery, TextureScrollsByTheFixedStep) {
  Node& node = Quad(R"({"type": "test_uv", "x1speed": 2})");
  RunFrames(10);
  // Ten steps of 0.02 s at speed 2 make 0.4; with the real frame time of 1/60 s it would be only
  // about 0.33.
  EXPECT_NEAR(node.Get<Renderer>()->SharedMaterial()->TextureOffset().x, 0.4f, 1e-5f);
}

TEST_F(Scenery, RotatorsTurnAboutTheirAxes) {
  Build(R"({"tag": "MainCamera", "position": [9, 0, 5], "components": [{"type": "Camera"}]})");
  // Angles after 30 frames, or 0.5 s: the defaults are 100 degrees a second about y for Rotate and
  // -300 about z for Rotation. Direction 3 names no axis and turns nothing. The last quad looks
  // from (0, 0, 5) to the camera at (9, 0, 5), along +x, which is a yaw of 90.
  const std::pair<const char*, Vec3> afterHalfASecond[] = {
      {R"({"type": "Rotate"})", {0, 50, 0}},
      {R"({"type": "Rotation"})", {0, 0, -150}},
      {R"({"type": "Rotation", "rotationDir": "X", "angle": 60})", {30, 0, 0}},
      {R"({"type": "Rotation", "rotationDir": 3})", {0, 0, 0}},
      {R"({"type": "SelfRotate", "y": -40})", {0, -20, 0}},
      {R"({"type": "EffectLookAtCamera"})", {0, 90, 0}}};
  for (const auto& [component, angles] : afterHalfASecond) {
    Node& node = Quad(component);
    RunFrames(30);
    // Compares the rotations themselves, since one rotation can be written as several sets of
    // angles.
    EXPECT_LT(platform::AngleBetween(node.Rotation(), platform::FromEuler(angles)), 0.2f) << component;
  }
}

TEST_F(Scenery, WorkIsSwitchedOffOutOfView) {
  Node& camera = Build(R"({"components": [{"type": "Camera"}]})");
  // The two quads name their mode in different ways, by text and by number. The first hides its
  // children; the second switches off its animation and the child listed in "others".
  Node& bush = Quad(R"({"type": "SceneRenderOptimize", "_opType": "隐藏所有"})");
  Node& fire = Quad(
      R"({"type": "FrameAnimation"}, {"type": "SceneRenderOptimize", "_opType": 2, "others": ["Child"]})");
  std::string told;
  RenderVisble& watcher = bush.Add<RenderVisble>();
  watcher.OnVisible = [&told] { told += "in "; };
  watcher.OnInvisible = [&told] { told += "out "; };

  // The quads stand at z = 5, so half a turn of the camera puts them behind it. Going back into
  // view checks that what was switched off is restored, and two frames let each change take
  // effect.
  for (const bool inView : {true, false, true}) {
    camera.SetEulerAngles({0, inView ? 0 : 180, 0});
    RunFrames(2);
    EXPECT_EQ(bush.Child(0).IsActiveSelf(), inView);
    EXPECT_EQ(fire.Child(0).IsActiveSelf(), inView);
    EXPECT_EQ(fire.Get<FrameAnimation>()->IsEnabled(), inView);
  }
  EXPECT_EQ(told, "in out in ");
}

TEST_F(Scenery, QualityButtonWrapsRound) {
  Build(R"({"components": [{"type": "QualitySetting"}]})");
  RunFrames();
  std::vector<int> levels;
  while (levels.size() < 3) {
    // Measured from the screen's height, so the press keeps its distance from that edge on a
    // screen of another size.
    platform::InputFeed::FingerDown(0, {150, platform::Screen::Height() - 125});
    platform::InputFeed::FingerUp(0);
    RunFrames(2);
    levels.push_back(platform::Quality::Level());
  }
  // The level goes up by one with each press and returns to 0 after 2.
  EXPECT_THAT(levels, ElementsAre(2, 0, 1));
}

}  // namespace
