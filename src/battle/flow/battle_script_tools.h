#pragma once

#include <cstdint>

#include "foundation/engine_types.h"

/// What the scripts can ask of the running battle. Both throw when there is none.
namespace Corvane::Util {

/// Calls back after that much battle time, unless the battle is left first. Answers the call's index.
int32_t BattleDelayToInvokeDo(Action action, float delaySeconds);
/// The pet of the hero in that slot (its job - 1) strikes its skill pose. Throws for a slot outside 0..4.
void PlayPetSkillAnim(int32_t id);

}  // namespace Corvane::Util
