#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

/// Moves towards `to` by the share that a spring of that strength covers in that time. Two short steps
/// equal one long one.
Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float seconds);
/// Shrinks a momentum, a distance per 1/60 s, in the same way. Answers the distance it covers meanwhile.
Vec3 SpringDampen(Vec3& momentum, float strength, float seconds);

/// Pulls its node to a local position while it is enabled, and disables itself there.
class NodeSpring : public Component {
 public:
  Vec3 target;
  float strength = 10;
  bool ignoreTimeScale = true;

  /// Starts the node's spring, added when missing.
  static NodeSpring& Begin(Node& node, Vec3 target, float strength);
  static void Stop(Node& node);

  void DeclareFields(Fields& fields) override;
  void OnFrameStep() override;
};

/// The same for a panel, whose clip rectangle stays in place; in real time.
class PanelSpring : public Component {
 public:
  Vec3 target;
  float strength = 10;
  Action onFinished;
  /// After every step that moves a scroll view, once its bars are updated.
  Action onDraged;

  /// Starts the node's spring, added when missing, without the callbacks of an earlier movement.
  static PanelSpring& Begin(Node& panelNode, Vec3 target, float strength);
  static void Stop(Node& panelNode);

  void DeclareFields(Fields& fields) override;
  void OnFrameStep() override;
};

}  // namespace platform
