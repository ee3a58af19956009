/*
 * Adds a small interface scene and a simulated finger to the engine fixture. The constructor
 * registers the components, paints a sprite sheet and builds a root with its camera, and Show then
 * hangs trees under that root. ScreenPointOf turns a node into a screen point, and the finger
 * feeds touches at such points into InputFeed, running frames after each event. The longer
 * gestures are put together from Press, MoveBy and Release.
 */
#include "support/platform/widget_test.h"

#include "platform/device/input.h"
#include "platform/engine_components.h"
#include "platform/render/texture.h"
#include "platform/widgets/atlas.h"
#include "platform/widgets/widget.h"

using namespace platform;

namespace {

constexpr int kGestureFrames = 5;

std::shared_ptr<Atlas> MakeAtlas() {
  constexpr int kSide = 16, kBorder = 4;
  constexpr Pixel kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255};
  const std::pair<const char*, Pixel> fills[] = {{"white", kWhite},
                                                 {"red", kRed},
                                                 {"green", {0, 255, 0, 255}},
                                                 {"blue", {0, 0, 255, 255}},
                                                 {"frame", kRed}};

  auto atlas = std::make_shared<Atlas>();
  // The five sprites stand side by side, which makes an image of 80 x 16.
  Image image(kSide * std::ssize(fills), kSide);
  const auto paint = [&](int left, int top, int side, Pixel pixel) {
    // One index walks the square row by row: with a side of 16, index 17 is column 1 of row 1.
    for (int i = 0; i < side * side; ++i) image.At(left + i % side, top + i / side) = pixel;
  };
  int left = 0;
  for (const auto& [name, pixel] : fills) {
    paint(left, 0, kSide, pixel);
    atlas->sprites[name].rect = {static_cast<float>(left), 0, kSide, kSide};
    left += kSide;
  }
  // After the loop `left` is 80, so the last sprite, "frame", starts at 64. The white square of 8
  // x 8 goes to column 68, row 4, and leaves 4 red pixels on each side.
  paint(left - kSide + kBorder, kBorder, kSide - 2 * kBorder, kWhite);
  atlas->sprites["frame"].border = Vec4(kBorder);
  atlas->texture = std::make_shared<Texture>(std::move(image));
  return atlas;
}

}  // namespace

void Finger::Press(Vec2 point) {
  // The point is also remembered, because MoveBy starts from it.
  InputFeed::FingerDown(id_, position_ = point);
  test_.RunFrames();
}

void Finger::MoveBy(Vec2 offset, int frames) {
  const Vec2 start = position_;
  for (int frame = 1; frame <= frames; ++frame) {
    // Each position is worked out from the start, so rounding errors do not add up: an offset of
    // 10 over 5 frames gives 2, 4, 6, 8 and 10.
    position_ = start + offset * static_cast<float>(frame) / static_cast<float>(frames);
    InputFeed::FingerMove(id_, position_);
    test_.RunFrames();
  }
}

void Finger::Release() {
  InputFeed::FingerUp(id_);
  test_.RunFrames();
}

void Finger::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Finger::Drag(Vec2 from, Vec2 offset) {
  Press(from);
  MoveBy(offset, kGestureFrames);
  // The finger stays down and still for 90 frames.
  test_.RunSeconds(1.5f);
  Release();
}

void Finger::Flick(Vec2 from, Vec2 offset) {
  Press(from);
  MoveBy(offset, kGestureFrames);
  Release();
}

Vec2 ScreenPointOf(Handle<Node> node) {
  const Handle<Widget> widget = node->Get<Widget>();
  // A widget's bounds need not be centred on its node, so their middle is used. A node without a
  // widget is touched at its own origin.
  const Vec3 point = node->TransformPoint(widget ? widget->LocalBounds().Center() : Vec3());
  for (const Handle<EventCamera>& events : EventCamera::All()) {
    if (events->GetCamera()->Sees(node->Layer())) return events->GetCamera()->WorldToScreenPoint(point);
  }
  throw std::logic_error("no event camera sees " + node->Path());
}

WidgetTest::WidgetTest() {
  // Registered first, since the JSON below names component types.
  RegisterEngineComponents();
  assets["ui.atlas"] = MakeAtlas();
  root = Build(R"({"name": "Root", "layer": "UI", "components": [{"type": "Root"}], "children": [
    {"name": "Camera", "components": [
      {"type": "Camera", "orthographic": true, "orthographicSize": 1, "nearClip": -10, "farClip": 10,
       "depth": 1, "cullingMask": 32, "clear": "Depth"},
      {"type": "EventCamera"}]}]})");
  eventCamera = root->GetInChildren<EventCamera>();
}

Node& WidgetTest::Show(std::string_view json) {
  // The counter gives each tree a path of its own, "shown/1", then "shown/2", so an earlier
  // template is not replaced.
  Node& source = BuildTemplate("shown/" + std::to_string(++shown_), json);
  // The layer is set on the template before it is cloned, so the clone is made from a tree that is
  // already on the root's layer.
  source.SetLayerOfTree(root->Layer());
  Node& node = source.Clone(root);
  // The clone gets the name that the JSON gave, so a test can look it up by that.
  node.SetName(source.Name());
  return node;
}

Vec2 WidgetTest::At(float x, float y) const {
  // Rounded to whole pixels, so a tiny error of the projection cannot tip a later cut to int into
  // the neighbouring pixel.
  return glm::round(Vec2(eventCamera->GetCamera()->WorldToScreenPoint(root->TransformPoint({x, y, 0}))));
}
