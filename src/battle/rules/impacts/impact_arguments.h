#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/unit/attributes.h"
#include "foundation/engine_types.h"

struct BuffBaseStaticVO;

/// One entry of an attribute change.
struct AttrChange {
  int32_t AtLevel(int32_t level) const;

  AttrType type;
  int32_t value;
  int32_t growth;
};

/// The attribute text of a buff row, read as the row's kind needs it. Each kind fills only its own members.
struct ImpactArguments {
  /// Reads each row once. Null for a malformed text, which is logged with the row's id at that reading.
  static std::shared_ptr<const ImpactArguments> Of(const BuffBaseStaticVO& row);

  /// Field `index`, grown to the level by the field after it.
  int32_t AtLevel(size_t index, int32_t level) const;

  /// The plain fields. All that the kind requires are there. RANGE_OT: the impacts of a tick.
  std::vector<int32_t> fields;
  std::vector<AttrChange> attrChanges;          ///< CHANGEATTR.
  std::vector<std::optional<int32_t>> choices;  ///< IMPACT_GROUP; none for a field that is no number.
  std::vector<int32_t> lastTickImpacts;         ///< RANGE_OT: those of the tick that ends it.
  Color color;                                  ///< COLOR.
};
