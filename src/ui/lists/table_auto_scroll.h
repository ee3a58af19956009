#pragma once

#include <optional>

#include "foundation/engine_types.h"

namespace platform {
class Table;
}

/// A ticker: runs a table leftwards from the left edge of the interface, and starts over once one of its
/// children has reached that edge. That child should repeat the first one, which hides the jump.
class TableAutoScroll : public Component {
 public:
  /// The one on the same node when none is given.
  Handle<platform::Table> uiTable;
  /// Interface units per second.
  float speed = 5;
  /// The child whose arrival starts the run over.
  int32_t recoveryIndex = 0;

  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;

 private:
  float startX_ = 0;
  /// None unless the ticker runs.
  std::optional<float> endX_;
};
