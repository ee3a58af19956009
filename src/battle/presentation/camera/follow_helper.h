#pragma once

#include "foundation/engine_types.h"
#include "platform/widgets/events/pointer.h"

class RtsCamera;

/// On the camera's node: names the node that the camera follows.
class FollowHelper final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnFrameStep() override;

  /// The node that a FollowHelper on `cameraNode` names, if any.
  static Handle<Node> TargetOn(const Node& cameraNode);

  /// Has the camera follow `FollowTarget` now, and not only from the next frame on.
  void SetTarget();
  void Reset();

  Handle<Node> FollowTarget;
  bool Snap = true;

 private:
  Handle<RtsCamera> camera_;
  Handle<Node> previous_;
};

/// A press on the node's collider makes the scene's camera follow the node.
class FollowOnClick final : public Component, public platform::PointerHandler {
 public:
  void DeclareFields(Fields& fields) override;
  void OnPress(bool pressed) override;

  bool Snap = true;

 private:
  Handle<RtsCamera> camera_;
};
