#pragma once

#include "foundation/engine_types.h"
#include "platform/animation/curve.h"

/// Moves, scales and fades its node by curves over real seconds, once. The node has scale 0 until the scale
/// curve says otherwise. A curve without keys is left out.
class BrenvoTweenAnim : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCreated() override { GetNode().SetLocalScale({}); }
  void OnStarted() override;
  void OnFrameStep() override;

  /// The local y, the alpha of the node's widget, and the scale on every axis.
  platform::Curve offsetCurve, alphaCurve, scaleCurve;
  float delay = 0, duration = 0;
  /// When it has ended and switched itself off.
  Action AnimEnd;

 private:
  double movementStart_ = 0;
};
