/*
 * Reacts to a renderer's visibility events. The base class stores the new state and calls Switch,
 * which either runs a callback or turns nodes and an animation on or off.
 */
#include "battle/presentation/scenery/visibility_switches.h"

#include "battle/presentation/scenery/frame_animation.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"

void VisibilitySwitch::OnCreated() {
  const Handle<platform::Renderer> renderer = GetNode().Get<platform::Renderer>();
  if (!renderer) return;
  // The handle lets an event that outlives the component do nothing. The exchange drops repeats: a
  // first report of false changes nothing, since isRendering starts as false.
  renderer->VisibilityChanged().Add([self = Handle<VisibilitySwitch>(this)](bool visible) {
    if (self && std::exchange(self->isRendering, visible) != visible) self->Switch();
  });
}

void RenderVisble::Switch() {
  // Calls a copy, so a callback may replace the member it came from.
  if (const Action callback = isRendering ? OnVisible : OnInvisible) callback();
}

void SceneRenderOptimize::DeclareFields(Fields& fields) { fields("_opType", _opType)("others", others); }

void SceneRenderOptimize::OnCreated() {
  VisibilitySwitch::OnCreated();
  switch (_opType) {
    // The children are listed once, so nodes added later are not switched.
    case opType::隐藏所有: childs = GetNode().Children(); break;
    case opType::不激活动画: animation_ = GetNode().Get<platform::Animator>(); break;
    case opType::不激活帧动画: animation_ = GetNode().Get<FrameAnimation>(); break;
  }
}

void SceneRenderOptimize::Switch() {
  if (animation_) animation_->SetEnabled(isRendering);
  for (const Handle<Node>& child : childs) MyTools::SetActive(child, isRendering);
  for (const Handle<Node>& other : others) MyTools::SetActive(other, isRendering);
}

void RendererTool::DeclareFields(Fields& fields) {
  fields("hideRendererTimeList", hideRendererTimeList)("showRendererTimeList", showRendererTimeList);
  fields("RendererPathNames", RendererPathNames);
}
