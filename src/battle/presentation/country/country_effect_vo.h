#pragma once

#include "battle/presentation/timelines/timeline.h"
#include "config/map/pos_info.h"

class CountryUnit;

namespace Country {

/// The timeline of a country unit, replayed for every attack. It has one fixed aim, resolves nothing, and
/// runs at speed 1 in frame time.
class EffectVo final : public Timeline {
 public:
  /// Null stands for a configuration without entries.
  EffectVo(CountryUnit& unit, const SkillEffectConfigVo* config);

  /// `targetUnit` is empty for an attack on the tower. `hurtCallBack` runs at every hit.
  void PlayEffect(Handle<CountryUnit> targetUnit, const PosInfo& targetPos, Action hurtCallBack);
  /// Tick it between attacks too, for the effects and projectiles that are left.
  void OnUpdate(float deltaTime);
  /// Removes its effects and projectiles and forgets the target.
  void Clear();

 private:
  /// A projectile takes a copy along, since it can land during the next attack.
  struct Attack {
    Handle<CountryUnit> targetUnit;
    PosInfo targetPos;
    Action hurtCallBack;
  };

  float LifeOf(Handle<Node> shell, const std::string& path) const override;

  void StepSpellPart(float deltaTime);
  void StepSkillPart(float deltaTime);
  void PlayTargetEffect(const MutiInfo& entry, const Attack& attack);
  void Shoot(const MutiInfo& entry, size_t hit);
  void PlayHurtEffect(const MutiInfo& entry, const Attack& attack);

  Handle<CountryUnit> unit_;
  Attack attack_;
};

}  // namespace Country
