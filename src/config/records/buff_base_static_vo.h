#pragma once

#include <cstdint>
#include <string>

#include "config/battle_enums.h"

class TableRow;

/// A row of the buff table: one impact that skills apply.
struct BuffBaseStaticVO {
  int32_t buffId = 0;
  std::string buffIcon;
  std::string buffName;
  std::string desc;
  int32_t cost = 0;  ///< Milliseconds, for a buff that ends by time.
  BuffPosType buffPos{};
  int32_t maxCount = 0;  ///< The stack cap.
  std::string buffFx;    ///< The effect shown while the buff lasts.
  int32_t chance = 0;    ///< Per mille; 0 means always.
  BehaviorType behaviorType{};
  DesdroyType destroyType{};
  int32_t interval = 0;  ///< Milliseconds between ticks.
  BuffSubType buffSubType{};
  bool canClear = false;
  bool canSteal = false;
  std::string attribute;  ///< The impact's numbers; their meaning depends on `buffSubType`.
  ElementType element{};
  ImmuneType immuneType{};
  bool isDepend = false;  ///< The buff depends on its caster.
  BuffGorwType growType{};

  static BuffBaseStaticVO ParseFromXml(const TableRow& row);

  bool IsPhysical() const { return element == ElementType::Physical; }
  bool IsMagic() const { return element == ElementType::Magic; }
  /// A fresh roll of `chance`. A chance of 0 takes no draw.
  bool ClacHitChance() const;
};
