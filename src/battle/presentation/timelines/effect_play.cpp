/*
 * Runs a unit's casts and reuses their timelines. PlayEffect resolves an instant skill at once;
 * for any other it takes an idle timeline from the skill's pool in mUnused, or makes one, and
 * appends it to effectList_. OnUpdate ticks that list and moves destroyed timelines back to their
 * pools, while the break calls end them early.
 */
#include "battle/presentation/timelines/effect_play.h"

#include <algorithm>

#include "battle/presentation/timelines/effect_vo.h"
#include "battle/rules/skills/skill_context_hola.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"

namespace {

/// The conditions of a CAST_SKILL trigger.
constexpr int32_t kAnyCast = 0, kNormalCast = 1, kActiveCast = 2;

}  // namespace

EffectPlay::EffectPlay(FightUnit& unit) : unit_(unit) {}

void EffectPlay::PlayEffect(std::shared_ptr<SkillContext> skill, Handle<FightUnit> target, Action playOver) {
  skill->AddUseTime();
  RaiseCastTriggers(*skill);
  if (skill->localVo->IsShunfaSkill()) {
    skill->ExeSkillImpactsDirect(target);
    if (playOver) playOver();
    return;
  }
  const auto timeline = TakeTimeline(skill->localVo->skillId);
  effectList_.push_back(timeline);
  // The local pointer keeps the timeline alive if a nested call empties effectList_.
  timeline->PlayEffect(std::move(skill), *unit_, target, std::move(playOver));
}

void EffectPlay::PlayEffectHola(std::shared_ptr<SkillContextHola> skill, Handle<FightUnit> target) {
  RaiseCastTriggers(*skill);
  skill->ExeHolaSkillImpacts(target);
}

void EffectPlay::RaiseCastTriggers(const SkillContext& skill) {
  const auto raise = [this](int32_t condition) {
    unit_->UpdateTriggleSkillConditon(SkillTriggleType::CAST_SKILL, condition, 1);
  };
  // A normal skill thus raises condition 0 and then 1.
  raise(kAnyCast);
  if (skill.localVo->IsNormalSkill()) raise(kNormalCast);
  if (skill.localVo->IsActiveSkill()) raise(kActiveCast);
}

std::shared_ptr<Battle::EffectVo> EffectPlay::TakeTimeline(int32_t skillId) {
  // Makes the pool on the skill's first cast, since OnUpdate and BreakAllEffect later look it up
  // without a check.
  if (!mUnused.ContainsKey(skillId)) mUnused.Add(skillId, {});
  Timelines& pool = mUnused.Item(skillId);
  // One that was broken by its own hit is in the pool while its tick, which holds it too, still runs.
  const auto idle = std::ranges::find_if(pool, [](const auto& pooled) { return pooled.use_count() == 1; });
  if (idle == pool.end()) {
    // It goes back to the pool when it ends, in a frame that may allocate nothing else.
    pool.reserve(pool.capacity() + 1);
    return std::make_shared<Battle::EffectVo>();
  }
  auto timeline = std::move(*idle);
  pool.erase(idle);
  return timeline;
}

void EffectPlay::OnUpdate(float deltaTime) {
  const auto step = [&](int32_t index, const std::shared_ptr<Battle::EffectVo>& timeline) {
    if (!timeline->isDestroy()) return timeline->OnUpdate(deltaTime);
    // Pooled before it is erased, because the reference may be to the very element that the erase
    // removes.
    mUnused.Item(timeline->SkillId()).push_back(timeline);
    effectList_.erase(effectList_.begin() + index);
  };
  MyTools::ListForEachNoGC(effectList_, step, false);
}

void EffectPlay::UpdateAnimatorSpeed() {
  UnitStateEnum newest = UnitStateEnum::none;
  for (const auto& timeline : effectList_) {
    // After the loop this is the state of the last timeline, so the newest cast sets the
    // animator's speed; without casts it stays none.
    newest = timeline->configVo().castState;
    timeline->SetSpeed(unit_->AnimatorSpeed(newest));
  }
  if (unit_->animator) unit_->animator->SetSpeed(unit_->AnimatorSpeed(newest));
}

void EffectPlay::BreakCurrentEffect(bool exeCall) {
  // The copied pointer holds the timeline while Break runs callbacks that may change the list.
  if (!effectList_.empty()) std::shared_ptr(effectList_.back())->Break(exeCall);
}

void EffectPlay::BreakAllEffect(bool exeCall) {
  // The list is emptied first, so a cast started by a playOver joins the new list and is not
  // broken here.
  const Timelines running = std::exchange(effectList_, {});
  for (auto timeline = running.rbegin(); timeline != running.rend(); ++timeline) {
    (*timeline)->Break(exeCall);
    mUnused.Item((*timeline)->SkillId()).push_back(*timeline);
  }
}

void EffectPlay::Clear() {
  effectList_.clear();
  mUnused.Clear();
}
