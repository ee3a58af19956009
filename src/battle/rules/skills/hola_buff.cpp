/*
 * Turns a CHANGEATTR row into a bonus that can be put on a unit and taken off again. The amounts
 * are worked out once, for the given level, and the same amounts serve both directions.
 */
#include "battle/rules/skills/hola_buff.h"

#include "battle/rules/impacts/impact_arguments.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/buff_base_static_vo.h"

std::optional<HolaBuff> HolaBuff::CreateBuff(FightUnit& to, const BuffBaseStaticVO& buffVo,
                                             int32_t buffLevel) {
  if (buffVo.buffSubType != BuffSubType::CHANGEATTR) return std::nullopt;
  const auto row = ImpactArguments::Of(buffVo);
  if (!row) return std::nullopt;

  HolaBuff buff;
  buff.to_ = to;
  buff.record_ = to.unitInfo;
  for (const AttrChange& change : row->attrChanges) buff.attrs_.Add(change.type, change.AtLevel(buffLevel));
  return buff;
}

bool HolaBuff::CheckUnit(const FightUnit& unit) const { return to_.Id() == unit.Id(); }

void HolaBuff::SetTriggered(bool triggered) {
  const auto record = record_.lock();
  // The flag changes before the attributes do, so a repeated call made from within UpdateAttr does
  // nothing. When the record is gone, only the flag changes.
  if (std::exchange(isTriggered_, triggered) == triggered || !record) return;
  attrs_.NoGCForEach([&](AttrType type, int32_t value, int32_t) {
    record->UpdateAttr(type, value, triggered ? AttrUpdateType::INC : AttrUpdateType::REDUCE);
  });
}
