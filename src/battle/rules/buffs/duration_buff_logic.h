#pragma once

#include <cstdint>
#include <optional>

#include "battle/rules/buffs/buff_attrs.h"
#include "battle/rules/impacts/chain_guard.h"
#include "battle/rules/unit/attributes.h"
#include "battle/rules/unit/unit_list.h"
#include "platform/core/enum_names.h"

struct BuffBaseStaticVO;

/// Why a buff ended: its time, points or caster are gone (NATURE), the stack cap pushed it out (COVER),
/// or it was dispelled, stolen or consumed by a trigger (COST).
NAMED_ENUM(DesdroyFrom, NONE, NATURE, COVER, DISPEL, STEAL, COST);

/// The timer of a buff and the work of its ticks.
class DurationBuffLogic {
 public:
  /// A ground buff has a `point` and no holder `to`; a unit buff the reverse. `from` may be empty.
  DurationBuffLogic(Handle<FightUnit> from, Handle<FightUnit> to, std::optional<Vec3> point,
                    const BuffBaseStaticVO& buffVo, int32_t buffLevel);

  void OnUpdate(float deltaTime);
  /// Answers the damage that this buff does not absorb.
  int64_t CostBuffShield(int64_t damage);

  BuffAttrs buffAttrs;
  DesdroyFrom destroyBuff = DesdroyFrom::NONE;

 private:
  int64_t ClacFreeAttr() const;
  void UpdateFreeAttr(AttrUpdateType updateType, int64_t value);
  /// At most one tick a frame; the rest of that frame's time is dropped.
  void TickBuff(float deltaTime);
  /// Ends a dependent buff whose caster has died.
  void CheckMaster();
  void CountDown(float deltaTime);
  void TickLogic();
  UnitList CheckRangeTargets();
  void ParseRangeOT(const UnitList& targets);

  Handle<FightUnit> to_;
  /// The ground point, or the last centre of an area that moves with its holder.
  std::optional<Vec3> center_;
  const BuffBaseStaticVO& buffVo_;
  /// Areas only.
  std::optional<AreaBrood> brood_;
};
