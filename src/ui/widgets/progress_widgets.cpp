/*
 * Turns fractions into the geometry of widgets: a line between two spokes of a chart, and the clip
 * offset of a bar's panel. Both work only when called, so a changed field shows after the next
 * call.
 */
#include "ui/widgets/progress_widgets.h"

#include "platform/core/numbers.h"
#include "platform/scene/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

using platform::Lerp;

void DrawScoreLine::DeclareFields(Fields& fields) {
  fields("jindu_start", jindu_start)("jindu_end", jindu_end);
  fields("start_trans", start_trans)("end_trans", end_trans)("line_sp", line_sp);
}

void DrawScoreLine::StartDrawLine() {
  constexpr int32_t kOverlap = 2, kThickness = 10;
  const Vec3 center = GetNode().LocalPosition();
  const Vec3 from = Lerp(center, start_trans->LocalPosition(), jindu_start);
  // The vector from the first point to the second, which gives both the length and the angle
  // below.
  const Vec3 way = Lerp(center, end_trans->LocalPosition(), jindu_end) - from;
  const float angle = platform::AngleBetween(way, platform::kRight);
  line_sp->SetSize(platform::WrapAdd(platform::ToInt32(glm::length(way)), kOverlap), kThickness);
  line_sp->GetNode().SetLocalPosition(from);
  // `angle` carries no sign, so a line that points down takes the rest of the circle: 30 degrees
  // below the right becomes 330.
  line_sp->GetNode().SetLocalEulerAngles({0, 0, way.y < 0 ? 360 - angle : angle});
}

void BrenvoSlider::DeclareFields(Fields& fields) {
  fields("StartValue", StartValue)("EndValue", EndValue)("upwidets", upwidets);
}

void BrenvoSlider::SetValue(float value) {
  const Handle<platform::Panel> panel = GetNode().Get<platform::Panel>();
  value_ = platform::Clamp01(value);
  // Only x slides: from -200 to 0, a value of 0.25 gives -150.
  panel->SetClipOffset({Lerp(StartValue, EndValue, value_), panel->ClipOffset().y});
  for (const Handle<platform::Widget>& widget : upwidets) {
    if (widget) widget->UpdateAnchors();
  }
}
