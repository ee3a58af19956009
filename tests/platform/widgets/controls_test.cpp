/*
 * Drives buttons, toggles, sliders, inputs, popup lists and draggable items with simulated
 * fingers, mouse and keys. A test shows a node tree written in JSON, feeds input, and lets frames
 * run where the input or a fade needs them. Callbacks append short words to the shared events
 * list, and comparing that list checks both what was reported and in which order.
 */
#include <fmt/core.h>

#include "platform/device/input.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/drag_drop.h"
#include "platform/widgets/controls/popup_list.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/controls/toggle.h"
#include "platform/widgets/events/event_listener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_hooks.h"
#include "support/platform/widget_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Receives the onChange message of a toggle and takes its argument as the new active state of its
// node. The message's name is not looked at, and std::get throws if the argument holds something
// other than a bool.
class ShownByToggle : public Component {
 public:
  bool OnMessage(const Message& message) override {
    GetNode().SetActive(std::get<bool>(message.argument));
    return true;
  }
};

class Controls : public WidgetTest {
 protected:
  Controls() {
    // The type has to be known before a test shows JSON that names "ShownByToggle".
    RegisterComponents<ShownByToggle>();
    BuildTemplate("box", R"({"components": [{"type": "Widget"}, {"type": "BoxCollider"}]})");
  }

  // Hands back the same node, so that a call to Show can be wrapped in it. The drag entries record
  // the horizontal way alone, without decimals.
  Node& Watched(Node& node) {
    EventListener& listener = EventListener::Get(node);
    listener.onPress.Add([this](auto, bool down) { events.push_back(down ? "press" : "release"); });
    listener.onClick.Add([this](auto) { events.push_back("click"); });
    listener.onDragStart.Add([this](auto) { events.push_back("start"); });
    listener.onDrag.Add([this](auto, Vec2 delta) { events.push_back(fmt::format("drag {:.0f}", delta.x)); });
    listener.onDragEnd.Add([this](auto) { events.push_back("end"); });
    return node;
  }
  // Leaves the list empty, so each phase of a test compares just its own events.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
};

TEST_F(Controls, AGestureReachesThePressedNodeInOrder) {
  Watched(Show(R"({"template": "box"})"));
  finger.Press(At(0, 0));
  // Three steps of 3. The first is too short to start a drag; the second reaches 6 and reports the
  // whole way so far; the third adds 3. The finger is still over the box at the end, so the click
  // follows.
  finger.MoveBy({9, 0}, 3);
  finger.Release();
  EXPECT_THAT(Take(), ElementsAre("press", "start", "drag 6", "drag 3", "end", "release", "click"));

  finger.Press(At(0, 0));
  // This ends outside the box, which costs the gesture its click but not its "end" and "release".
  finger.MoveBy({200, 0});
  finger.Release();
  EXPECT_THAT(Take(), ElementsAre("press", "start", "drag 200", "end", "release"));

  finger.Press(At(0, 0));
  InputFeed::FingerCancel(0);
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("press", "release"));

  // Locking the input in mid-gesture lets the node finish, but not be clicked.
  finger.Press(At(0, 0));
  eventCamera->eventMask = 0;
  finger.Release();
  // With the mask at 0 a new press reaches no node, so this tap adds nothing to the list.
  finger.Tap(At(0, 0));
  EXPECT_THAT(Take(), ElementsAre("press", "release"));
}

TEST_F(Controls, TheFrontmostVisibleColliderIsPicked) {
  // Depth 9 counts among the widgets of one panel. It beats the second box, which is shown later,
  // but not a box in a panel of greater depth.
  Node& deep = Show(R"({"template": "box", "components": [{"type": "Widget", "depth": 9}]})");
  Show(R"({"template": "box"})");
  // The outer clip is 40 wide around the centre and so reaches to 20. It also cuts the inner
  // panel's box: a point at 10 hits that box, one at 30 falls through to the widget behind.
  Node& window = Show(R"({"components": [{"type": "Panel", "depth": 1, "clip": [40, 40]}], "children": [
    {"components": [{"type": "Panel", "depth": 2}], "children": [{"template": "box"}]}]})");
  EXPECT_EQ(EventCamera::Pick(At(10, 0)).Get(), &window.Child(0).Child(0));
  EXPECT_EQ(EventCamera::Pick(At(30, 0)).Get(), &deep);
  // Faint is still visible and keeps its hits. Just an alpha of 0 lets the pointer through, and
  // the outer panel's alpha counts for the inner one too.
  window.Get<Panel>()->SetAlpha(0.01f);
  EXPECT_NE(EventCamera::Pick(At(10, 0)).Get(), &deep);
  window.Get<Panel>()->SetAlpha(0);
  EXPECT_EQ(EventCamera::Pick(At(10, 0)).Get(), &deep);
  EXPECT_TRUE(EventCamera::IsOverInterface(At(45, 0)));
  EXPECT_FALSE(EventCamera::IsOverInterface(At(55, 0)));
}

TEST_F(Controls, HandlersMayFailOrDestroyTheirNodeWhileOtherFingersGoOn) {
  Node& doomed = Show(R"({"template": "box", "position": [200, 0, 0]})");
  // The node is gone before the handler throws, so the dispatch has to cope with both at once,
  // while the first finger still holds the other box.
  EventListener::Get(doomed).onPress.Add([](Handle<Node> node, bool) {
    node->DestroyNow();
    throw std::runtime_error("no such item");
  });
  Watched(Show(R"({"template": "box"})"));
  finger.Press(At(0, 0));
  Finger(*this, 1).Flick(At(200, 0), {50, 0});
  finger.Release();
  EXPECT_THAT(Take(), ElementsAre("press", "release", "click"));
  // The exception ends up among the unhandled ones, and the other finger's gesture completes as
  // usual.
  EXPECT_EQ(TakeUnhandled().size(), 1);
}

TEST_F(Controls, AButtonClicksOnlyWhileUsableAndNotByTheRightButton) {
  Node& node = Show(R"({"template": "box", "components": [{"type": "Button"}]})");
  node.Get<Button>()->onClick.Add([&] { events.push_back("clicked"); });
  Tap(node);
  EXPECT_THAT(Take(), ElementsAre("clicked"));

  InputFeed::PointerMove(At(0, 0));
  InputFeed::ButtonDown(MouseButton::Right);
  RunFrames(2);
  // The right button does press the node, so the empty list below shows that the Button itself
  // ignores it.
  EXPECT_EQ(EventCamera::FindPointer(Pointer::kRightButton)->pressed.Get(), &node);
  InputFeed::ButtonUp(MouseButton::Right);
  RunFrames();
  node.Get<Button>()->SetUsable(false);
  Tap(node);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Controls, GroupedTogglesKeepOneOn) {
  BuildTemplate("tab", R"({"template": "box", "components": [{"type": "Toggle", "group": 1,
      "activeSprite": "on", "backSprite": "off", "light_parent_obj": "."}],
    "children": [{"name": "on", "components": [{"type": "Widget"}]}, {"name": "off", "components": [{"type": "Widget"}]}]})");
  Node& tabs = Show(R"({"children": [
    {"name": "a", "template": "tab", "components": [{"type": "Toggle", "startsActive": true}]},
    {"name": "b", "template": "tab", "position": [200, 0, 0], "components": [{"type": "Toggle", "light_obj": "../light",
      "onChange": [{"target": "../sheet", "method": "Show"}]}]},
    {"name": "light"}, {"name": "sheet", "components": [{"type": "ShownByToggle"}]}]})");
  Toggle &a = *tabs.Find("a")->Get<Toggle>(), &b = *tabs.Find("b")->Get<Toggle>();
  b.SetToggleOnClick([&](Handle<Node> node) { events.push_back(node->Name()); });
  WidgetHooks::Get().toggleClicked = [&] { events.push_back("sound"); };
  // The toggles start in this frame. The "b" tab starts off and reports that through onChange,
  // which hides the sheet.
  RunFrames();
  EXPECT_FALSE(tabs.Find("sheet")->IsActiveSelf());

  Tap(b.GetNode());
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(tabs.Find("sheet")->IsActiveSelf());
  // The light began as a sibling of the tab; "light_parent_obj" has moved it under the tab's own
  // node.
  EXPECT_TRUE(tabs.Find("b/light"));
  // The back sprite vanishes at once, while the active one has only begun to fade in.
  EXPECT_EQ(b.backSprite->Alpha(), 0);
  EXPECT_LT(b.activeSprite->Alpha(), 0.5f);
  // A second tap on the chosen member of a group leaves it on.
  Tap(b.GetNode());
  EXPECT_TRUE(b.Value());

  // The fade that is still running must not bring the sprite back.
  b.SetValueReset(false);
  RunFrames(2);
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(b.activeSprite->Alpha(), 0);

  b.SetEnabled(false);
  Tap(b.GetNode());
  EXPECT_FALSE(b.Value());
  // Three taps give three pairs. The tap on the disabled toggle still reports its click and sound
  // though the value stays, and SetValueReset reports none.
  EXPECT_THAT(events, ElementsAre("b", "sound", "b", "sound", "b", "sound"));
}

TEST_F(Controls, AToggleChosenBeforeItsStartBeatsTheAuthoredChoice) {
  Node& tabs = Show(R"({"children": [{"components": [{"type": "Toggle", "group": 1}]},
    {"components": [{"type": "Toggle", "group": 1, "startsActive": true}]}]})");
  // No frame has run yet, so this comes before the starts that apply "startsActive". The second
  // toggle must then give way instead of taking the group back.
  tabs.Child(0).Get<Toggle>()->SetValueDisposStartsActive(true);
  RunFrames();
  EXPECT_TRUE(tabs.Child(0).Get<Toggle>()->Value());
  EXPECT_FALSE(tabs.Child(1).Get<Toggle>()->Value());
}

TEST_F(Controls, ASliderFollowsTheFinger) {
  Node& node = Show(R"({"template": "box", "components": [
    {"type": "Slider", "foreground": ".", "thumb": "thumb", "direction": "RightToLeft"}], "children": [{"name": "thumb"}]})");
  Slider& slider = *node.Get<Slider>();
  // The box spans -50 to 50 and fills from the right, so a press at 25 gives (50 - 25) / 100 =
  // 0.25. The drawn part begins at 25, where the thumb stands too.
  finger.Press(At(25, 0));
  EXPECT_NEAR(slider.Value(), 0.25f, 0.001f);
  EXPECT_NEAR(slider.foreground->DrawnRect().x, 25, 0.1f);
  EXPECT_NEAR(slider.thumb->LocalPosition().x, 25, 0.1f);
  // The finger ends at -175, far past the left edge, and the value stops at 1. The vertical way
  // has no effect.
  finger.MoveBy({-200, 90});
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(Controls, ASliderRunsThroughSeveralLevels) {
  Slider& slider = *Show(R"({"components": [{"type": "Slider"}]})").Get<Slider>();
  // A step without a target is written as -1, which marks the end of the run.
  WidgetHooks::Get().sliderStep = [&](const std::string& view, std::optional<float> to) {
    events.push_back(fmt::format("{} {}", view, to.value_or(-1)));
  };
  slider.ValueTo("Exp", 0.5f, 0.25f, 3, 0, 2);
  ASSERT_EQ(slider.percent_list.size(), 2);
  // The way is 0.5 to 1, then 0 to 1, then 0 to 0.25, or 1.75 levels in 3 seconds. One full level
  // thus takes 3 / 1.75 = 1.714. The list holds the two legs after the first.
  EXPECT_NEAR(slider.percent_list[0].time, 1.714f, 0.001f);
  RunSeconds(2.9f);
  EXPECT_TRUE(slider.IsRun());
  RunSeconds(0.3f);
  EXPECT_FALSE(slider.IsRun());
  EXPECT_EQ(slider.Value(), 0.25f);
  EXPECT_THAT(Take(), ElementsAre("Exp 1", "Exp 1", "Exp 0.25", "Exp -1"));

  // Full to empty over one level is no way at all, and must still end.
  slider.ValueTo("Exp", 1, 0, 3, 0, 1);
  RunFrames(4);
  EXPECT_FALSE(slider.IsRun());
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_THROW(slider.ValueTo("Exp", 0, 1, 3, 0, INT32_MAX), std::invalid_argument);
  EXPECT_FALSE(slider.IsRun());

  WidgetHooks::Get().sliderStep = [](auto&&...) { throw std::runtime_error("script error"); };
  // The first step is reported inside the call, so an error from the hook reaches the caller. The
  // next run shows that the failed one does not block the slider.
  EXPECT_THROW(slider.ValueTo("Exp", 0, 0.5f, 0.1f, 0, 1), std::runtime_error);
  WidgetHooks::Get().sliderStep = nullptr;
  slider.ValueTo("Exp", 0, 0.75f, 0.1f, 0, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(slider.Value(), 0.75f);
}

TEST_F(Controls, AnInputTakesTheKeyboardWhileSelected) {
  Node& node = Show(
      R"({"template": "box", "components": [{"type": "TextInput", "placeholder": "名字", "characterLimit": 5}],
    "children": [{"components": [{"type": "Label"}]}]})");
  TextInput& input = *node.Get<TextInput>();
  input.onSubmit.Add([&](const std::string& text) { events.push_back(text); });
  const auto type = [&](std::string_view text) {
    InputFeed::Type(text);
    RunFrames();
  };
  type("x");
  EXPECT_EQ(input.label->Text(), "名字");

  Tap(node);
  // Seven characters arrive and the limit of 5 keeps "[-]赵云". The limit counts characters, not
  // bytes, and the brackets are shown as typed instead of being read as a tag.
  type("[-]赵云子龙");
  EXPECT_EQ(input.Value(), "[-]赵云");
  EXPECT_FALSE(input.label->ReadsTags());
  // Backspace takes away one whole character. Return submits the text and ends the selection, so
  // the "x" typed afterwards is lost.
  for (const Key key : {Key::Backspace, Key::Return}) {
    InputFeed::KeyDown(key);
    RunFrames();
  }
  type("x");
  EXPECT_THAT(events, ElementsAre("[-]赵"));
  EXPECT_EQ(input.label->Text(), "[-]赵");
}

TEST_F(Controls, APopupListOpensOutsideItsClippingPanel) {
  Node& window =
      Show(R"({"components": [{"type": "Panel", "clip": [100, 100]}], "children": [{"template": "box",
    "components": [{"type": "PopupList", "items": ["魏", "蜀"]}], "children": [{"components": [{"type": "Label"}]}]}]})");
  PopupList& list = *window.GetInChildren<PopupList>();
  list.onChange.Add([&](const std::string& value) { events.push_back(value); });
  list.DisposeLuaFunction = [&] { events.push_back("disposed"); };

  finger.Tap(At(0, 0));
  // The entry lies far below the panel's clip, which reaches down to -50, so the open list cannot
  // be a clipped part of that panel.
  finger.Tap(At(0, -200));
  EXPECT_FALSE(list.IsOpen());
  EXPECT_EQ(list.label->Text(), "蜀");
  finger.Tap(At(0, 0));
  // A tap beside the list closes it without a choice, so onChange adds no second entry.
  finger.Tap(At(200, 0));
  EXPECT_FALSE(list.IsOpen());

  finger.Tap(At(0, 0));
  // Destroying the window must take the open list along, though it hangs outside the clip;
  // otherwise it would still be picked.
  window.DestroyNow();
  EXPECT_FALSE(EventCamera::Pick(At(0, -100)));
  EXPECT_THAT(events, ElementsAre("蜀", "disposed"));
}

TEST_F(Controls, ADraggedItemGoesIntoAContainerOrBackHome) {
  Node& bag = Show(
      R"({"template": "box", "position": [200, 0, 0], "components": [{"type": "DropContainer"}, {"type": "Grid"}]})");
  Node& node =
      Show(R"({"template": "box", "components": [{"type": "DragDropItem", "restriction": "Horizontal"}]})");
  DragDropItem& item = *node.Get<DragDropItem>();
  finger.Press(At(0, 0));
  // The move is mostly vertical, so the horizontal restriction does not let a drag begin.
  finger.MoveBy({5, 20});
  EXPECT_FALSE(item.IsDragging());
  finger.Release();

  finger.Press(At(0, 0));
  finger.MoveBy({-120, 0});
  EXPECT_EQ(node.LocalPosition().x, -120);
  finger.Release();
  EXPECT_EQ(node.LocalPosition().x, 0);

  item.cloneOnDrag = true;
  item.restriction = DragStart::PressAndHold;
  const int before = root->ChildCount();
  finger.Press(At(0, 0));
  // The finger has to rest before it moves, or the hold would not count as the start of a drag.
  RunSeconds(1.1f);
  finger.MoveBy({180, 0});
  // The clone is added as the root's last child, hence the index taken from the old child count.
  EXPECT_EQ(root->Child(before).LocalPosition().x, 180);
  finger.Release();
  EXPECT_EQ(root->ChildCount(), before);

  item.cloneOnDrag = false;
  item.restriction = DragStart::None;
  // Now the item itself moves. It is dropped at 180, inside the bag's span of 150 to 250, becomes
  // the bag's child, and the Grid sets it on its first cell.
  Drag(node, {180, 20});
  EXPECT_EQ(node.Parent().Get(), &bag);
  EXPECT_EQ(Vec2(node.LocalPosition()), Vec2());
}

}  // namespace
}  // namespace platform
