#pragma once

#include <cstdint>

#include "foundation/engine_types.h"

class FightUnit;
struct BuffBaseStaticVO;
struct SkillBaseStaticVO;

/// Taking and giving HP, with the floating numbers, bars, trigger events and deaths that follow.
namespace DamageUtility {

struct Blow {
  int64_t damage = 0;
  bool isBigSkill = false;
  bool crit = false;
  bool ignoreShield = false;
  bool showBlood = true;  ///< Whether a floating number appears.
};

struct HpLoss {
  int64_t lost = 0;      ///< What the unit's HP really fell by.
  int64_t absorbed = 0;  ///< What its shields took.
};

/// Shows the whole damage, whatever shields and death protection make of it. A dead unit loses nothing.
HpLoss OnHpDamage(FightUnit& target, const Blow& blow);
/// Shows the whole amount and answers the HP really gained. A dead unit gains nothing.
int64_t OnHpHealth(FightUnit& target, int64_t amount, bool showBlood = true);
/// Leaves 1 HP to a unit at 0 that carries a DEATH_PROTECT buff.
void CheckDeathProtect(FightUnit& target);
void RefreshHpBar(const FightUnit& unit);

/// What the passive triggers learn about a damage.
struct DamageCause {
  Handle<FightUnit> source;  ///< Empty when the damage is credited to nobody.
  int32_t percent = 0;
  bool crit = false;
  const BuffBaseStaticVO* buffVo = nullptr;
  const SkillBaseStaticVO* skillVo = nullptr;
};

/// Raises the events of the victim and the source, and hands a victim without HP to its side as dead.
void DamageTriggleCheck(const DamageCause& cause, FightUnit& target);
/// `source` is empty when the healing is credited to nobody.
void HealTriggleCheck(Handle<FightUnit> source, FightUnit& target);

}  // namespace DamageUtility
