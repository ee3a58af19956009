/*
 * Drives widgets from Lua scripts through the bindings and checks what comes back. Each test
 * builds nodes from JSON, spies on a `Ctrl` table and runs a script that keeps its components in
 * globals, so that later `Eval` calls can reach them. Input or passing time then triggers script
 * callbacks, and the recorded calls are compared with the expected ones.
 */
#include "bindings/bindings.h"
#include "support/bridge/script_test.h"
#include "support/platform/widget_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScriptedWidgets : public WidgetTest {
 protected:
  ScriptHost scripts{*this, BindAll};
};

TEST_F(ScriptedWidgets, AScriptFillsAListAndHearsItsRows) {
  Node& page = Show(R"({"name": "Bag", "children": [
    {"name": "row", "active": false, "components": [
      {"type": "Label", "fontSize": 100}, {"type": "BoxCollider"}, {"type": "Toggle", "group": 1}, {"type": "ScrollGrip"}]},
    {"name": "view", "components": [{"type": "Panel", "clip": [300, 300]}, {"type": "ScrollView"}],
     "children": [{"name": "grid", "components": [{"type": "Grid", "flow": "Vertical"}]}]}]})");
  scripts.Spy("Ctrl");
  scripts.Run(R"(
    local page = Scenes.FindNode("Bag")
    view, grid = page:GetComponentInChildren(ScrollView), page:GetComponentInChildren(Grid)
    for i = 1, 6 do
      local row = WidgetTools.AddChild(grid.node, page:Find("row"))
      row:SetActive(true)
      row:GetComponent(Widget).text = i
      row:GetComponent(Toggle):SetToggleOnClick(function(node)
        Ctrl.Chosen(node:GetComponent(Label).text, EventCamera.currentPointer.id)
      end)
    end
    grid:Reposition()
    view:SetMyDragAmount(0, 1, false)
    view:OnCenterOnEnable(1)
    view.onDragFinished:Add(function() Ctrl.Dragged(view.IsContainsBounds) end))");

  // The script scrolled the view to its end, so this tap lands on row 6. The drag by 100 then
  // brings row 5 under the same point. The second argument of `Chosen` is the pointer's id, 0.
  finger.Tap(At(0, -100));
  finger.Drag(At(0, 0), {0, -100});
  finger.Tap(At(0, -100));
  EXPECT_THAT(scripts.TakeCalls(),
              ElementsAre("Ctrl.Chosen(6, 0)", "Ctrl.Dragged(false)", "Ctrl.Chosen(5, 0)"));
  // The toggles share group 1, so choosing row 5 switched row 6 off.
  EXPECT_EQ(scripts.Eval("grid:ChildList()[6]:GetComponent(Toggle).value"), "false");

  // The script's global `view` outlives the node. Using it afterwards has to end in a script
  // error.
  page.DestroyNow();
  EXPECT_THAT(scripts.ErrorOf("view:ResetPosition()"), HasSubstr("destroyed"));
}

TEST_F(ScriptedWidgets, AScriptAnimatesWidgets) {
  Show(
      R"({"name": "Bar", "components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "red", "mode": "Filled"},
    {"type": "Slider", "foreground": "."}]})");
  scripts.Spy("Ctrl");
  scripts.Run(R"(
    local node = Scenes.FindNode("Bar")
    sprite, slider = node:GetComponent(Sprite), node:GetComponent(Slider)
    slider:ValueTo("Ctrl.Step", 0.5, 0.25, 1, 0, 2)
    AlphaTween.Begin(node, 0.5, 0.5).onFinished = function() Ctrl.Faded(sprite.alpha, slider.IsRun) end)");
  EXPECT_EQ(scripts.Eval("slider.percent_list[2].to"), "0.25");
  // The fade lasts 0.5 s and ends while the slider is still running, hence `true` in the call. Two
  // seconds are enough for the slider to arrive at 0.25.
  RunSeconds(2);
  EXPECT_THAT(scripts.TakeCalls(), ElementsAre("Ctrl.Faded(0.5, true)"));
  EXPECT_EQ(scripts.Eval("sprite.fillAmountNew"), "0.25");
}

}  // namespace
