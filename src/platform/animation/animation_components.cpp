/*
 * Makes Animator and SimpleAnimation known as components, and ties the endings .clip and
 * .controller to readers that parse the file's bytes as JSON and hand the record to FromJson.
 */
#include "platform/animation/animation_components.h"

#include "platform/animation/animator.h"
#include "platform/animation/simple_animation.h"
#include "platform/assets/asset_kind.h"

namespace platform {
namespace {

template <class T>
std::shared_ptr<Asset> ReadRecord(std::string_view bytes, Linker& linker) {
  return T::FromJson(Json::Parse(bytes), linker);
}

}  // namespace

void RegisterAnimationComponents() {
  RegisterComponents<Animator, SimpleAnimation>();
  AssetKind::Register(".clip", ReadRecord<AnimationClip>);
  AssetKind::Register(".controller", ReadRecord<AnimatorController>);
}

}  // namespace platform
