#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/rules/buffs/duration_buff_logic.h"
#include "battle/rules/unit/attributes.h"
#include "config/map/pos_info.h"

/// One stack of a lasting effect, kept by a unit's record. Ending it only marks it: the record removes
/// it, and runs its undo action, at its next tick.
class DurationBuff {
 public:
  /// A LAND row makes a ground buff at the target's present pose; any other is held by the target, whose
  /// shield total or main-skill rate it joins. `caster` may be empty.
  DurationBuff(std::string guid, Handle<FightUnit> caster, FightUnit& target, const BuffBaseStaticVO& row,
               int32_t level);

  void OnUpdate(float deltaTime);

  bool IsActive() const { return logic_.destroyBuff == DesdroyFrom::NONE; }
  bool Desdroyed() const { return !IsActive(); }
  DesdroyFrom DestroyBuffType() const { return logic_.destroyBuff; }
  void SetDestroyBuffType(DesdroyFrom reason) { logic_.destroyBuff = reason; }

  /// The points left in a shield, or a main-skill rate.
  int64_t FreeAttr() const { return logic_.buffAttrs.freeAttr; }
  /// Lets a shield absorb damage, and answers the rest.
  int64_t UpdateFreeAttr(int64_t damage);
  const BuffAttrs& Attrs() const { return logic_.buffAttrs; }
  /// Takes over a stolen buff's state. The holder's totals follow the new free value.
  void UpdateBuffAttrs(const BuffAttrs& snapshot);
  /// Takes the free value out of the holder's totals, when the buff leaves.
  void DesdroyLogic();
  /// Tells the caster of a dependent buff that it has left.
  void DisApearTrigger() const;

  /// Shows the row's effect, if it has one and it is not showing yet.
  void PlayBuffEffet();
  /// Removes the shown effect; false when none was showing.
  bool DestoryBuff();

  const std::string guid;
  const BuffBaseStaticVO& buffVo;

 private:
  void AfterCreateLogic();
  void UpdateHolderTotal(AttrUpdateType updateType);

  Handle<FightUnit> from_;
  Handle<FightUnit> to_;
  std::optional<PosInfo> toPos_;
  DurationBuffLogic logic_;
  Handle<Node> buffFx_;
  bool showing_ = false;
};
