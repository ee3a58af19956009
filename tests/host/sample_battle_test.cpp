// The sample's battles under a real finger, with its own pages and scripts.

#include <fmt/core.h>

#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "support/host/game_test.h"
#include "support/platform/widget_test.h"

using namespace platform;

namespace {

// Each test starts the shipped sample without a window or a network, on a data folder of its own,
// and goes on only once the scripts run.
class SampleBattle : public GameTest {
 protected:
  void SetUp() override {
    host.emplace(
        HostOptions{.package = SAMPLE_PACKAGE, .data = folder / "data", .headless = true, .offline = true});
    ASSERT_TRUE(RunUntilScriptsRun());
  }

  // The expression is evaluated anew on each try, and only the printed text true counts, so it has
  // to yield a boolean.
  bool Becomes(const std::string& expression) {
    return RunUntil([&] { return Eval(expression) == "true"; });
  }

  /// Leaves the finger down.
  void DragOntoField(const std::string& icon) {
    const Vec2 from = ScreenPointOf(Await(icon)), to(470, 420);
    InputFeed::FingerDown(0, from);
    // A frame runs before each move, so the press gets one of its own on the icon, and the tenth
    // move lands exactly on the target.
    for (int step = 1; step <= 10; ++step) {
      RunFrames(1);
      InputFeed::FingerMove(0, glm::mix(from, to, step / 10.0f));
    }
    RunFrames(10);
  }

  /// Whether a copy of that template is showing.
  static bool Shows(const std::string& name) {
    // An instance may carry the template's plain name or the one with (Clone) behind it, so both
    // are looked up.
    return Scenes::FindNode(name) || Scenes::FindNode(name + "(Clone)");
  }
};

TEST_F(SampleBattle, EachCommanderSkillIsAimedAndCastByADrag) {
  ASSERT_TRUE(Becomes("require('Battle/Control').state == 'FIGHT'"));
  Tap("Story");
  const struct {
    int slot;
    const char *aid, *effect;
  } skills[] = {{1, "LinesGR", "thunder"},
                {2, "effect_fanwei_red_zhixian", "flame_wave"},
                {3, "effect_fanwei_red", "meteor"},
                {4, "golem", "summon"},
                {5, "effect_xuanzhong_wofang", "heal"}};
  // The boss outlasts all five.
  ASSERT_TRUE(Becomes("require('Battle/Control').state == 'BOSS'"));
  // FIGHT was already the state before the boss, so waiting for it alone could succeed too early;
  // BOSS has to be seen first.
  ASSERT_TRUE(Becomes("require('Battle/Control').state == 'FIGHT'"));
  RunFrames(2);  // The page frees its icons in its next frame step.
  for (const auto& skill : skills) {
    SCOPED_TRACE(skill.effect);
    const std::string charge = fmt::format("require('Battle/Battle').Charge({})", skill.slot);
    // Each slot must be full when its turn comes, or the drop in charge below would prove nothing.
    ASSERT_EQ(Eval(charge), "1");
    DragOntoField(fmt::format("Skill{}", skill.slot));
    // The aid is looked for while the finger is still down, the effect only after the release.
    EXPECT_TRUE(Shows(skill.aid));
    InputFeed::FingerUp(0);
    RunFrames(25);
    EXPECT_TRUE(Shows(skill.effect));
    EXPECT_EQ(Eval(charge + " < 0.1"), "true");
  }
}

TEST_F(SampleBattle, ATapOpensTheEventBox) {
  ASSERT_TRUE(RunUntil([] { return bool(Scenes::FindWithTag("IdleEventBox")); }));
  // Puts a function into the view that sets the global opened, which the last line waits for.
  Eval("rawset(require('Battle/Control').view, 'OnBoxOpened', function() opened = true end)");
  RunFrames(2);
  const Vec3 box = Scenes::FindWithTag("IdleEventBox")->Position() + kUp * 0.5f;
  InputFeed::FingerDown(0, Vec2(Camera::Main()->WorldToScreenPoint(box)));
  RunFrames(1);
  InputFeed::FingerUp(0);
  EXPECT_TRUE(Becomes("opened"));
}

}  // namespace
