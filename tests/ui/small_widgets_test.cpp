/*
 * Builds small node trees from JSON, each holding one or two UI components, and checks the effect
 * on sizes, positions, materials, labels or script calls. Most tests follow one path: Show or
 * Build creates the nodes, frames or seconds are run so that the components update, and the result
 * is read back from the node. Expected numbers follow from the authored values and the screen
 * size. Tests that tap also call Start, which this fixture does not do by itself.
 */
#include <fmt/core.h>

#include "platform/animation/animator.h"
#include "platform/device/screen.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/controls/toggle.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "support/platform/near.h"
#include "support/ui/page_test.h"
#include "ui/sorting/ui_sort_behavior.h"
#include "ui/widgets/animator_play.h"
#include "ui/widgets/auto_find_widget.h"
#include "ui/widgets/play_animation.h"
#include "ui/widgets/progress_widgets.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class SmallWidgets : public PageTest {
 public:
  // Takes the inside of a component array, so several components are passed as comma-separated
  // objects without the brackets. They all land on one node.
  Node& ShowWith(const std::string& components) { return Show(R"({"components": [)" + components + "]}"); }
};

// The index holds one entry for each node, under its name and the kind of widget chosen: Sprite
// wins over Toggle, Grid over Panel, and a plain Widget is entered as Node. Repeated keys get @0,
// @1 and so on, and item, which has no component, is left out.
TEST_F(SmallWidgets, FinderIndexesOneWidgetForEachNode) {
  Node& page = Show(R"({"name": "$page", "children": [
    {"name": "icon", "components": [{"type": "Toggle"}, {"type": "Sprite"}],
     "children": [{"name": "icon", "components": [{"type": "Sprite"}]}]},
    {"name": "icon", "components": [{"type": "Sprite"}]},
    {"name": "$list", "components": [{"type": "Panel"}, {"type": "Grid"}], "children": [{"name": "item"}]},
    {"name": "plain", "components": [{"type": "Widget"}]}]})");
  AutoFindWidget& finder = AutoFindWidget::Get(page);
  using testing::Key;
  EXPECT_THAT(finder.GetAllComponents(),
              ElementsAre(Key("$list_Grid"), Key("$page_Node"), Key("icon_Sprite"), Key("icon_Sprite@0"),
                          Key("icon_Sprite@1"), Key("plain_Node")));
  // Numbering goes depth first: the icon nested in the first icon gets @0, before the first one's
  // sibling.
  EXPECT_EQ(finder.GetComponentByNameAndType("icon", "Sprite@0").As<Sprite>(),
            page.Find("icon/icon")->Get<Sprite>());
  // An entry stored as a node can still be asked for one of its components. If that component is
  // absent the result is empty and nothing is logged.
  EXPECT_EQ(finder.MyGetComponentByName<Widget>("plain"), page.Find("plain")->Get<Widget>());
  EXPECT_EQ(finder.MyGetComponentByName<Node>("plain"), page.Find("plain"));
  EXPECT_FALSE(finder.MyGetComponentByName<Label>("plain"));
  EXPECT_EQ(Logged("不包含此名字组件"), 0);
  // The first icon does have a Toggle, but its entry is the Sprite, so this request fails and is
  // logged.
  EXPECT_FALSE(finder.MyGetComponentByName<Toggle>("icon"));
  EXPECT_EQ(Logged("icon==>不包含此名字组件"), 1);
  EXPECT_FALSE(finder.GetComponentByNameAndType("item", "Node"));
  EXPECT_EQ(Logged("寻找控件为空：item_Node"), 1);
}

// Clicks are bound while the index is being built, which happens once. A callback given later
// finds the index ready and is not attached, so "too late" never appears.
TEST_F(SmallWidgets, FinderBindsClicksOnlyWhileItBuildsItsIndex) {
  Start();
  Node& page = Show(R"({"children": [
    {"name": "ok", "components": [{"type": "Widget"}, {"type": "BoxCollider"}]},
    {"name": "check", "position": [150, 0, 0],
     "components": [{"type": "Widget"}, {"type": "BoxCollider"}, {"type": "Toggle"}]}]})");
  std::vector<std::string> clicked;
  AutoFindWidget::Get(page).setCallBack([&](Handle<Node> node) { clicked.push_back(node->Name()); });
  AutoFindWidget::Get(page).setCallBack([&](Handle<Node>) { clicked.push_back("too late"); });
  RunFrames();
  Tap(page.Find("ok"));
  // The node has a Toggle of its own. Reporting the click must not keep the toggle from changing.
  Tap(page.Find("check"));
  EXPECT_THAT(clicked, ElementsAre("ok", "check"));
  EXPECT_TRUE(page.GetInChildren<Toggle>()->Value());
}

// RendererDepth gives the renderers below it a UISortBehavior, which places them next to the draw
// call of the target widget.
TEST_F(SmallWidgets, SortedRenderersFollowTheirWidgetsDrawCall) {
  Node& page =
      Show(R"({"components": [{"type": "Panel", "queueMode": "StartAt", "renderQueue": 3100}], "children": [
    {"name": "back", "components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "red"}]},
    {"name": "text", "components": [{"type": "Label", "text": "x", "depth": 1}]},
    {"name": "effect", "components": [{"type": "RendererDepth", "target_widget": "../text"}],
     "children": [{"name": "spark", "components": [{"type": "MeshRenderer"}]}]}]})");
  const Handle<Node> spark = page.Find("effect/spark");
  const auto queueAfterAFrame = [&] {
    RunFrames();
    return spark->Get<Renderer>()->SharedMaterial()->RenderQueue();
  };
  // The sprite draws at 3100 and the text at 3102, two apart. With AddQueue the effect goes one
  // after the text, 3103, and without it one before, 3101.
  EXPECT_EQ(queueAfterAFrame(), 3103);
  spark->Get<UISortBehavior>()->AddQueue = false;
  EXPECT_EQ(queueAfterAFrame(), 3101);
  // Depth -1 puts the text before the sprite, so it takes over 3100 and the effect moves to 3099.
  page.GetInChildren<Label>()->SetDepth(-1);
  EXPECT_EQ(queueAfterAFrame(), 3099);
  // Deactivating must take the renderer out of the panel's container, or the panel would go on
  // sorting a hidden object.
  spark->SetActive(false);
  EXPECT_TRUE(page.Get<Panel>()->Container().empty());
}

TEST_F(SmallWidgets, ParticleClipFollowsThePanel) {
  Node& view = Show(R"({"components": [{"type": "Panel", "clip": [256, 512]}],
    "children": [{"components": [{"type": "MeshRenderer"}, {"type": "UIParticalClip"}]}]})");
  const auto range = [&] {
    return view.GetInChildren<Renderer>()->SharedMaterial()->GetVector("_ClipRange0");
  };
  RunFrames();
  // The last two values are inverse to half the clip size: the halves 128 and 256 give 4 and 2,
  // the narrower side having the larger factor.
  EXPECT_EQ(range(), Vec4(0, 0, 4, 2));
  // The offset equals half the width, 128 / 128 = 1, and enters with its sign reversed. No frame
  // is run, so the update comes from the panel's clip event.
  view.Get<Panel>()->SetClipOffset({128, 0});
  EXPECT_EQ(range(), Vec4(-1, 0, 4, 2));
  // The destroyed component has to unsubscribe, or the panel would call into an object that is
  // gone.
  view.Child(0).DestroyNow();
  EXPECT_TRUE(view.Get<Panel>()->onClipMove.IsEmpty());
}

// Sizes are in design units of 576 by 1024. A screen of 1080 by 2340 is 2340 * 576 / 1080 = 1248
// high; the notch takes 50, which leaves 1198, and the centre moves down by half of that, 25. At
// 1188 nothing is taken off, at 1190 the cut begins, and a wide screen keeps the design height.
TEST_F(SmallWidgets, ContentFitLeavesRoomForANotch) {
  const struct {
    int width, height;
    const char* fit;
    Vec2 size;
    float y;
  } cases[] = {{1080, 2160, "FitLiuHai", {576, 1152}, 0},  {768, 1024, "FitLiuHai", {576, 1024}, 0},
               {576, 1190, "FitLiuHai", {576, 1180}, -5},  {1080, 2340, "FitLiuHai", {576, 1198}, -25},
               {1080, 2340, "FullScreen", {576, 1248}, 0}, {576, 1188, "FitLiuHai", {576, 1188}, 0}};
  for (const auto& c : cases) {
    Screen::SetSize(c.width, c.height);
    Node& node = ShowWith(fmt::format(R"({{"type": "UIContentFit", "fitType": "{}"}})", c.fit));
    EXPECT_EQ(node.Get<Widget>()->Size(), c.size) << c.height;
    EXPECT_NEAR(node.LocalPosition().y, c.y, 0.01) << c.height;
  }
}

TEST_F(SmallWidgets, ScalingFollowsTheScreensShape) {
  Screen::SetSize(720, 1536);  // 1.2 times as tall as the design.
  // Each string starts with the type name and may go on with more keys, because it is pasted
  // straight after "type". Custom gives 1.1, halfway between 1 and 1.2, and Confine1fBig gives
  // 0.8, as far below 1 as 1.2 is above it. AutoStretch spares y by default and changes y alone
  // when vertical.
  const std::pair<std::string, Vec3> cases[] = {
      {R"("AutoScale")", Vec3(1.2f)},
      {R"("AutoScale", "scleType": "Small")", Vec3(1.2f)},
      {R"("AutoScale", "scleType": "Big")", kOne},
      {R"("AutoScale", "scleType": "Custom")", Vec3(1.1f)},
      {R"("AutoScale", "scleType": "Confine1fBig")", Vec3(0.8f)},
      {R"("AutoStretch", "scaleType": "Custom")", {1.1f, 1, 1.1f}},
      {R"("AutoStretch", "scaleType": "Custom", "stretchStyle": "Vertical")", {1, 1.1f, 1}}};
  for (const auto& [component, scale] : cases) {
    Node& node = ShowWith(R"({"type": )" + component + "}");
    RunFrames(2);
    EXPECT_THAT(node.LocalScale(), IsNear(scale)) << component;
  }
}

// With a field of view of 90 degrees the visible height at distance 8 is 2 * 8 * tan(45°) = 16,
// and the 9:16 screen makes the width 9.
TEST_F(SmallWidgets, BackdropFillsThePerspectiveView) {
  Node& camera = Build(R"({"tag": "MainCamera", "position": [1, 2, 3], "components": [{"type": "Camera"}]})");
  camera.Get<Camera>()->SetFieldOfView(90);
  Node& backdrop =
      Build(R"({"components": [{"type": "SpriteRenderer"}, {"type": "SpriteFull", "distance": 8}]})");
  const Handle<SpriteRenderer> sprite = backdrop.Get<SpriteRenderer>();
  sprite->texture =
      ShowWith(R"({"type": "Sprite", "atlas": "ui.atlas"})").Get<Sprite>()->GetMaterial()->MainTexture();
  RunFrames();
  // Scale times sprite size gives the size on show, so the check does not depend on how large the
  // borrowed texture is. The z part is 0 because the scale is flat in depth.
  EXPECT_THAT(backdrop.LocalScale() * Vec3(sprite->SpriteSize(), 1), IsNear(Vec3(9, 16, 0)));
  // x and y are taken from the camera, but z is the distance itself, 8, not 3 + 8.
  EXPECT_EQ(backdrop.LocalPosition(), Vec3(1, 2, 8));
  EXPECT_EQ(sprite->SharedMaterial()->RenderQueue(), 2980);
}

// The frame stays at scale 0.01 while the table lays out its rows, then takes their bounds. Two
// rows of 100 by 100 in one column give 100 by 200, centred at (50, -100).
TEST_F(SmallWidgets, BoundsAreMeasuredUnseenAtEveryEnabling) {
  Node& tip = Show(R"({"children": [
    {"name": "frame", "components": [{"type": "Widget"}, {"type": "ClacWidgetBounds", "target": "../rows"}]},
    {"name": "rows", "components": [{"type": "Table", "columns": 1}],
     "children": [{"components": [{"type": "Widget"}]}, {"components": [{"type": "Widget"}]}]}]})");
  Node& frame = tip.Child(0);
  EXPECT_EQ(frame.LocalScale().x, 0.01f);
  RunFrames(5);
  EXPECT_EQ(frame.Get<Widget>()->Size(), Vec2(100, 200));
  EXPECT_EQ(frame.LocalPosition(), Vec3(50, -100, 0));
  // Disabling drops the old measurement, so the next enabling measures afresh and finds only the
  // one row still active.
  tip.SetActive(false);
  EXPECT_EQ(frame.Get<Widget>()->Size(), Vec2(2, 2));
  tip.Child(1).Child(0).SetActive(false);
  tip.SetActive(true);
  RunFrames(5);
  EXPECT_EQ(frame.Get<Widget>()->Size(), Vec2(100, 100));
  EXPECT_EQ(frame.LocalScale(), kOne);
}

TEST_F(SmallWidgets, ScoreLineAndClipSlider) {
  Node& chart = Show(R"({"components": [{"type": "Panel", "clip": [100, 20], "clipOffset": [0, 7]},
                                        {"type": "BrenvoSlider", "StartValue": -100, "EndValue": 20}], "children": [
    {"components": [{"type": "DrawScoreLine", "jindu_start": 0.5, "jindu_end": 1,
                     "start_trans": "../up", "end_trans": "../down", "line_sp": "../line"}]},
    {"name": "up", "position": [0, 100, 0]}, {"name": "down", "position": [0, -30.5, 0]},
    {"name": "line", "components": [{"type": "Sprite"}]}]})");
  // The line runs from half the way to "up", y = 50, to the full way to "down", y = -30.5. That is
  // 80.5 long, drawn with a width of 82 and turned to 270 degrees to point downwards.
  chart.GetInChildren<DrawScoreLine>()->StartDrawLine();
  const Handle<Node> line = chart.Find("line");
  EXPECT_EQ(line->Get<Widget>()->Size(), Vec2(82, 10));
  EXPECT_EQ(line->LocalPosition(), Vec3(0, 50, 0));
  EXPECT_NEAR(line->LocalEulerAngles().z, 270, 0.01);
  // A value of 3 is clamped to 1 and gives the end value 20; unclamped it would be -100 + 3 * 120
  // = 260. The offset's y is not touched.
  chart.Get<BrenvoSlider>()->SetValue(3);
  EXPECT_EQ(chart.Get<Panel>()->ClipOffset(), Vec2(20, 7));
}

TEST_F(SmallWidgets, DotsAndFramesGoRound) {
  Node& dots = ShowWith(R"({"type": "Label"}, {"type": "ProcessLabelMove", "Content": "wait"})");
  Node& flip = ShowWith(R"({"type": "Sprite", "atlas": "ui.atlas", "sprite": "white", "size": [50, 50]},
                           {"type": "PlayAnimation", "dt": 0.25})");
  std::vector<std::string> seen;
  // Half a step of lead puts each reading midway between two changes, so small timing differences
  // cannot alter the result.
  RunSeconds(0.125f);
  for (int step = 0; step < 7; ++step) {
    seen.push_back(dots.Get<Label>()->Text() + flip.Get<Sprite>()->SpriteName());
    RunSeconds(0.25f);
  }
  // Dots repeat after three steps and sprites after five, in alphabetical order starting from the
  // authored "white". Seven readings therefore see both wrap round.
  EXPECT_THAT(seen, ElementsAre("wait.white", "wait..blue", "wait...frame", "wait...green", "wait.red",
                                "wait..white", "wait...blue"));
  // The authored width of 50 gives way to the sprite's own size.
  EXPECT_EQ(flip.Get<Sprite>()->Width(), 16);

  // The next frame lies beyond the new, shorter list.
  flip.Get<PlayAnimation>()->mPrefix = "gr";
  // Of the five sprite names only "green" starts with "gr", so the rebuilt list has one entry and
  // the running index has to be brought back into it.
  flip.Get<PlayAnimation>()->ReSet();
  RunSeconds(0.25f);
  EXPECT_EQ(flip.Get<Sprite>()->SpriteName(), "green");
}

TEST_F(SmallWidgets, TexturesScrollAndWrap) {
  const auto shared = std::make_shared<Material>();
  // The asset must be registered before the node that names it is built.
  assets["water.material"] = shared;
  Node& water = ShowWith(R"({"type": "MeshRenderer", "material": "water.material"},
                            {"type": "UVAnimation", "uvOffsetSpeed": [0.5, -0.25]})");
  Node& sky = ShowWith(R"({"type": "Picture"}, {"type": "test_ui_uv", "x1speed": 1})");
  RunFrames(150);
  // 150 frames last 2.5 seconds: 0.5 * 2.5 = 1.25 wraps to 0.25, while -0.25 * 2.5 = -0.625 has
  // not reached a whole turn. The shared material keeps its offset, so the scrolling works on the
  // renderer's own copy.
  EXPECT_THAT(Vec3(water.Get<Renderer>()->SharedMaterial()->TextureOffset(), 0),
              IsNear(Vec3(0.25f, -0.625f, 0)));
  EXPECT_EQ(shared->TextureOffset(), Vec2());
  // This one advances by 0.02 a frame whatever the frame's length, 150 * 0.02 = 3, and does not
  // wrap.
  EXPECT_NEAR(sky.Get<Picture>()->uvRect.x, 3, 0.001);
}

// Events are wired by method name in the JSON; a target is a path relative to the node, and
// without one the node itself is meant.
TEST_F(SmallWidgets, AuthoredEventsReachNodesAndScripts) {
  Start();
  scripts.Spy("Ctrl");
  Node& page = Show(R"({"children": [
    {"name": "fold", "components": [
      {"type": "Widget"}, {"type": "BoxCollider"}, {"type": "PlayRotaAnim", "tr": "."},
      {"type": "RotationTween", "enabled": false, "to": [0, 0, 90], "duration": 0.1},
      {"type": "Toggle", "onChange": [{"target": "../details", "method": "SetActiveObj"}]}]},
    {"name": "details", "components": [{"type": "ToggleActiveObj"}]},
    {"components": [{"type": "TextInput", "onChange": [{"method": "OnChangeValue"}]}, {"type": "Label"},
                    {"type": "SetUIInputValue", "functionName": "Ctrl.Typed"}]},
    {"components": [{"type": "Slider"}]},
    {"components": [{"type": "AnimatorNotify"}, {"type": "Animator", "controller": {"name": "c", "states": {"s": {
      "events": [[0.01, "Notify", "Ctrl.Plain"], [0.02, "Notify", "Ctrl.No;a;b"], [0.03, "Notify", "Ctrl.Step;2"]]
    }}}}]}]})");
  RunSeconds(0.1f);
  page.GetInChildren<TextInput>()->SetValue("x");
  page.GetInChildren<Slider>()->ValueTo("Ctrl.Bar", 0, 0.5f, 0.1f, 0, 0);
  // The first tap opens and the second closes. The rotation takes 0.1 seconds, so each turn is
  // over before its check.
  for (const bool isOpen : {true, false}) {
    Tap(page.Find("fold"));
    RunSeconds(0.2f);
    EXPECT_EQ(page.Find("details")->IsActiveSelf(), isOpen);
    EXPECT_NEAR(page.Find("fold")->LocalEulerAngles().z, isOpen ? 90 : 0, 0.01);
  }
  // In a notification the part after ";" becomes the argument. Ctrl.No has two such parts and is
  // dropped, which is why it is missing here.
  EXPECT_THAT(scripts.TakeCalls(), ElementsAre("Ctrl.Plain()", "Ctrl.Step(2)", "Ctrl.Typed()",
                                               "Ctrl.Bar(true, 0.5)", "Ctrl.Bar(false)"));
}

TEST_F(SmallWidgets, IndexChoosesTheAnimatorsState) {
  Node& node = ShowWith(R"({"type": "AnimatorStateNamePlay"},
    {"type": "Animator", "controller": {"name": "c", "states": {"idle": {}, "run": {}}}})");
  const Handle<AnimatorPlay> player = node.Get<AnimatorPlay>();
  // 1.9 is cut to 1 and selects "run"; rounding would give 2, past the end of the list. 7 is out
  // of range too and leaves the current state alone.
  for (const float index : {1.9f, 7.f, 1.f}) {
    player->Ani_Index = index;
    RunFrames();
    EXPECT_EQ(node.Get<Animator>()->StateName(), "run");
  }
  // The index is unchanged, so the state has to be applied again on enabling rather than only when
  // the index changes.
  node.SetActive(false);
  node.SetActive(true);
  RunFrames();
  EXPECT_EQ(node.Get<Animator>()->StateName(), "run");
  EXPECT_EQ(player->Ani_Name, "run");
}

}  // namespace
