/*
 * Looks up a component on or below the given node for each call and keeps nothing between calls,
 * so a node without the component gives 0 or is left as it is.
 */
#include "ui/util/animators.h"

#include "foundation/spatial_tools.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/widgets/tweens/widget_tween.h"
#include "ui/widgets/rotation.h"

using platform::Animator;

namespace Corvane::Util {

float GetNormalizedTime(Handle<Animator> anim) { return anim ? anim->NormalizedTime() : 0; }

void SetAnimatorValue(Node& go, int32_t value) {
  if (const auto animator = go.Get<Animator>()) animator->SetInteger("state", value);
}

float GetAnimatorClipLength(Node& go, std::string_view key) {
  return MyTools::GetClipLength(go.Get<Animator>(), key);
}

float PlayAnimatorClip(Node& go, std::string_view key) {
  const float length = GetAnimatorClipLength(go, key);
  // A length above 0 means that there is an animator, so Get needs no check here.
  if (length > 0) go.Get<Animator>()->PlayFromStart(key);
  return length;
}

void StartRotation(Node& obj, bool flag) {
  if (const auto tween = obj.Get<platform::WidgetTween>()) return tween->SetEnabled(flag);
  if (const auto rotation = obj.Get<Rotation>()) rotation->SetEnabled(flag);
}

float GetModelHeight(Node& obj) {
  // Inactive nodes count too, so a hidden model can be measured; of several matches the first
  // found decides.
  for (const auto& renderer : obj.GetAllInChildren<platform::MeshRenderer>(platform::Inactive::Include)) {
    if (renderer->rootBone && renderer->rootBone->Name() == "Bip001 Pelvis")
      return renderer->WorldBounds().Size().y;
  }
  return 0;
}

}  // namespace Corvane::Util
