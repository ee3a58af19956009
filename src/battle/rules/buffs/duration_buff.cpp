/*
 * Ties a buff's timer to the unit that holds it and to the effect shown for it. A held shield or
 * main-skill rate is counted twice, in the buff's free value and in the holder's total, and each
 * change here is made to both: added on creation, lowered as damage is absorbed, swapped on a
 * takeover and taken out by DesdroyLogic. A ground buff has no holder and touches no total.
 */
#include "battle/rules/buffs/duration_buff.h"

#include "battle/flow/battle_manager.h"
#include "battle/presentation/effects/effect_shells.h"
#include "battle/rules/unit/fight_unit.h"
#include "battle/rules/unit/unit_points.h"
#include "config/records/buff_base_static_vo.h"

namespace {

bool IsGround(const BuffBaseStaticVO& row) { return row.buffPos == BuffPosType::LAND; }

}  // namespace

// Members are built in the order of their declaration, so `to_` and `toPos_` must stay declared
// ahead of `logic_`, which is built from them.
DurationBuff::DurationBuff(std::string guid, Handle<FightUnit> caster, FightUnit& target,
                           const BuffBaseStaticVO& row, int32_t level)
    : guid(std::move(guid)),
      buffVo(row),
      from_(caster),
      to_(IsGround(row) ? nullptr : &target),
      toPos_(IsGround(row) ? std::optional(PosInfo(target.GetNode())) : std::nullopt),
      logic_(caster, to_, toPos_ ? std::optional(toPos_->position) : std::nullopt, row, level) {
  AfterCreateLogic();
}

void DurationBuff::OnUpdate(float deltaTime) { logic_.OnUpdate(deltaTime); }

int64_t DurationBuff::UpdateFreeAttr(int64_t damage) {
  const int64_t rest = logic_.CostBuffShield(damage);
  // The total falls by what was absorbed, not by the whole damage: a shield of 300 hit for 500
  // leaves a rest of 200 and lowers the total by 300.
  if (to_) to_->unitInfo->UpdateShieldAttr(AttrUpdateType::REDUCE, damage - rest);
  return rest;
}

void DurationBuff::UpdateBuffAttrs(const BuffAttrs& snapshot) {
  // The old value must go out before the snapshot overwrites it, as UpdateHolderTotal reads
  // whatever is stored at that moment.
  UpdateHolderTotal(AttrUpdateType::REDUCE);
  logic_.buffAttrs = snapshot;
  UpdateHolderTotal(AttrUpdateType::INC);
}

void DurationBuff::AfterCreateLogic() { UpdateHolderTotal(AttrUpdateType::INC); }

// Takes out what is left now and keeps it stored, so call this once per buff; a second call would
// subtract it again.
void DurationBuff::DesdroyLogic() { UpdateHolderTotal(AttrUpdateType::REDUCE); }

void DurationBuff::UpdateHolderTotal(AttrUpdateType updateType) {
  if (!to_) return;
  if (buffVo.buffSubType == BuffSubType::SHIELD) {
    to_->unitInfo->UpdateShieldAttr(updateType, FreeAttr());
  } else if (buffVo.buffSubType == BuffSubType::MAINSKILL_RATE) {
    to_->unitInfo->UpdateMainSkillRateAttr(updateType, static_cast<int32_t>(FreeAttr()));
  }
}

void DurationBuff::DisApearTrigger() const {
  if (!buffVo.isDepend || !from_) return;
  // The reason for the end is passed along, so it must be set before this call.
  from_->UpdateTriggleSkillConditon(SkillTriggleType::BUFF_DISAPEAR, static_cast<int32_t>(DestroyBuffType()),
                                    buffVo.buffId);
}

void DurationBuff::PlayBuffEffet() {
  if (buffVo.buffFx.empty() || showing_ || (!toPos_ && !to_)) return;
  // Set before the shell is made, so a missing shell is not tried again on each call; DestoryBuff
  // then still answers true.
  showing_ = true;
  Node& user = BattleManager::Instance()->GetNode();
  buffFx_ = EffectShells::CreateEffectPrefreb(toPos_ ? user : *MyTools::GetUnitPos(buffVo.buffPos, *to_));
  if (!buffFx_) return;
  if (toPos_) toPos_->SetPosInfo(*buffFx_, false);
  if (buffVo.buffPos == BuffPosType::MATERIALS) {
    EffectShells::LoadMaterials(buffFx_, buffVo.buffFx, user, to_, 1);
  } else {
    EffectShells::LoadEffect(buffFx_, buffVo.buffFx, user, 1);
  }
}

bool DurationBuff::DestoryBuff() {
  if (!showing_) return false;
  showing_ = false;
  EffectShells::DestroyEffect(std::exchange(buffFx_, {}), 0);
  return true;
}
