/*
 * Renders a small 3D world and a set of widgets and judges the result by single pixels and by
 * counts of matching pixels in a rectangle. Places are mostly written in units around the middle
 * of the screen and converted by At, so the probes follow from the positions and sizes in the JSON
 * and must change along with them. One showcase is used twice, for a captured picture and for a
 * window on a virtual display that also receives a click.
 */
#include <set>

#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/widgets/events/event_listener.h"
#include "platform/widgets/scrolling/arrangers.h"
#include "support/platform/pixels.h"
#include "support/platform/virtual_display.h"
#include "support/platform/widget_test.h"

namespace platform {
namespace {

using testing::Not;
using testing::Truly;

class WidgetPictures : public WidgetTest {
 protected:
  Pixel Shown(const Image& picture, float x, float y) const { return PixelAt(picture, At(x, y)); }
  /// In a rectangle under the root.
  int Count(const Image& picture, Rect area, const testing::Matcher<Pixel>& matcher) const {
    // The rectangle's x and y name its lower left corner and the height counts upwards: {-210,
    // -200, 420, 40} covers y -200 to -160. Only the corner is converted, so width and height are
    // right as long as one unit under the root is one pixel.
    return CountPixels(picture, {At(area.x, area.y).x, At(area.x, area.y).y, area.width, area.height},
                       matcher);
  }

  /// A lit ball with its shadow and particles, behind a clipped list of four rows. Answers the world.
  Node& BuildShowcase() {
    // The ground cube is one unit high and centred at -0.5, so its top lies at y 0, where the
    // ground and the shadow are probed. The eye looks down on it at 35 degrees, which keeps the
    // shadow in view below the ball.
    Node& world = Build(R"({"children": [
    {"name": "eye", "position": [0, 5, -9], "rotation": [35, 0, 0], "components": [
      {"type": "Camera", "cullingMask": 1, "background": "#203050"}]},
    {"position": [0, -0.5, 0], "scale": [30, 1, 16], "components": [
      {"type": "MeshRenderer", "mesh": "cube", "color": "#70a070"}, {"type": "BoxCollider"}]},
    {"position": [-1.2, 2, 0], "scale": [1.6, 1.6, 1.6], "components": [
      {"type": "MeshRenderer", "mesh": "sphere", "color": "#e04030"}, {"type": "BlobShadow"}]},
    {"position": [1.6, 1, 0], "components": [{"type": "ParticleSystem", "rate": 80, "size": 0.5, "color": "#3060ff"}]}]})");
    // A row is 400 by 80, with the icon's middle 160 left of its own and the text starting 120
    // left of it. The colour mark inside the text turns its second half blue, and the closing one
    // ends that.
    BuildTemplate(
        "row", R"({"components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "frame", "mode": "Sliced",
      "size": [400, 80]}, {"type": "BoxCollider"}, {"type": "ScrollGrip"}],
    "children": [
      {"position": [-160, 0, 0], "components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "green", "size": [48, 48], "depth": 1}]},
      {"position": [-120, 0, 0], "components": [{"type": "Label", "text": "常山赵子龙 [0000ff]攻击+15[-]", "fontSize": 32,
        "color": "#000000", "pivot": "Left", "depth": 2}]}]})");
    // The clip spans y -400 to -200 and the first row starts with its middle at -240, so a drag of
    // 40 puts it exactly on the upper edge.
    Show(
        R"({"position": [0, -300, 0], "components": [{"type": "Panel", "clip": [420, 200]}, {"type": "ScrollView"}],
    "children": [{"position": [0, 60, 0], "components": [{"type": "Grid", "flow": "Vertical"}],
      "children": [{"template": "row"}, {"template": "row"}, {"template": "row"}, {"template": "row"}]}]})");
    return world;
  }
};

TEST_F(WidgetPictures, AModelItsShadowAndParticlesShowBehindAClippedList) {
  Node& world = BuildShowcase();
  RunFrames();
  // The first row's middle comes to lie on the upper edge of the clip.
  finger.Drag(At(0, -340), {0, 40});
  const Image picture = TakePicture();
  // Projecting through the eye keeps the probes on the objects even if the camera is moved.
  const auto inWorld = [&](Vec3 point) {
    return PixelAt(picture, world.Find("eye")->Get<Camera>()->WorldToScreenPoint(point));
  };

  // Both points lie about 0.74 from the ball's centre at (-1.2, 2, 0), just under its radius of
  // 0.8, one on the upper and one on the lower side that faces the eye. Red has to prevail in the
  // shade too, so a ball that is merely dark would not pass.
  const Pixel litSide = inWorld({-1.4f, 2.65f, -0.3f}), darkSide = inWorld({-0.8f, 1.7f, -0.55f});
  EXPECT_GT(darkSide.r, 2 * darkSide.g);
  EXPECT_GT(litSide.r, darkSide.r + 30);
  const Pixel ground = inWorld({-1.2f, 0, -2.5f});
  // The first point is straight below the ball and has to be darker than open ground nearer to the
  // eye; the second is at the particle source and has to be much bluer.
  EXPECT_LT(inWorld({-1.2f, 0, 0}).g, ground.g - 15);
  EXPECT_GT(inWorld({1.6f, 1, 0}).b, ground.b + 80);

  // The first row is 80 high and now reaches from -240 to -160, so without clipping it would fill
  // this strip above the list. The next check covers the strip below. Both must show bare ground.
  EXPECT_EQ(Count(picture, {-210, -200, 420, 40}, Not(IsRgb(ground.r, ground.g, ground.b))), 0);
  EXPECT_EQ(Count(picture, {-210, -440, 420, 40}, Not(IsRgb(ground.r, ground.g, ground.b))), 0);
  EXPECT_THAT(Shown(picture, -160, -201), IsRgb(0, 255, 0));
  // The second row's middle is at -300 and its left edge at -200. Two units in lies the red border
  // and seven units in the white inside, so the border has kept its width although the frame was
  // stretched.
  EXPECT_THAT(Shown(picture, -198, -300), IsRgb(255, 0, 0));
  EXPECT_THAT(Shown(picture, -193, -300), IsRgb(255, 255, 255));

  // Five different characters, each with strokes in its own square; boxes for missing glyphs would be alike.
  std::set<int> ink;
  for (int i = 0; i < 5; ++i) {
    ink.insert(Count(picture, {-120 + 32.f * static_cast<float>(i), -318, 32, 36},
                     Truly([](Pixel p) { return p.b < 128; })));
  }
  // The set keeps different ink counts only, so one chance tie among the five characters is
  // allowed. It is sorted, and its first entry therefore bounds the ink of every character from
  // below.
  EXPECT_GE(ink.size(), 4);
  EXPECT_GT(*ink.begin(), 60);
  EXPECT_GT(Count(picture, {45, -318, 130, 36}, IsRgb(0, 0, 255)), 150);
  // The first row's text is cut through its middle at -200; this strip holds the lower half, which
  // must still be drawn.
  EXPECT_GT(Count(picture, {-120, -218, 160, 18}, IsRgb(0, 0, 0)), 100);
}

TEST_F(WidgetPictures, TheSameShowsInARealWindowAndAnswersARealClick) {
  // The display has the size of the screen, so a point in the picture is the same point on the
  // desktop.
  VirtualDisplay display(Screen::Width(), Screen::Height());
  Window window("Showcase");
  BuildShowcase();
  RunSeconds(0.1f);
  const Handle<Node> row = root->GetInChildren<Grid>()->GetNode().Child(1);
  int clicks = 0;
  row->Add<EventListener>().onClick.Add([&clicks](auto&&...) { ++clicks; });
  // A real window gets its events and shows its frames outside the test's control, so a condition
  // is tried again and again, with the events pumped before each try.
  const auto runUntil = [&](const std::function<bool()>& condition) {
    return AwaitThreads([&] {
      window.PumpEvents();
      return condition();
    });
  };

  // The desktop shows what a capture does: the sky, the ball, the ground, and a row's frame and icon.
  const Image picture = TakePicture();
  const Vec2 middle = ScreenPointOf(row);
  const Vec2 points[] = {At(0, 500), At(-120, 267), At(0, -100), middle - Vec2(198, 0),
                         middle - Vec2(160, 0)};
  // Checked against a fixed colour first, since two equally blank pictures would pass the
  // comparison below.
  EXPECT_THAT(PixelAt(picture, points[4]), IsRgb(0, 255, 0));
  for (const Vec2& point : points) {
    const Pixel wanted = PixelAt(picture, point);
    EXPECT_TRUE(runUntil([&] {
      return testing::Value(display.PixelAt(point), IsRgb(wanted.r, wanted.g, wanted.b));
    })) << point.x
        << ", " << point.y;
  }

  display.Click(middle);
  EXPECT_TRUE(runUntil([&] { return clicks == 1; }));
}

TEST_F(WidgetPictures, FillsGreyAlphaTintsAndTextEffects) {
  BuildTemplate(
      "tile",
      R"({"components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "red", "size": [80, 80]}]})");
  // The clipped panel at y 200 is turned by 45 degrees, so its 40 wide clip becomes a diamond
  // reaching 28 units sideways. A point 25 to the right is inside, while 18 right and 18 up, over
  // 25 along the diagonal, is outside. An upright clip would give the opposite answers.
  Node& page = Show(R"({"children": [
    {"components": [{"type": "Picture", "texture": "white", "size": [576, 1024], "depth": -1}]},
    {"template": "tile", "position": [-200, 0, 0], "components": [{"type": "Sprite", "mode": "Filled", "fillAmount": 0.25, "invertFill": true}]},
    {"template": "tile", "position": [-100, 0, 0], "components": [{"type": "Sprite", "mode": "Filled", "fillAmount": 0.3, "fillDirection": "Radial"}]},
    {"template": "tile", "components": [{"type": "Sprite", "gray": true}]},
    {"position": [100, 0, 0], "components": [{"type": "Panel", "alpha": 0.5, "depth": 1}], "children": [{"template": "tile"}]},
    {"name": "button", "template": "tile", "position": [200, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "Button"}]},
    {"template": "tile", "position": [0, 100, 0], "components": [{"type": "Sprite", "sprite": "lost"}]},
    {"position": [0, 200, 0], "rotation": [0, 0, 45], "components": [{"type": "Panel", "clip": [40, 40], "depth": 1}],
     "children": [{"template": "tile"}]},
    {"position": [0, -200, 0], "components": [{"type": "Label", "text": "暴击", "fontSize": 100, "effect": "Outline",
      "effectDistance": [3, 3], "gradientTop": "#ff0000", "gradientBottom": "#0000ff"}]}]})");
  // The press is not released, so the button is pictured in its pressed tint.
  finger.Press(ScreenPointOf(page.Find("button")));
  TakePicture();
  const Image picture = TakePicture();

  const auto red = IsRgb(255, 0, 0), white = IsRgb(255, 255, 255);
  // A quarter of the 80 wide tile at -200, filled from the right, covers -180 to -160. The radial
  // fill of 0.3 is 108 degrees clockwise from the top: it takes in the point 30 right and 5 down,
  // at about 99 degrees, but not the one 20 right and 20 down, at 135. Half transparent red over
  // white gives 128 in the other channels.
  const std::pair<Vec2, testing::Matcher<Pixel>> expected[] = {{{-175, 0}, red},
                                                               {{-185, 0}, white},
                                                               {{-80, 20}, red},
                                                               {{-70, -5}, red},
                                                               {{-80, -20}, white},
                                                               {{-120, 20}, white},
                                                               {{100, 0}, IsRgb(255, 128, 128)},
                                                               {{200, 0}, IsRgb(191, 0, 0)},
                                                               {{0, 100}, white},
                                                               {{25, 200}, red},
                                                               {{18, 218}, white}};
  for (const auto& [point, matcher] : expected) {
    EXPECT_THAT(Shown(picture, point.x, point.y), matcher) << point.x << ", " << point.y;
  }
  const Pixel grey = Shown(picture, 0, 0);
  EXPECT_THAT(grey, IsRgb(grey.r, grey.r, grey.r));
  EXPECT_LT(grey.r, 128);
  // Reported once, although two pictures were taken.
  EXPECT_EQ(Logged("has no sprite \"lost\""), 1);

  const auto reddish = Truly([](Pixel p) { return p.r > p.b + 60; });
  // The gradient runs from red at the top to blue at the bottom, so the half above the middle at
  // -200 has reddish pixels and the half below has none. The black count shows the outline.
  EXPECT_GT(Count(picture, {-100, -200, 200, 50}, reddish), 500);
  EXPECT_EQ(Count(picture, {-100, -250, 200, 50}, reddish), 0);
  EXPECT_GT(Count(picture, {-100, -250, 200, 100}, IsRgb(0, 0, 0)), 1000);
}

}  // namespace
}  // namespace platform
