/*
 * Feeds simulated fingers, mouse and wheel to the input manager and checks which events Lua
 * listeners hear, and in what order. The poller's fixture adds a listener for each event that
 * writes it down as text, and the tests compare that record as one string. The last test goes
 * through a scripted grid instead, to see a long press arrive at one of its rows.
 */
#include "bindings/bindings.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "support/bridge/script_test.h"
#include "support/ui/control_test.h"

using namespace platform;

namespace {

class InputPoller : public ControlTest {
 protected:
  InputPoller() {
    // A list of touches is shortened to the id and x of the second one, so "MulTouchMove(2 1@225)"
    // means two touches, of which the second has id 1 and is at x 225. Calling take empties the
    // record, so each comparison covers only the events since the last one.
    scripts.Run(R"lua(
      heard = {}
      for name in ("TouchBegin TouchMove TouchHold TouchEnd Click MulTouchBegin MulTouchHold MulTouchMove MulTouchEnd " ..
                   "Scale TouchDebug KeyDown KeyUp KeyHold"):gmatch("%a+") do
        InputManager["Add" .. name .. "Listener"](function(a, b)
          if type(b) == "table" then b = b[2].id .. "@" .. b[2].x end
          heard[#heard + 1] = name .. "(" .. table.concat({a and ("%g"):format(a), b}, " ") .. ")"
        end)
      end
      function take() local all = table.concat(heard, " "); heard = {}; return all end)lua");
  }

  std::string Take() const { return scripts.Eval("take()"); }

  ScriptHost scripts{*this, BindAll};
};

TEST_F(InputPoller, OneFingerClicksOnlyWithinAPixel) {
  finger.Press({10, 20});
  RunFrames();
  finger.MoveBy({0.5f, 0});
  finger.Release();
  RunFrames(2);
  EXPECT_EQ(
      Take(),
      "TouchBegin(10 20) TouchHold(10 20) TouchMove(10.5 20) TouchEnd(10.5 20) Click(10.5 20) MulTouchEnd()");

  // A whole pixel, from 10 to 11, is already too far for a click. The cancelled press after it
  // gives neither an end nor a click.
  finger.Press({10, 20});
  finger.MoveBy({1, 0});
  EXPECT_EQ(scripts.Eval("InputManager.Instance.MouseX"), "11");
  finger.Release();
  finger.Press({10, 20});
  InputFeed::FingerCancel(0);
  RunFrames();
  EXPECT_EQ(Take(), "TouchBegin(10 20) TouchMove(11 20) TouchEnd(11 20) TouchBegin(10 20)");
}

TEST_F(InputPoller, TwoFingersPinch) {
  Finger other(*this, 7);
  finger.Press({100, 0});
  other.Press({200, 0});
  other.MoveBy({25, 0});
  finger.MoveBy({100, 0});
  other.Release();
  // The gap grows from 100 to 125 and then shrinks to 25. Each Scale equals the change divided by
  // 50: 25 gives 0.5 and -100 gives -2.
  EXPECT_EQ(Take(),
            "TouchBegin(100 0) MulTouchHold(2 1@200) MulTouchMove(2 1@225) Scale(0.5) MulTouchMove(2 1@225) "
            "Scale(-2)");
}

TEST_F(InputPoller, TheMouseClicksBeforeItEndsAndItsWheelScales) {
  Device::SetKind(PlatformKind::WindowsPlayer);
  InputFeed::PointerMove({5, 6});
  InputFeed::ButtonDown(MouseButton::Left);
  InputFeed::TurnWheel(1);
  RunFrames(2);
  InputFeed::ButtonUp(MouseButton::Left);
  RunFrames(2);
  EXPECT_EQ(Take(), "TouchBegin(5 6) Scale(0.1) TouchHold(5 6) Click(5 6) TouchEnd(5 6)");
}

TEST_F(InputPoller, AListenerIsRemovedByItsFunctionEvenDuringItsEvent) {
  // Removing a listener that was not added yet must do no harm. The first tap adds 1 and 10, since
  // the second listener is still reached after the first removes itself; the next tap adds only
  // 10, which makes 21.
  scripts.Run(R"(
    calls = 0
    local function once() calls = calls + 1; InputManager.RemoveClickListener(once) end
    InputManager.RemoveClickListener(once)
    InputManager.Instance:AddClickHandle(once)
    InputManager.AddClickListener(function() calls = calls + 10 end))");
  finger.Tap({1, 1});
  finger.Tap({1, 1});
  EXPECT_EQ(scripts.Eval("calls"), "21");
  scripts.Run("InputManager.Instance:OnClick()");
  EXPECT_EQ(scripts.Eval("calls"), "31");
}

using ScriptedLists = ControlTest;

TEST_F(ScriptedLists, AScriptFillsTheGridAndHearsLongPressesOnItsItems) {
  ScriptHost scripts(*this, BindAll);
  Node& view =
      Show(R"({"components": [{"type": "Panel", "clip": [300, 300]}, {"type": "ScrollView"}], "children": [
    {"name": "grid", "components": [{"type": "UIBetterGrid"}]},
    {"name": "item", "active": false, "components": [{"type": "Widget"}, {"type": "BoxCollider"}]}]})");
  scripts
      .Run(R"(return function(grid, item)
    grid:InitGridView(item, function(row)
      UILongPress.SetOnClickAndLongClick(row, nil, function(node) held = node.name end, false)
    end, 100, true, false)
    grid:showItemIndex(40)
  end)")
      .AsFunction()
      .Call(view.Find("grid")->Get<Component>(), view.Find("item"));
  finger.Press(At(0, 0));
  // The finger is not lifted, so the long press must be reported while it is still down.
  RunSeconds(0.6f);
  EXPECT_EQ(scripts.Eval("held"), "0042");
}

}  // namespace
