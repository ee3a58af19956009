/*
 * Decides when a passive skill or a halo fires. Time arrives through OnUpdate and events through
 * UpdateConditon, and both lead to ExeSkillTriggle, which starts the cast on the owner and sets
 * activeing_. While that flag is set, an event cannot fire the skill; it falls when the callback
 * of the cast arrives or when a halo's reverse test is met. triggerValue_ carries the sum or the
 * latest value from event to event.
 */
#include "battle/rules/skills/skill_trigger_condition.h"

#include "battle/rules/impacts/chain_guard.h"
#include "battle/rules/skills/skill_context_hola.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/debugger.h"
#include "platform/core/numbers.h"

// CheckIsIllegal reads skill_ and triggerVo_, so isIllegal_ has to stay declared after them. The
// trigger row is held by reference and must outlive this object.
SkillTriggerCondition::SkillTriggerCondition(FightUnit& owner, std::shared_ptr<SkillContext> skill,
                                             const SkillTriggerStaticVO& triggerVo)
    : owner_(owner), skill_(std::move(skill)), triggerVo_(triggerVo), isIllegal_(CheckIsIllegal()) {
  SkillTriggerStaticVO reback;
  if (Halo() && triggerVo_.TryGetRebackTrigger(reback)) rebackVo_ = reback;
}

bool SkillTriggerCondition::TriggerEnable() const { return skill_->IsReady(); }

bool SkillTriggerCondition::CheckIsIllegal() const {
  // A CD_ONLY skill with no cooldown would be ready at every update, so it is logged once and then
  // ignores both time and events.
  if (!IsCDOnly() || skill_->localVo->intervalCd != 0) return false;
  Debugger::LogError("仅CD类型的被动触发技能[{0}]配置的CD为0!", skill_->localVo->skillId);
  return true;
}

void SkillTriggerCondition::OnUpdate(float deltaTime) {
  if (isIllegal_) return;
  if (!TriggerEnable()) {
    // The update that brings the cooldown to 0 does not fire yet; a CD_ONLY skill fires at the
    // next one.
    skill_->UpdateSkillCD(deltaTime);
  } else if (IsCDOnly()) {
    ExeSkillTriggle();
  }
}

void SkillTriggerCondition::UpdateConditon(SkillTriggleType type, int32_t condition, int32_t value) {
  if (isIllegal_ || !triggerVo_.CheckTriggerCondition(type, condition)) return;
  // Counting comes first, so the tests below include this event, and events also count while the
  // skill is cooling down.
  CountEvent(value);
  if (!activeing_) {
    // The chance is rolled last, only when everything else holds. A failed roll keeps
    // triggerValue_, so a summed kind builds on it at the next event.
    if (TriggerEnable() && isTriggle() && isHitRate()) ExeSkillTriggle();
  } else if (isRebackTriggle()) {
    RebackHolaBuffs();
    activeing_ = false;
  }
}

void SkillTriggerCondition::CountEvent(int32_t value) {
  using enum SkillTriggleType;
  // The first group sums its events and the second keeps the latest: values of 3 and then 4 leave
  // 7 for DAMAGE but 4 for HP_CHANGE.
  switch (triggerVo_.triggerType) {
    case DAMAGE:
    case DEATH_SELF:
    case KILL:
    case DEATH_HARM:
    case DEATH_HELP:
    case START_ONLY: triggerValue_ = platform::WrapAdd(triggerValue_, value); break;
    case BE_DAMAGE:
    case BUFF_DISAPEAR:
    case HP_CHANGE:
    case BUFF_COUNT:
    case BUFF_COUNT_COST: triggerValue_ = value; break;
    default: break;  // The other kinds are tested against 0.
  }
}

void SkillTriggerCondition::ExeSkillTriggle() {
  const ChainGuard link(ChainGuard::Link::Trigger, skill_->localVo->skillId);
  // A refused firing leaves the value and the flag untouched.
  if (link.IsRefused()) return;
  TirggerToDo();
  triggerValue_ = 0;
  // The flag is set before PlayEffect, since a callback that came during the call would otherwise
  // clear it too early and leave it set for good.
  activeing_ = true;
  // The weak pointer lets the condition go away before the cast ends. It works only when the
  // condition is held by a shared_ptr.
  owner_->PlayEffect(skill_, nullptr, [weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->TriggleSkillSuccess();
  });
}

void SkillTriggerCondition::TirggerToDo() {
  if (triggerVo_.triggerType == SkillTriggleType::BUFF_COUNT_COST) {
    owner_->unitInfo->RemoveBuffs(triggerVo_.triggerCondition);
  }
}

void SkillTriggerCondition::AddUnitToHolaSkill(FightUnit& unit) {
  if (SkillContextHola* halo = Halo()) halo->AddUnitToHolaSkill(unit);
}

void SkillTriggerCondition::RemoveUnitFromHolaBuffs(const FightUnit& unit) {
  if (SkillContextHola* halo = Halo()) halo->RemoveUnitFromHolaBuffs(unit);
}

void SkillTriggerCondition::RebackHolaBuffs() {
  if (SkillContextHola* halo = Halo()) halo->RebackBuffs();
}

SkillContextHola* SkillTriggerCondition::Halo() const {
  // The cast gives null for a skill that is no halo, which is why the forwarding methods then do
  // nothing.
  return dynamic_cast<SkillContextHola*>(skill_.get());
}
