#pragma once

#include "config/battle_enums.h"
#include "foundation/engine_types.h"

/// A hero's pet in battle.
class PetUnit final : public Component {
 public:
  /// Follows the hero, in the hero's own time.
  void OnUpdate(float deltaTime);
  void PlayAnimator(UnitStateEnum state);
  void PlayLightEffect();
  void KillMe();
};
