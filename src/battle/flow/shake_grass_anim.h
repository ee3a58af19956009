#pragma once

#include "foundation/engine_types.h"

/// The grass of a hiding place.
class ShakeGrassAnim final : public Component {
 public:
  /// Shakes, and calls back once after its own time plus `delay`, in battle time.
  void PalyAnim(Action callback, float delay);
};
