/*
 * Makes the aiming line from its library template and draws it between the target's node and a
 * given start. CreateLine has to come first, since the renderer that starting and stopping use
 * without a check is made there, through Init.
 */
#include "battle/presentation/commander/lines_gr.h"

#include "battle/presentation/effects/effect_shells.h"
#include "platform/core/per_run.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/fields.h"

namespace {

const platform::ResetEachRun reset(LinesGR::current);

}  // namespace

Handle<LinesGR> LinesGR::CreateLine(Node& parent) {
  const Handle<Node> node = EffectShells::AddFromLibrary(parent, "DrawLine");
  if (!node) return {};
  node->SetName("LinesGR");
  LinesGR& line = node->GetOrAdd<LinesGR>();
  line.SetEnabled(false);
  line.Init();
  current = line;
  return line;
}

void LinesGR::Init() {
  const auto material = std::make_shared<platform::Material>(shader);
  material->SetMainColor(lineColor);
  renderer_ = GetNode().Add<platform::LineRenderer>();
  renderer_->SetMaterial(material);
  StopDrawLine();
}

void LinesGR::StartDrawLine(Vec3 start) {
  const Vec3 end = GetNode().Position();
  renderer_->SetEnabled(true);
  SetEnabled(true);
  // The start takes the node's height. With the node at (4, 1, 6), an offset of 0.5 and a start of
  // (0, 3, 0), the points are (3.5, 1, 6) and (0, 1, 0).
  renderer_->points = {end - platform::kRight * offset, {start.x, end.y, start.z}};
  renderer_->startWidth = renderer_->endWidth = lineWideth;
}

void LinesGR::StopDrawLine() { renderer_->SetEnabled(false); }

void LinesGR::DeclareFields(Fields& fields) {
  fields("lineWideth", lineWideth)("lineColor", lineColor)("offset", offset)("shader", shader);
}
