// A lasting impact changes its target, puts a buff on it, and leaves with the buff the action that takes
// the change back. One new guid names the buff, the entries it makes on the unit and its report events.

#include <functional>

#include "battle/flow/state_manager.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/rules/impacts/chain_guard.h"
#include "battle/rules/impacts/damage_utility.h"
#include "battle/rules/impacts/hp_changes.h"
#include "battle/rules/impacts/impact.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/buff_base_static_vo.h"
#include "foundation/my_tools.h"

namespace DamageUtility {
namespace {

using Undo = std::function<void(FightUnit& target)>;
/// The undo of a reported impact answers what its DEL_EFFECT event carries.
using ReportedUndo = std::function<ImpactInfo(FightUnit& target)>;

// Without an undo the buff gets an empty end action. An undo runs after the Impact is gone, so it
// must capture copies of what it needs and take the unit from its parameter.
void AddBuff(const Impact& impact, const std::string& guid, Undo undo = {}) {
  Action end;
  if (undo) end = [undo = std::move(undo), target = Handle<FightUnit>(impact.target)] { undo(*target); };
  impact.target.unitInfo->AddDurationBuff(guid, impact.from, impact.target, impact.buffVo, impact.level,
                                          std::move(end));
}

void AddReportedBuff(const Impact& impact, const std::string& guid, const ImpactInfo& start = {},
                     ReportedUndo undo = {}) {
  const ImpactReport report(impact, guid);
  // The end action is set even without an undo, so DEL_EFFECT is reported either way. The undo
  // runs before the event is added, because its answer is the event's content.
  AddBuff(impact, guid, [report, undo = std::move(undo)](FightUnit& target) {
    report.Add(EventTypeEnum::DEL_EFFECT, undo ? undo(target) : ImpactInfo{});
  });
  // The start is reported after the buff has been added, under the same guid as the later
  // DEL_EFFECT, which lets a reader of the report pair the two.
  report.Add(EventTypeEnum::ADD_EFFECT, start);
}

/// For an undo whose event carries nothing.
ReportedUndo WithoutChange(Undo undo) {
  // Adapts a plain undo to the reported form by answering an empty ImpactInfo once it has run.
  return [undo = std::move(undo)](FightUnit& target) {
    undo(target);
    return ImpactInfo{};
  };
}

// Undo actions can run after the fight has ended or the unit has died, so those that touch
// fighting state ask this first.
bool IsStillFighting(const FightUnit& unit) {
  return StateManager::Instance().InFightState() && !unit.isDied;
}

/// Puts the target under a control effect, and answers the action that frees it.
Undo TakeControl(FightUnit& target, const std::string& guid, LostStateType type) {
  // The effect is applied by this call, not when the buff starts: callers pass the result straight
  // to AddBuff, so the target is already under control when the buff is added. The lost state is
  // entered and removed by guid, which tells overlapping controls on one unit apart.
  target.BreakCurrentAction(true);
  target.ChangeLostState({guid, type});
  target.ResetNormalSkillIndex();
  return [guid](FightUnit& unit) {
    if (IsStillFighting(unit)) unit.RemoveLostState(guid);
  };
}

// Puts no event in the report itself; ImpactReportedControl is the variant that adds ADD_EFFECT
// and DEL_EFFECT.
void ImpactControl(const Impact& impact, LostStateType type) {
  const std::string guid = MyTools::GUID();
  AddBuff(impact, guid, TakeControl(impact.target, guid, type));
}

void ImpactReportedControl(const Impact& impact, LostStateType type) {
  const std::string guid = MyTools::GUID();
  AddReportedBuff(impact, guid, {}, WithoutChange(TakeControl(impact.target, guid, type)));
}

// Answers the immunity value after the update, so the start event carries the value with the mask
// added and the end event the value with it taken off.
ImpactInfo ChangeImmunity(FightUnit& unit, int32_t mask, AttrUpdateType updateType) {
  unit.unitInfo->UpdateBuffImmuneStatistics(mask, updateType);
  return {.param_1 = static_cast<uint32_t>(unit.unitInfo->mImmuneValue())};
}

void GiveImmunity(const Impact& impact, int32_t mask) {
  const std::string guid = MyTools::GUID();
  // The argument is evaluated before the call, so the immunity is in force before the buff is
  // added. The undo must reduce by the same mask that was added.
  AddReportedBuff(impact, guid, ChangeImmunity(impact.target, mask, AttrUpdateType::INC),
                  [mask](FightUnit& target) { return ChangeImmunity(target, mask, AttrUpdateType::REDUCE); });
}

}  // namespace

void ImpactChangeAttrs(const Impact& impact) {
  const std::string guid = MyTools::GUID();
  ImpactInfo start;
  for (const AttrChange& change : impact.arguments.attrChanges) {
    // The value is worked out once, for the level of this impact, and recorded. The undo uses the
    // record instead of working it out again, so it does not depend on the row still being the
    // same.
    const int32_t value = change.AtLevel(impact.level);
    impact.target.unitInfo->UpdateAttr(change.type, value, AttrUpdateType::INC);
    start.AddTypeValue(change.type, value);
  }
  // The recorded changes are taken back last first: a start of 10 on one attribute and then 5 on
  // another ends with the 5 and then the 10. The end event lists them in that order, as positive
  // amounts.
  AddReportedBuff(impact, guid, start, [added = start.attrs](FightUnit& target) {
    ImpactInfo end{.attrs = {added.rbegin(), added.rend()}};
    for (const TypeValue& change : end.attrs) {
      target.unitInfo->UpdateAttr(static_cast<AttrType>(change.type), change.value, AttrUpdateType::REDUCE);
    }
    return end;
  });
}

void ImpactComa(const Impact& impact) { ImpactReportedControl(impact, LostStateType::COMA); }
void ImpactFrozen(const Impact& impact) { ImpactReportedControl(impact, LostStateType::FROZEN); }
void ImpactBlowUp(const Impact& impact) { ImpactControl(impact, LostStateType::BLOWUP); }
void ImpactFear(const Impact& impact) { ImpactControl(impact, LostStateType::FEAR); }
void ImpactElectricHurt(const Impact& impact) { ImpactControl(impact, LostStateType::ELECTRIC); }

// There is no state to take back, so the buff gets no undo; what lasts is the buff's presence on
// the target.
void ImpactSlient(const Impact& impact) {
  const std::string guid = MyTools::GUID();
  impact.target.BreakCurrentAction(true);
  AddBuff(impact, guid);
}

void ImpactTaunt(const Impact& impact) {
  const std::string guid = MyTools::GUID();
  // The taunt target is set before the current action is broken, so whatever the unit chooses next
  // already finds it. The undo leaves a dead unit alone.
  impact.target.SetTauntTarget(impact.from);
  impact.target.BreakCurrentAction(true);
  impact.target.ResetNormalSkillIndex();
  AddReportedBuff(impact, guid, {}, WithoutChange([](FightUnit& target) {
                    if (!target.isDied) target.ClearTauntTarget();
                  }));
}

// Changes nothing on the target here: just the buff and its two events are made.
void ImpactDot(const Impact& impact) { AddReportedBuff(impact, MyTools::GUID()); }
void ImpactHot(const Impact& impact) { AddReportedBuff(impact, MyTools::GUID()); }

void ImpactLand(const Impact& impact) {
  // Asked before a guid, buff or event exists, so a refused area leaves no trace in the report.
  if (!AreaBrood::HasRoomFor(impact.buffVo.buffId)) return;
  const std::string guid = MyTools::GUID();
  const ImpactReport report(impact, guid);
  // The caster's record keeps the area, so it goes on ticking around a dead target.
  impact.from.unitInfo->AddDurationBuff(guid, impact.from, impact.target, impact.buffVo, impact.level,
                                        [report] { report.Add(EventTypeEnum::DEL_EFFECT); });
  report.Add(EventTypeEnum::ADD_EFFECT);
}

void ImpactShield(const Impact& impact) {
  // The bar is refreshed once after the buff is in place, so that it can show the new shield, and
  // again as the undo when the buff ends.
  AddBuff(impact, MyTools::GUID(), RefreshHpBar);
  RefreshHpBar(impact.target);
}

// The field is used whole as a mask, so one row can cover several immunities at once.
void ImpactImmune(const Impact& impact) { GiveImmunity(impact, impact.Field(0)); }

void ImpactNoHealing(const Impact& impact) {
  // Turns a single ImmuneType into its mask bit: a type with value 3 would give 8.
  GiveImmunity(impact, 1 << static_cast<int>(ImmuneType::HEALING));
}

void ImpactChangeColor(const Impact& impact) {
  const std::string guid = MyTools::GUID();
  // The unit may have no resource now, or may have lost it by the time the buff ends, so both ends
  // check. The buff and its events are made in either case.
  if (impact.target.unitResource) impact.target.unitResource->SetRenderColor(impact.arguments.color);
  AddReportedBuff(impact, guid, {}, WithoutChange([](FightUnit& target) {
                    if (!target.isDied && target.unitResource) target.unitResource->RebackMaterialColor();
                  }));
}

void ImpactMarketAtk(const Impact& impact) {
  const std::string guid = MyTools::GUID();
  const std::vector<int32_t>& fields = impact.arguments.fields;
  // The first field is the kind to answer and the rest are the rows to answer with: "5,701,702"
  // gives kind 5 with 701 and 702, and "5" alone gives an empty list. The reading guarantees the
  // first field, which front() and begin() + 1 rely on.
  const auto answeredKind = static_cast<BuffSubType>(fields.front());
  impact.target.unitInfo->AddMarkedTargetDic(guid, answeredKind,
                                             {impact.level, {fields.begin() + 1, fields.end()}});
  // Removal needs the kind as well as the guid, so both are copied into the undo.
  AddBuff(impact, guid, [guid, answeredKind](FightUnit& target) {
    if (IsStillFighting(target)) target.unitInfo->DelMarkedTargetDic(guid, answeredKind);
  });
}

void ImpactChangeNormalSkill(const Impact& impact) {
  const std::string guid = MyTools::GUID();
  // The replacement is filed under the buff's guid, so the undo names its own entry and not
  // another buff's.
  impact.target.AddReplaceNormalSkills(guid, impact.Field(0));
  AddBuff(impact, guid, [guid](FightUnit& target) { target.RemoveReplaceNormalSkills(guid); });
}

void ImpactDeathProtect(const Impact& impact) {
  AddBuff(impact, MyTools::GUID());
  // Checked after the buff is added, so that the check can already find it.
  CheckDeathProtect(impact.target);
}

void ImpactMainSkillRate(const Impact& impact) { AddBuff(impact, MyTools::GUID()); }

void ImpactItemBuff(const BuffBaseStaticVO& buffVo, Handle<FightUnit> target) {
  // Checks the row's reading itself, since no Impact is built here; a malformed row gives no buff.
  // The buff has no source unit and is at level 1.
  if (!target || !ImpactArguments::Of(buffVo)) return;
  target->unitInfo->AddDurationBuff(MyTools::GUID(), nullptr, *target, buffVo, 1);
}

}  // namespace DamageUtility
