#pragma once

#include "foundation/engine_types.h"

/// Hides its node for a while after it starts.
class Delay : public Component {
 public:
  float delayTime = 1;  ///< Seconds.

  /// Shows the node again.
  void DelayFunc();

  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
};
