#pragma once

#include <vector>

#include "foundation/engine_types.h"

namespace platform {
class Widget;
}

/// Draws one side of a radar chart: a line between points on two spokes that start at its node. The node,
/// the spokes' ends and the line share one parent.
class DrawScoreLine : public Component {
 public:
  /// Throws when a spoke or the line is missing.
  void StartDrawLine();

  void DeclareFields(Fields& fields) override;

  /// How far along each spoke, 0..1.
  float jindu_start = 0, jindu_end = 0;
  Handle<Node> start_trans, end_trans;
  /// With its pivot on the left.
  Handle<platform::Widget> line_sp;
};

/// Slides the clip rectangle of its node's panel sideways, so that a bar is uncovered rather than stretched.
class BrenvoSlider : public Component {
 public:
  float Value() const { return value_; }
  /// Clamped to 0..1. Throws without a panel.
  void SetValue(float value);

  void DeclareFields(Fields& fields) override;

  /// The clip offsets at 0 and at 1.
  float StartValue = 0, EndValue = 0;
  /// These follow their anchors at once.
  std::vector<Handle<platform::Widget>> upwidets;

 private:
  float value_ = 0;
};
