/*
 * Resolves the impacts that act at once and leave no undo behind: dispelling and stealing buffs,
 * breaking a skill, changing cooldowns, and rolling further impacts. Their numbers come from the
 * row's parsed arguments, by position. The conditional ones test the target first and then pass a
 * row id to RollImpact with the same caster, target and level. Both kinds of dispel share one path
 * for the report and the caster's skill trigger.
 */
#include "battle/flow/battle_manager.h"
#include "battle/rules/battle_math.h"
#include "battle/rules/buffs/duration_buff.h"
#include "battle/rules/impacts/impact.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/debugger.h"
#include "foundation/my_tools.h"
#include "platform/core/random.h"

namespace DamageUtility {
namespace {

// With nothing ended there is neither an event nor a trigger. The count is taken first because the
// move into the event empties the vector.
void ReportDispel(const Impact& impact, std::vector<std::string> endedGuids, int32_t triggerCondition) {
  if (endedGuids.empty()) return;
  const auto count = static_cast<int32_t>(endedGuids.size());
  ImpactReport(impact).Add(EventTypeEnum::PERFORM_EFFECT, {.effects = std::move(endedGuids)});
  impact.from.UpdateTriggleSkillConditon(SkillTriggleType::DISPEL_BUFF, triggerCondition, count);
}

/// What an impact with a condition resolves once the condition holds.
void Chain(const Impact& impact, int32_t buffId) {
  // The leading false drops the big-skill flag for the follow-up, unlike ImpactGroup, which passes
  // its own flag on.
  RollImpact(false, impact.skillVo, impact.from, buffId, impact.target, impact.level);
}

}  // namespace

void ImpactDispel(const Impact& impact) {
  // Field 0 picks the behaviour to dispel and is also the condition given to the caster's trigger;
  // field 2 is the count.
  const int32_t behavior = impact.Field(0), rowCount = impact.Field(2);
  ReportDispel(impact, impact.target.unitInfo->DispelBuffs(static_cast<BehaviorType>(behavior), rowCount),
               behavior);
}

void ImpactDispelShield(const Impact& impact) {
  // A text that was no number reads as 0, so the count passed here can be 0. The trigger condition
  // is fixed to HELP, as the row names no behaviour.
  ReportDispel(impact, impact.target.unitInfo->DispelBuffs(BuffSubType::SHIELD, impact.Field(0)),
               static_cast<int32_t>(BehaviorType::HELP));
}

void ImpactStealBuff(const Impact& impact) {
  const std::vector<StolenBuffs> loot = impact.target.unitInfo->StealBuffs(impact.Field(0));
  // Groups are taken from last to first, but the stacks inside a group keep their order.
  for (auto group = loot.rbegin(); group != loot.rend(); ++group) {
    const BuffBaseStaticVO* buffVo = BattleManager::Instance()->GetBuffVo(group->buffId);
    // A group whose row is not found is skipped and the rest are still handed over.
    if (!buffVo) continue;
    for (const BuffAttrs& stack : group->stacks) {
      const auto thief = impact.from.unitInfo;
      thief
          ->AddDurationBuff(MyTools::GUID(), stack.from, impact.from, *buffVo, stack.buffLevel,
                            [] { Debugger::Log("偷取的Buff已销毁~"); })
          ->UpdateBuffAttrs(stack);
    }
  }
}

void ImpactMarked(const Impact& impact) {
  // Field 0 is the buff kind to look for and field 1 the row to roll: "5,701" rolls row 701 if the
  // target has a buff of kind 5.
  if (impact.target.CheckHaveBuff(static_cast<BuffSubType>(impact.Field(0)))) Chain(impact, impact.Field(1));
}

void ImpactMarkedSlow(const Impact& impact) {
  if (!impact.target.unitInfo->isSpeedSlowDown()) return;
  // All fields are follow-up rows here, since the condition is fixed and takes no field.
  for (const int32_t buffId : impact.arguments.fields) Chain(impact, buffId);
}

void ImpactUnitTypeImpacts(const Impact& impact) {
  const FightUnitType type = impact.target.unitInfo->localVo->unitType;
  if (type == static_cast<FightUnitType>(impact.Field(0))) Chain(impact, impact.Field(1));
}

void ImpactGroup(const Impact& impact) {
  const auto& choices = impact.arguments.choices;
  // An empty choice is a draw that does nothing: with "101,x,103", drawing position 1 ends without
  // an impact. The list must hold an entry, or at() throws.
  const auto buffId = choices.at(platform::Random().Range(0, static_cast<int32_t>(choices.size())));
  if (buffId)
    RollImpact(impact.isBigSkill, impact.skillVo, impact.from, *buffId, impact.target, impact.level);
}

void ImpactBreakSkill(const Impact& impact) {
  // The running action is broken before the normal skill index is reset, and the event goes out
  // once both are done.
  impact.target.BreakCurrentAction(true);
  impact.target.ResetNormalSkillIndex();
  ImpactReport(impact).Add(EventTypeEnum::PERFORM_EFFECT);
}

void ImpactCDDelay(const Impact& impact) { impact.target.BreakSkillCD(BattleMath::Seconds(impact.Field(0))); }

void ImpactReducePetSkillCD(const Impact& impact) {
  impact.target.ReducePetSkillCD(BattleMath::Seconds(impact.Field(0)));
}

}  // namespace DamageUtility
