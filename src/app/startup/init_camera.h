#pragma once

#include "foundation/engine_types.h"

/// Widens its node's camera until the left edge of a marker is on the screen.
class InitCamera : public Component {
 public:
  /// Runs at the start; call it again after the marker has moved. Stops at the widest field of view.
  void changePos();

  void DeclareFields(Fields& fields) override;
  void OnStarted() override { changePos(); }

  Handle<Node> trans;  ///< The marker.
};
