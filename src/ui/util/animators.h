#pragma once

#include <string_view>

#include "foundation/engine_types.h"

namespace platform {
class Animator;
}

/// Short ways to a node's animator and model.
namespace Corvane::Util {

/// 0 without an animator.
float GetNormalizedTime(Handle<platform::Animator> anim);
/// Sets the parameter "state".
void SetAnimatorValue(Node& go, int32_t value);
/// Seconds; 0 without an animator or such a clip.
float GetAnimatorClipLength(Node& go, std::string_view key);
/// Answers that length, and plays the state of the same name from its start when it is above 0.
float PlayAnimatorClip(Node& go, std::string_view key);
/// Switches the node's tween, or else its Rotation.
void StartRotation(Node& obj, bool flag);
/// The world height of the first mesh carried by the bone "Bip001 Pelvis"; 0 when there is none.
float GetModelHeight(Node& obj);

}  // namespace Corvane::Util
