#pragma once

#include <memory>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/core/enum_names.h"

namespace platform {

class Fields;
class Json;
class Linker;

/// A camera draws lower queues first. From kSortedQueue on, a queue is drawn from far to near.
inline constexpr int kOpaqueQueue = 2000, kSortedQueue = 2500, kTransparentQueue = 3000;

NAMED_ENUM(Blend, Opaque, Alpha, Additive);

/// How a material's values become pixels. Content makes its own by naming a set of these switches.
class Shader : public Asset {
 public:
  /// The built-in "Lit", "Lit/Transparent", "Unlit", "Transparent" and "Additive", and the interface's
  /// "Unlit/Transparent Colored" and "Unlit/Transparent Colored_gray". Null for any other name.
  static std::shared_ptr<Shader> Find(std::string_view name);

  int DefaultQueue() const { return blend == Blend::Opaque ? kOpaqueQueue : kTransparentQueue; }
  void DeclareFields(Fields& fields);

  Blend blend = Blend::Opaque;  ///< Only opaque surfaces hide what is drawn after them.
  bool lit = true;              ///< Takes sunlight or a light map. Unlit surfaces show both faces.
  bool fog = true;
  bool grey = false;
};

/// Authored as a built-in name, a content path or a record.
void ReadField(std::shared_ptr<Shader>& field, const Json& json, Linker& linker);

}  // namespace platform
