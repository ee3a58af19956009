#pragma once

#include "foundation/engine_types.h"

class FightUnit;

/// A unit's commander-skill controller: the aiming, and the timelines of the casts.
class PetEffectPlay {
 public:
  explicit PetEffectPlay(FightUnit& unit);

  void SelectSkill();
  /// Casts the selected skill and drops the selection.
  void PlayEffect();
  void CancelSelect();

  void UpdateEffectVo(float deltaTime);
  /// Aims anew when the pointer has moved.
  void DoDragOpLogic();
  void UpdateAnimatorSpeed();
  void Clear();
};
