/*
 * Changes a unit's HP and then lets the rest of the battle react. OnHpDamage and OnHpHealth alter
 * the value, show it and answer what really changed, but raise no triggers. The caller passes the
 * outcome to DamageTriggleCheck or HealTriggleCheck afterwards, and only the former hands a unit
 * without HP to its group as dead. A damage that skips that call therefore leaves its victim at 0
 * HP without a death.
 */
#include "battle/rules/impacts/hp_changes.h"

#include <algorithm>

#include "battle/flow/battle_group.h"
#include "battle/flow/battle_manager.h"
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/rules/battle_math.h"
#include "battle/rules/impacts/damage_utility.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/buff_base_static_vo.h"
#include "config/records/skill_base_static_vo.h"

namespace DamageUtility {
namespace {

void ShowNumber(const FightUnit& unit, int64_t amount, HudTextLabelType label) {
  if (unit.topBarManager) unit.topBarManager->ShowHudTextAnim(amount, label);
}

// The first match wins, so a critical from a big skill gets the big-skill label. On the other side
// 999 takes the DOWN_FOUR label and 1000 the UP_FOUR one.
HudTextLabelType DamageLabel(const Blow& blow, GroupType victimSide) {
  constexpr int64_t kFourDigits = 1000;
  if (blow.isBigSkill) return HudTextLabelType::INC_ANGER;
  if (blow.crit) return HudTextLabelType::DEC_HP_CRIT;
  if (victimSide == GroupType::ATTACKER) return HudTextLabelType::DEC_HP_WOFANG;
  return blow.damage < kFourDigits ? HudTextLabelType::DEC_HP_DIFANG_DOWN_FOUR
                                   : HudTextLabelType::DEC_HP_DIFANG_UP_FOUR;
}

void ShowHudDamage(const FightUnit& target, const Blow& blow) {
  if (blow.showBlood) ShowNumber(target, blow.damage, DamageLabel(blow, target.unitInfo->groupType));
}

void UpdateBossHp(const FightUnitInfo& info) {
  if (info.isBoss()) BattleManager::Instance()->CallLuaMethodFullName("UpdateBossHp", info.HpSliderProcess());
}

bool IsNormal(const SkillBaseStaticVO* skillVo) { return skillVo && skillVo->IsNormalSkill(); }

// Several conditions can be raised for one blow. The numbers belong to this event alone: 3 means
// physical here but a critical normal skill in RaiseDamageDealt.
void RaiseDamageTaken(const DamageCause& cause, FightUnit& victim) {
  const auto raise = [&](int32_t condition) {
    victim.UpdateTriggleSkillConditon(SkillTriggleType::BE_DAMAGE, condition, cause.percent);
  };
  raise(0);
  if (IsNormal(cause.skillVo)) raise(1);
  if (cause.crit) raise(2);
  if (cause.buffVo && cause.buffVo->IsPhysical()) raise(3);
  if (cause.buffVo && cause.buffVo->IsMagic()) raise(4);
}

void RaiseDamageDealt(const DamageCause& cause, FightUnit& source) {
  const auto raise = [&](int32_t condition) {
    // Passes a plain 1, where the victim's events pass the percentage.
    source.UpdateTriggleSkillConditon(SkillTriggleType::DAMAGE, condition, 1);
  };
  raise(0);
  if (IsNormal(cause.skillVo)) raise(1);
  if (cause.crit) raise(2);
  if (IsNormal(cause.skillVo) && cause.crit) raise(3);
  if (cause.skillVo && cause.skillVo->IsActiveSkill()) raise(4);
}

}  // namespace

HpLoss OnHpDamage(FightUnit& target, const Blow& blow) {
  if (target.isDied) return {};
  const auto info = target.unitInfo;
  const int64_t before = info->AttrHp();
  // Reductions above the bonuses, or a negative rate, turn a formula's damage negative: such a blow takes
  // nothing, where subtracting it would heal past the maximum and grow the shields.
  Blow taken = blow;
  taken.damage = std::max<int64_t>(blow.damage, 0);
  const int64_t absorbed =
      info->UpdateAttr(AttrType::Attr_HP, taken.damage, AttrUpdateType::REDUCE, taken.ignoreShield);
  // Must come before the bars are refreshed and the loss is measured: a protected unit with 300 HP
  // and no shields that takes 500 ends at 1, so 299 is reported as lost while the number shows
  // 500.
  CheckDeathProtect(target);
  ShowHudDamage(target, taken);
  RefreshHpBar(target);
  UpdateBossHp(*info);
  return {BattleMath::SubtractHp(before, info->AttrHp()), absorbed};
}

int64_t OnHpHealth(FightUnit& target, int64_t amount, bool showBlood) {
  if (target.isDied) return 0;
  const auto info = target.unitInfo;
  const int64_t before = info->AttrHp();
  // A negative attack turns a healing formula negative: such a healing gives nothing, where adding it
  // would drive HP below 0 without a death.
  const int64_t given = std::max<int64_t>(amount, 0);
  info->UpdateAttr(AttrType::Attr_HP, given, AttrUpdateType::INC);
  RefreshHpBar(target);
  if (showBlood) ShowNumber(target, given, HudTextLabelType::INC_HP);
  // Measured from the HP itself, so whatever the attribute update does not grant is left out of
  // the result.
  return BattleMath::SubtractHp(info->AttrHp(), before);
}

void CheckDeathProtect(FightUnit& target) {
  FightUnitInfo& info = *target.unitInfo;
  if (info.EmptyHp() && info.CheckHaveBuff(BuffSubType::DEATH_PROTECT)) {
    info.UpdateAttr(AttrType::Attr_HP, 1, AttrUpdateType::COVER);
  }
}

void RefreshHpBar(const FightUnit& unit) {
  if (unit.topBarManager) unit.topBarManager->UpdateHpBar();
}

void RecoverHealth(FightUnit& target, bool showBlood, int32_t ratio) {
  if (target.isDied) return;
  const int64_t hp = target.unitInfo->RecoverState(ratio);
  // With nothing recovered, neither number nor bar changes. This path raises no healing triggers.
  if (hp < 1) return;
  if (showBlood) ShowNumber(target, hp, HudTextLabelType::INC_HP);
  RefreshHpBar(target);
}

void DamageTriggleCheck(const DamageCause& cause, FightUnit& target) {
  BattleManager& battle = *BattleManager::Instance();
  // Goes by HP, not by isDied, because the death is handed over only further down. A lethal blow
  // raises the death events in place of the damage-taken ones.
  if (target.unitInfo->EmptyHp()) {
    target.UpdateTriggleSkillConditon(SkillTriggleType::DEATH_SELF, 0, 1);
    battle.UpdateOthersTriggleDeath(target);
  } else {
    RaiseDamageTaken(cause, target);
  }
  // Raised for lethal blows too, and before the death is settled, so a trigger of the source can
  // still change the outcome.
  if (cause.source) RaiseDamageDealt(cause, *cause.source);

  // Asked again, because a trigger may have healed or finished the victim meanwhile.
  if (!target.unitInfo->EmptyHp()) return;
  // The group gets the source's node, or an empty handle when nobody is credited. The kill event
  // follows, once the group has been told.
  battle.GetGroup(target.groupType).FootmanDied(target, cause.source ? cause.source->trans : Handle<Node>());
  if (cause.source) cause.source->UpdateTriggleSkillConditon(SkillTriggleType::KILL, 0, 1);
}

// A unit that heals itself gets both events, HEAL first.
void HealTriggleCheck(Handle<FightUnit> source, FightUnit& target) {
  if (source) source->UpdateTriggleSkillConditon(SkillTriggleType::HEAL, 0, 1);
  target.UpdateTriggleSkillConditon(SkillTriggleType::BE_HEAL, 0, 1);
}

}  // namespace DamageUtility
