/*
 * Fits nodes to the shape of the screen. The interface components do so once, when created or
 * started, by comparing the screen's height over width with that of a design size. The sprite
 * component measures its camera's view again in every frame, so it follows a camera that moves or
 * zooms.
 */
#include "ui/widgets/screen_fitting.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"
#include "platform/core/per_run.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/widgets/widget.h"

using platform::SpriteRenderer;
using platform::ToInt32;

float UIContentFit::MAX_ROTE = 2.05f;
static const platform::ResetEachRun reset(UIContentFit::MAX_ROTE);

namespace {

Vec2 ScreenSize() { return {platform::Screen::Width(), platform::Screen::Height()}; }

float ScaleFor(ScaleType type, float sourceWidth, float sourceHeight) {
  // Limits for Custom alone, apart from the MAX_ROTE of UIContentFit.
  constexpr float MIN_ROTE = 0.9f, MAX_ROTE = 1.1f;
  // Written as a negation so that NaN, too, gives the neutral scale 1.
  if (!(sourceWidth > 0 && sourceHeight > 0)) return 1;
  const Vec2 screen = ScreenSize();
  // A 576 x 1024 design on a 1080 x 2400 screen gives c = 1.25. Small then keeps 1.25, Big gives
  // 1, Custom 1.1 and Confine1fBig 0.75.
  const float c = (sourceWidth * screen.y) / (sourceHeight * screen.x);
  switch (type) {
    case ScaleType::Both: return c;
    case ScaleType::Small: return std::max(c, 1.f);
    case ScaleType::Big: return std::min(c, 1.f);
    case ScaleType::Custom: return std::clamp(c, MIN_ROTE, MAX_ROTE);
    case ScaleType::Confine1fBig: return c > 1 ? 2 - c : 1;
  }
  return 1;
}

}  // namespace

float UIContentFit::GetRote() { return ScreenSize().y / ScreenSize().x; }

void UIContentFit::DeclareFields(Fields& fields) {
  fields("sourceHeight", sourceHeight)("sourceWidth", sourceWidth)("fitType", fitType);
}

void UIContentFit::OnCreated() {
  constexpr float kTallestShape = 2.15f, kTallestLimit = 2.08f;
  platform::Widget& widget = GetNode().GetOrAdd<platform::Widget>();
  widget.SetPivot(platform::Pivot::Center);

  const float rote = GetRote();
  // The screen in design units, never smaller than the design. For 576 x 1024, a screen of shape 2
  // keeps the width and gives 576 x 1152; one of shape 1.5 keeps the height and gives about 683 x
  // 1024.
  const Vec2 view = sourceHeight / sourceWidth <= rote ? Vec2(sourceWidth, rote * sourceWidth)
                                                       : Vec2(sourceHeight / rote, sourceHeight);
  // Comes before the comparison below, so that the raised limit already counts for this widget.
  if (rote > kTallestShape) MAX_ROTE = kTallestLimit;
  if (fitType == FitEnum::FitLiuHai && rote > MAX_ROTE) {
    widget.SetSize(ToInt32(view.x), ToInt32(view.x * MAX_ROTE));
    // Moving the centre down by half of the height left out keeps the lower edge in place and
    // frees the strip at the top. At shape 2.2 and width 576, the view is 1267.2 high and the
    // widget 1198, so it moves down 34.6.
    GetNode().SetLocalPosition({0, -0.5f * (view.y - static_cast<float>(widget.Height())), 0});
  } else {
    // On a screen wider than the design the widget keeps the design's width.
    widget.SetSize(ToInt32(std::min(sourceWidth, view.x)), ToInt32(view.y));
    GetNode().SetLocalPosition({});
  }
}

void AutoScale::DeclareFields(Fields& fields) {
  fields("sourceHeight", sourceHeight)("sourceWidth", sourceWidth)("scleType", scleType);
}

void AutoScale::OnStarted() {
  // Multiplies the scale that the node already has, so it must run only once.
  GetNode().SetLocalScale(GetNode().LocalScale() * ScaleFor(scleType, sourceWidth, sourceHeight));
}

void AutoStretch::DeclareFields(Fields& fields) {
  fields("sourceHeight", sourceHeight)("sourceWidth", sourceWidth);
  fields("scaleType", scaleType)("stretchStyle", stretchStyle);
}

void AutoStretch::OnCreated() {
  if (scaleType == ScaleType::Confine1fBig) return;
  const float c = ScaleFor(scaleType, sourceWidth, sourceHeight);
  const Vec3 stretch = stretchStyle == StretchStyle::Horizontal ? Vec3(c, 1, c) : Vec3(1, c, 1);
  GetNode().SetLocalScale(GetNode().LocalScale() * stretch);
}

void SpriteFull::DeclareFields(Fields& fields) { fields("distance", distance)("camera", camera); }

void SpriteFull::OnStarted() {
  constexpr int kBackdropQueue = 2980;
  if (const auto sprite = GetNode().Get<SpriteRenderer>())
    sprite->OwnMaterial()->SetRenderQueue(kBackdropQueue);
  if (!camera) camera = platform::Camera::Main();
}

void SpriteFull::OnFrameStep() {
  const auto sprite = GetNode().Get<SpriteRenderer>();
  const Vec2 size = sprite ? sprite->SpriteSize() : Vec2();
  // The scale below divides by the sprite's size.
  if (!camera || size.x == 0 || size.y == 0) return;
  const float halfAngle = camera->FieldOfView() * 0.5f * platform::kRadiansPerDegree;
  // Both branches give half of the visible height, hence the doubling. With a field of view of 60
  // degrees and a distance of 10, the height is about 11.5.
  const float height = 2 * (camera->orthographic ? camera->orthographicSize : distance * std::tan(halfAngle));
  GetNode().SetLocalPosition({Vec2(camera->GetNode().Position()), distance});
  // A view of 20 x 10 and a sprite of 5 x 5 give the scale 4 by 2.
  GetNode().SetLocalScale({Vec2(height * camera->Aspect(), height) / size, 0});
}
