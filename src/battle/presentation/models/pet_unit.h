#pragma once

#include <memory>

#include "config/battle_enums.h"
#include "foundation/engine_types.h"

namespace platform {
class Animator;
}

class FightUnit;
class UnitResource;
struct PetPositionStaticVO;
struct PetStaticVo;

/// A hero's pet in battle. It is a model of its own that keeps to the pet point of the hero's model.
class PetUnit final : public Component {
 public:
  void InitUnit(FightUnit& master, std::shared_ptr<const PetStaticVo> petRow,
                const PetPositionStaticVO& posVo);
  /// Follows the hero, in the hero's own time.
  void OnUpdate(float deltaTime);
  /// idle02 is the skill pose, in which the pet stands still for three seconds. Any other state starts
  /// only when it is not the one last played.
  void PlayAnimator(UnitStateEnum state);
  /// Shows the light of the pet's quality, which is loaded on first use.
  void PlayLightEffect();
  /// Gives the light its full time again.
  void ResetEffectTime();
  /// Destroys the pet's node.
  void KillMe();

 private:
  void Follow(float deltaTime);
  void TakeLightEffect(Handle<Node> effect);

  Handle<FightUnit> unit;
  std::shared_ptr<const PetStaticVo> petVo;
  Handle<Node> target;
  Vec3 old_position;
  float speed = 1;  ///< The share of the way to the point that it covers in a second of the fight.
  Handle<platform::Animator> animator;
  UnitStateEnum animatorState = UnitStateEnum::idle01;
  Handle<UnitResource> unitResource;

  Handle<Node> lightEffect;
  bool isLoadingLight_ = false;
  float effectTime = 0;  ///< Seconds until the light is hidden.
  bool isPlaySkill = false;
  float skilltime = 0;  ///< Seconds until the skill pose ends.
  bool InitOk = false;
};
