/*
 * Checks how widgets are placed, ordered for drawing and animated, and how labels break and mark
 * up their text. Most tests show a JSON tree, change something and run frames, because anchors,
 * render queues, arrangers and tweens settle as frames pass. The line-breaking test works on
 * TextLayout directly, without a widget. The expected numbers follow from sizes given in the tests
 * and from a step of 60 frames a second.
 */
#include "platform/device/screen.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/widgets/atlas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/root.h"
#include "platform/widgets/scrolling/arrangers.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tweens/widget_tween.h"
#include "platform/widgets/widget_tools.h"
#include "support/platform/allocations.h"
#include "support/platform/widget_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using WidgetLayouts = WidgetTest;
using Labels = WidgetTest;
using WidgetTweens = WidgetTest;

// Rounding lets the tests compare positions exactly in spite of float error.
Vec2 PlaceOf(Handle<Node> node) { return glm::round(Vec2(node->LocalPosition())); }

TEST_F(WidgetLayouts, AnchorsFollowTheScreenAndEachOther) {
  // The badge comes first, so it must not lag a frame behind the bar that it hangs on.
  Node& page = Show(R"({"children": [
    {"name": "badge", "components": [{"type": "Widget", "size": [20, 20], "pivot": "TopRight",
      "anchor": {"target": "../bar", "min": [1, 0], "max": [1, 0]}}]},
    {"name": "bar", "components": [{"type": "Widget"}, {"type": "BoxCollider"}]}]})");
  Widget& bar = *page.Find("bar")->Get<Widget>();
  bar.SetAnchor(Anchor{.target = root, .min = {0, 1}, .max = {1, 1}, .offsets = {10, -50, -10, 0}});
  // The root becomes 576 units wide and 576 / 1080 * 2340 = 1248 high. The bar is then 576 - 20 =
  // 556 wide and 50 high, with its centre at 624 - 25 = 599. The badge hangs by its top right
  // corner on the bar's lower right one, at 278 and 599 - 25 = 574.
  Screen::SetSize(1080, 2340);
  RunFrames();

  EXPECT_FLOAT_EQ(root->Get<Root>()->PixelSizeAdjustment(), 576.f / 1080);
  EXPECT_EQ(bar.Size(), Vec2(556, 50));
  EXPECT_EQ(bar.GetNode().Get<BoxCollider>()->Size(), Vec3(556, 50, 0));
  EXPECT_EQ(PlaceOf(bar.GetNode()), Vec2(0, 599));
  EXPECT_EQ(PlaceOf(page.Find("badge")), Vec2(278, 574));
  EXPECT_EQ(page.Find("badge")->Get<Widget>()->Size(), Vec2(20, 20));

  const Corners before = bar.WorldCorners();
  // The node moves to the new pivot, but the drawn rectangle must stay where it was.
  bar.SetPivot(Pivot::BottomLeft);
  EXPECT_LT(glm::distance(bar.WorldCorners()[2], before[2]), 1e-5f);
}

// Notes the widget's queue at the moment of the callback, to show that the numbers are already
// settled then. The widget must be set before a frame runs, because it is read without a check.
class QueueReader : public PanelSorted {
 public:
  void UpdateSortUI() override { seen.push_back(*widget->RenderQueue()); }

  Handle<Widget> widget;
  std::vector<int32_t> seen;
};

TEST_F(WidgetLayouts, DrawCallsTakeEverySecondQueue) {
  BuildTemplate("page", R"({"components": [{"type": "Panel"}], "children": [
    {"components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "red"}]},
    {"components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "blue", "depth": 1}]},
    {"name": "text", "components": [{"type": "Label", "depth": 2}]}]})");
  Node& front = Show(R"({"template": "page", "components": [{"type": "Panel", "depth": 2}]})");
  Node& back = Show(R"({"template": "page", "components": [{"type": "Panel", "depth": 1}]})");
  // Lists the back page's widgets before the front page's, although the front page was shown
  // first. That gives the order of drawing while the back panel has the lower depth.
  const auto queues = [&] {
    RunFrames();
    std::vector<int32_t> all;
    for (const Node* page : {&back, &front}) {
      for (const auto& widget : page->GetAllInChildren<Widget>()) all.push_back(*widget->RenderQueue());
    }
    return all;
  };
  Panel& panel = *back.Get<Panel>();
  QueueReader& reader = back.Add<QueueReader>();
  reader.widget = back.Find("text")->Get<Widget>();
  panel.addUISort(reader);
  // Adding the reader twice must not call it twice: two frames below leave two entries.
  panel.addUISort(reader);

  // Red and blue share an atlas and so one draw call at 3000. The text needs its own at 3002, and
  // the front page goes on at 3004.
  EXPECT_THAT(queues(), ElementsAre(3000, 3000, 3002, 3004, 3004, 3006));
  // A gray sprite needs another material, which splits the shared draw call and moves everything
  // behind it up by 2.
  back.Child(1).Get<Sprite>()->SetIsGray(true);
  EXPECT_THAT(queues(), ElementsAre(3000, 3002, 3004, 3006, 3006, 3008));
  EXPECT_THAT(reader.seen, ElementsAre(3002, 3004));

  panel.renderQueue = 3100;
  panel.queueMode = QueueMode::StartAt;
  EXPECT_THAT(queues(), ElementsAre(3100, 3102, 3104, 3106, 3106, 3108));
  // Explicit puts all draw calls of the panel on 3100, and the front page goes on at 3102. StartAt
  // counted up from 3100 instead.
  panel.queueMode = QueueMode::Explicit;
  EXPECT_THAT(queues(), ElementsAre(3100, 3100, 3100, 3102, 3102, 3104));
  // The back page now comes after the other, whose queues begin at 3000 again, while its own fixed
  // number stays.
  panel.SetDepth(3);
  EXPECT_THAT(queues(), ElementsAre(3100, 3100, 3100, 3000, 3000, 3002));
}

TEST_F(WidgetLayouts, AWidgetBelongsToTheNearestPanelAsPanelsComeAndGo) {
  Node& group = Show(R"({"children": [{"components": [{"type": "Label", "alpha": 0.5}]}]})");
  const Handle<Widget> widget = group.GetInChildren<Widget>();
  // The new panel takes the widget over without a frame in between, and both alphas multiply: 0.5
  // * 0.5 = 0.25.
  Panel& own = group.Add<Panel>();
  own.SetAlpha(0.5f);
  EXPECT_EQ(widget->GetPanel().Get(), &own);
  EXPECT_FLOAT_EQ(widget->FinalAlpha(), 0.25f);
  own.DestroyNow();
  EXPECT_EQ(widget->GetPanel(), root->Get<Panel>());

  Node& other = Show(R"({"components": [{"type": "Panel"}]})");
  // The group changes its parent, so its draw call has to leave the root's panel and appear in the
  // other one.
  WidgetTools::AddChildNotInstantiate(other, group);
  RunFrames();
  EXPECT_EQ(other.Get<Panel>()->DrawCallCount(), 1);
  EXPECT_EQ(root->Get<Panel>()->DrawCallCount(), 0);
  group.DestroyNow();
  RunFrames();
  EXPECT_EQ(other.Get<Panel>()->DrawCallCount(), 0);
}

TEST_F(WidgetLayouts, ASpriteNameThatTheAtlasLacksIsReportedOncePerAtlasAndName) {
  assets["ui.atlas"]->SetName("ui");
  assets["other.atlas"] = std::make_shared<Atlas>();
  assets["other.atlas"]->SetName("other");
  Node& page = Show(R"({"children": [
    {"name": "a", "components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "lost"}]},
    {"name": "b", "components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "lost"}]},
    {"name": "c", "components": [{"type": "Sprite", "atlas": "other.atlas", "sprite": "lost"}]}]})");
  RunFrames(2);
  Sprite& sprite = *page.Find("a")->Get<Sprite>();
  // This name is replaced before a frame runs, and the second sprite takes it up later. Together
  // they may cause one report.
  sprite.SetSpriteName("gone");
  sprite.SetSpriteName("red");
  RunFrames(1);
  page.Find("b")->Get<Sprite>()->SetSpriteName("gone");
  RunFrames(1);
  for (const auto& [line, count] : {std::pair(R"(The atlas "ui" has no sprite "lost")", 1),
                                    {R"(The atlas "other" has no sprite "lost")", 1},
                                    {R"(The atlas "ui" has no sprite "gone")", 1},
                                    {R"(has no sprite "red")", 0}}) {
    EXPECT_EQ(Logged(line), count) << line;
  }
}

TEST_F(WidgetLayouts, SpritesAnswerFromTheLastAtlasOfTheChain) {
  const auto first = std::make_shared<Atlas>(), last = std::static_pointer_cast<Atlas>(assets["ui.atlas"]);
  first->SetReplacement(last);
  // The first atlas already points to the last, so this would close a ring that a lookup could not
  // leave.
  EXPECT_THROW(last->SetReplacement(first), std::invalid_argument);
  // The odd width of 31 is rounded up to 32, while 20 stays.
  last->sprites["odd"].rect = {0, 0, 31, 20};
  last->graymaterial = std::make_shared<Material>();
  assets["first.atlas"] = first;
  Node& node = Show(R"({"position": [0.5, 0, 0], "components": [
    {"type": "Sprite", "atlas": "first.atlas", "sprite": "odd", "gray": true}]})");
  Sprite& sprite = *node.Get<Sprite>();

  EXPECT_EQ(sprite.GetMaterial(), last->graymaterial);
  // Sets the size alone, so the node keeps its position of 0.5 and is not moved to a whole pixel.
  sprite.MakePixelPerfectOnlySize();
  EXPECT_EQ(sprite.Size(), Vec2(32, 20));
  EXPECT_EQ(node.LocalPosition().x, 0.5f);
  // A sliced sprite is meant to stretch, so the call below leaves its size alone.
  sprite.type = SpriteType::Sliced;
  sprite.SetSpriteName("frame");
  sprite.MakePixelPerfectOnlySize();
  EXPECT_EQ(sprite.Size(), Vec2(32, 20));
}

TEST_F(WidgetLayouts, GridsAndTablesPlaceTheirActiveChildren) {
  const std::string children = R"("children": [
    {"name": "c", "components": [{"type": "Widget", "size": [40, 20]}]}, {"name": "a", "active": false},
    {"name": "b", "components": [{"type": "Widget", "size": [20, 60]}]},
    {"name": "d", "components": [{"type": "Widget", "size": [80, 10], "pivot": "TopLeft"}]}]})";
  // The places are listed for c, b and d; the inactive "a" takes up no cell. In the Table, the
  // first column is as wide as d, 80 plus 2 of padding, so c has its centre at 1 + 20 = 21 and b
  // at 82 + 1 + 10 = 93. The first row is as high as b, 60 plus 4, so d, placed by its top left
  // corner, lies at -(64 + 2) = -66.
  const struct {
    std::string arranger;
    std::vector<Vec2> cbd;
  } cases[] = {
      {R"("Grid", "maxPerLine": 2)", {{0, 0}, {100, 0}, {0, -100}}},
      {R"("Grid", "flow": "Vertical", "order": "Alphabetic", "pivot": "Center")",
       {{0, 0}, {0, 100}, {0, -100}}},
      {R"("Table", "columns": 2, "padding": [1, 2])", {{21, -12}, {93, -32}, {1, -66}}},
  };
  for (const auto& [arranger, cbd] : cases) {
    Node& node = Show(R"({"components": [{"type": )" + arranger + "}], " + children);
    RunFrames();
    EXPECT_EQ((std::vector{PlaceOf(node.Find("c")), PlaceOf(node.Find("b")), PlaceOf(node.Find("d"))}), cbd)
        << arranger;
  }
}

TEST_F(WidgetLayouts, AFrameInWhichWidgetsOnlyMoveAllocatesNothing) {
  if (!AllocationCount()) GTEST_SKIP() << "the sanitizer owns the allocator";
  Node& bar = Show(R"({"components": [{"type": "Panel"},
      {"type": "PositionTween", "to": [90, 0, 0], "style": "PingPong"}, {"type": "AlphaTween", "to": 0, "style": "Loop"}],
    "children": [{"components": [{"type": "Label", "text": "一百二十"}, {"type": "BoxCollider"}]},
      {"components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "red", "anchor": {}}]}]})");
  for (int i = 0; i < 20; ++i) bar.Clone(root);
  // The first frames may allocate while buffers grow to their size, so counting begins after them.
  RunFrames(3);
  const int64_t before = *AllocationCount();
  RunFrames(30);
  EXPECT_EQ(*AllocationCount(), before);
  // Shows that the tween really ran: after 33 frames it is about halfway to 90.
  EXPECT_GT(bar.LocalPosition().x, 40);
}

/// The lines of a text, in a style in which a Chinese character is 20 wide.
std::vector<std::u32string> Lines(std::string_view text, float width, bool breaksAnywhere = false) {
  TextLayout layout;
  layout.Arrange(text, {.fontSize = 20, .lineWidth = width, .breaksAnywhere = breaksAnywhere});
  // The count comes from the line widths and not from the characters, so an empty last line keeps
  // its entry.
  std::vector<std::u32string> lines(layout.LineWidths().size());
  for (const auto& character : layout.Characters()) lines.at(character.line) += character.code;
  return lines;
}

TEST_F(Labels, BreakLinesAndReadTags) {
  EXPECT_THAT(Lines("一二三四五", 60), ElementsAre(U"一二三", U"四五"));
  // The full stop may not begin a line, so the character before it moves down with it.
  EXPECT_THAT(Lines("一二三。四", 60), ElementsAre(U"一二", U"三。四"));
  EXPECT_THAT(Lines("hello world", 80), ElementsAre(U"hello ", U"world"));
  EXPECT_THAT(Lines("一二      三", 60, true), ElementsAre(U"一二", U"      三"));
  // The width is less than one character, yet each line still takes one, so that breaking makes
  // progress.
  EXPECT_THAT(Lines("一二", 5), ElementsAre(U"一", U"二"));
  // A width of 0 sets no limit, and lines end just at the breaks in the text.
  EXPECT_THAT(Lines("a\n\nb\n", 0), ElementsAre(U"a\n", U"\n", U"b\n", U""));
  // Known tags vanish, even a surplus "[-]". The unknown "[c]" and the lone bracket before the
  // color stay as text.
  EXPECT_THAT(Lines("[ff0000]a[-][-][url=x]b[/url][c][[00ff00]", 0), ElementsAre(U"ab[c]["));
  EXPECT_THAT(Lines("[see url=x]b[[url=y]c[url=z", 0), ElementsAre(U"bc[url=z"));
}

TEST_F(Labels, OverflowDecidesWhatGivesWay) {
  const struct {
    std::string overflow;
    Vec2 size, printed;
  } cases[] = {{"ResizeFreely", {160, 20}, {160, 20}},
               {"ResizeHeight", {60, 60}, {60, 60}},
               {"ClampContent", {60, 45}, {60, 40}},
               {"ShrinkContent", {60, 45}, {60, 30}}};
  // Eight characters of 20 make 160. At a width of 60 they fill three lines, 60 high. Clamping to
  // 45 leaves two whole lines, 40 high. Shrinking ends at a size of 15, where four fit on a line
  // and two lines are 30 high.
  for (const auto& [overflow, size, printed] : cases) {
    Label& label =
        *Show(R"({"components": [{"type": "Label", "fontSize": 20, "size": [60, 45], "overflow": ")" +
              overflow + R"("}]})")
             .Get<Label>();
    label.SetText("一二三四五六七八");
    EXPECT_EQ(label.Size(), size) << overflow;
    EXPECT_EQ(label.PrintedSize(), printed) << overflow;
  }
  EXPECT_EQ(TextLayout::Measure("一二"), Vec2(40, 20));
}

class Shouter : public TextRewriter {
 public:
  // SetText is what brings the text here, so the result goes back through SetExtText instead.
  void ProcessedText(const std::string& text) override { GetNode().Get<Label>()->SetExtText(text + "!"); }
};

TEST_F(Labels, FindLinksAndPassTextsThroughTheirAddOn) {
  Node& node = Show(
      R"({"components": [{"type": "Label", "fontSize": 20, "pivot": "TopLeft"}, {"type": "BoxCollider"}]})");
  node.Add<Shouter>();
  Label& label = *node.Get<Label>();
  label.SetText("看\n这[url=item:7]宝剑[/url]");
  EXPECT_EQ(label.Text(), "看\n这[url=item:7]宝剑[/url]!");

  // The second line lies between -20 and -40. Its first character ends at 20 and the link covers
  // 20 to 60, because the tag takes no width. A tap at 30 hits the link, one at 10 does not.
  finger.Tap(At(30, -30));
  EXPECT_EQ(label.UrlAt(EventCamera::LastWorldPosition()), "item:7");
  finger.Tap(At(10, -30));
  EXPECT_EQ(label.UrlAt(EventCamera::LastWorldPosition()), "");
}

TEST_F(WidgetTweens, StylesDelaysAndCurvesShapeTheRun) {
  const std::pair<std::string, float> afterOneAndAQuarterSeconds[] = {
      {R"("style": "Once")", 100},    {R"("style": "Loop")", 25},
      {R"("style": "PingPong")", 75}, {R"("delay": 0.75)", 50},
      {R"("duration": 0)", 100},      {R"("duration": 2.5, "curve": [[0, 0], [1, 3]])", 150}};
  for (const auto& [setting, x] : afterOneAndAQuarterSeconds) {
    Node& node = Show(R"({"components": [{"type": "PositionTween", "to": [100, 0, 0], )" + setting + "}]}");
    // 75 frames are 1.25 seconds, against a usual duration of 1. Loop is a quarter into its second
    // run, at 25, and PingPong on its way back, at 75. A delay of 0.75 leaves half a second, or
    // 50. The curve reaches 1.5 halfway through, and 150 shows that it may overshoot the target.
    RunFrames(75);
    EXPECT_NEAR(node.LocalPosition().x, x, 0.1f) << setting;
  }
}

TEST_F(WidgetTweens, AFinishListenerCanBeginTheNextRun) {
  Node& node = Show(R"({"components": [{"type": "Panel"}]})");
  int finishes = 0;
  AlphaTween& tween = AlphaTween::Begin(node, 0.2f, 0);
  tween.onFinished.Add([&] { ++finishes; });
  // Begin reuses the tween on the node while it is still reporting its finish, and that must not
  // switch the new run off. The listener goes after one call, so there are two finishes and no
  // endless chain.
  tween.onFinished.AddOnce([&] { EXPECT_EQ(&AlphaTween::Begin(node, 0.2f, 0.5f), &tween); });
  RunSeconds(1);
  EXPECT_EQ(finishes, 2);
  EXPECT_EQ(node.Get<Panel>()->Alpha(), 0.5f);
  EXPECT_FALSE(tween.IsEnabled());

  // The second run began at 0, where the first had ended, so going back leads from 0.5 to 0.
  tween.PlayReverse();
  RunSeconds(1);
  EXPECT_EQ(node.Get<Panel>()->Alpha(), 0);
}

}  // namespace
}  // namespace platform
