/*
 * Checks when a skill icon may be dragged and that it goes back to its place when the drag ends.
 * The fixture shows one icon and gives it to the scripts. The tests then set its options from Lua,
 * move simulated fingers and read the node's local position, so the bindings and the touch
 * handling are tested together.
 */
#include "battle/battle_components.h"
#include "bindings/bindings.h"
#include "support/bridge/script_test.h"
#include "support/ui/control_test.h"

using namespace platform;

namespace {

/// A skill icon with no battle behind it, which the scripts know as `icon`.
class DragItem : public ControlTest {
 protected:
  DragItem() {
    RegisterBattleComponents();
    node = Show(
        R"({"components": [{"type": "BoxCollider", "size": [80, 80, 0]}, {"type": "SkillUIDragItem"}]})");
    scripts.Lua().Globals().Set("node", node);
    scripts.Run("icon = node:GetComponent('SkillUIDragItem')");
    RunFrames();
  }

  ScriptHost scripts{*this, BindAll};
  Handle<Node> node;
};

TEST_F(DragItem, FollowsOnlyTheMovementsThatItsRestrictionAllows) {
  // Restriction 1 wants the horizontal part at least as large as the vertical, and 2 the reverse,
  // so equal parts pass under both. The row that clears interactable must stay last, since nothing
  // sets it again.
  const struct {
    const char* setting;
    Vec2 movement;
    bool follows;
  } cases[] = {
      {"restriction = 0", {-10, 30}, true},
      {"restriction = 1", {20, 20}, true},
      {"restriction = 1", {19, 20}, false},
      {"restriction = 2", {20, -20}, true},
      {"restriction = 2", {20, 19}, false},
      {"restriction = 3", {20, 20}, false},
      {"restriction, icon.interactable = 0, false", {20, 20}, false},
  };
  for (const auto& [setting, movement, follows] : cases) {
    SCOPED_TRACE(setting);
    scripts.Run(std::string("icon.") + setting);
    finger.Press(At(0, 0));
    finger.MoveBy(movement);
    EXPECT_THAT(node->LocalPosition(), IsNear(follows ? Vec3(movement, 0) : Vec3()));
    finger.Release();
    EXPECT_THAT(node->LocalPosition(), IsNear({}));
  }
}

TEST_F(DragItem, AHoldStartsTheDragAndOnlyThatFingerMovesIt) {
  scripts.Run("icon.restriction, icon.pressAndHoldDelay = 3, 0.5");
  finger.Press(At(0, 0));
  RunSeconds(0.4f);
  EXPECT_EQ(scripts.Eval("SkillUIDragItem.current"), "nil");
  RunSeconds(0.2f);
  EXPECT_EQ(scripts.Eval("SkillUIDragItem.current == icon"), "true");

  // The other finger moves 50 sideways during the drag, so an x other than 0 below would mean that
  // it had moved the icon.
  Finger(*this, 1).Drag(At(10, 10), {50, 0});
  finger.MoveBy({0, 30});
  EXPECT_THAT(node->LocalPosition(), IsNear({0, 30, 0}));
  EXPECT_EQ(scripts.Eval("icon.state"), "1");

  scripts.Run("icon.enabled = false");
  EXPECT_EQ(scripts.Eval("icon.state"), "0");
  EXPECT_THAT(node->LocalPosition(), IsNear({}));
}

}  // namespace
