#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/presentation/country/country_top_bar_manager.h"
#include "battle/rules/unit/base_unit.h"
#include "config/map/pos_info.h"

namespace Country {
class EffectVo;
}

struct CountryRoleVo;

enum class RoleActionType { NONE, JUMP, ATTACK };

/// A figure of the country city battle. It attacks with its role's first skill, on its own timer or, as the
/// player's unit, when it is ordered to. A melee role jumps to its target first. It runs in frame time.
class CountryUnit final : public BaseUnit {
 public:
  /// Takes its place, starts the attack timer and asks for its model. `roleName` is shown under its feet.
  void InitUnitThis(std::shared_ptr<const CountryRoleVo> role, const PosInfo& spawn, GroupType side,
                    std::string roleName);
  void CheckPlayer(int32_t baseDamage, bool isPlayer);
  void UpdateDamge(int32_t damage) { baseDamage_ = damage; }
  /// Where a melee defender lands to strike this attacker.
  void SetMeleePos(const PosInfo& pose) { beAtttackPos_ = pose; }

  /// The player's order; nothing for another unit, or while this one attacks.
  void ExeAttack(AttackTypeEnum attackType);
  bool IsIdleAction() const { return actionType_ == RoleActionType::NONE; }
  /// Removes what its attacks left in the scene.
  void ClearUnit();

  /// Plays the state from its start; nothing when the model has no such clip.
  void PlayAnimator(UnitStateEnum state);
  /// Ends the attack, and reports an ordered one to the scripts.
  void PlayOver();

  void OnCreated() override;
  void OnFrameStep() override;
  void OnDestroyed() override;

  // Nobody pushes time or a record into a country unit.
  void OnUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  bool InitUnit(std::shared_ptr<FightUnitInfo>) override { return false; }
  void UpdateEffectSpeed() override {}
  void UpdateAgentSpeed() override {}

 private:
  void AttachModel(Node& model);
  void InitTimeParams();
  void RobotAttackWait(float deltaTime);
  void CheckMelee();
  /// False for a defender that has nobody to strike.
  bool CheckTargetPosInfo();
  void MeleeUnitJump();
  void PlaySkill();
  void ShowHit(Handle<CountryUnit> target, AttackTypeEnum attackType) const;

  std::shared_ptr<const CountryRoleVo> roleVo_;
  std::string roleName_;
  PosInfo posInfo_;
  PosInfo beAtttackPos_;
  Handle<CountryTopBarManager> topBar_;
  std::shared_ptr<Country::EffectVo> effectVo_;  ///< Null for a role whose skill is missing.

  RoleActionType actionType_ = RoleActionType::NONE;
  AttackTypeEnum attackType_ = AttackTypeEnum::NONE;
  Handle<CountryUnit> targetUnit_;
  PosInfo targetPosInfo_;
  bool isPlayer_ = false;
  int32_t baseDamage_ = 0;
  float time_ = 0;  ///< Seconds waited.
  float attackInterval_ = 0;
};
