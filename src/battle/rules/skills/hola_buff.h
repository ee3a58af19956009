#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/rules/unit/attributes.h"
#include "foundation/engine_types.h"
#include "foundation/super_dictionary.h"

class FightUnit;
class FightUnitInfo;
struct BuffBaseStaticVO;

/// The bonus that one row of a halo gives to one unit.
class HolaBuff {
 public:
  /// Not applied yet. None for a row that is no attribute change or whose text is malformed.
  static std::optional<HolaBuff> CreateBuff(FightUnit& to, const BuffBaseStaticVO& buffVo, int32_t buffLevel);

  /// Apply and take back; each does nothing when repeated.
  void UpdateUnit() { SetTriggered(true); }
  void RebackUnit() { SetTriggered(false); }
  bool CheckUnit(const FightUnit& unit) const;

 private:
  void SetTriggered(bool triggered);

  Handle<FightUnit> to_;
  /// The unit may have a newer record by the time the bonus is taken back; that one never had it.
  std::weak_ptr<FightUnitInfo> record_;
  SuperDictionary<AttrType, int32_t> attrs_;
  bool isTriggered_ = false;
};
