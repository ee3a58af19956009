/*
 * Hands nodes to RtsCamera::Follow in two ways: from a named target that is compared every frame,
 * and from a press on a node. The camera does the moving; these components only decide whom it
 * follows and whether it snaps.
 */
#include "battle/presentation/camera/follow_helper.h"

#include "battle/presentation/camera/rts_camera.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

void FollowHelper::DeclareFields(Fields& fields) { fields("FollowTarget", FollowTarget)("Snap", Snap); }

void FollowHelper::OnCreated() {
  camera_ = GetNode().Get<RtsCamera>();
  SetTarget();
}

void FollowHelper::OnFrameStep() {
  if (FollowTarget != previous_) SetTarget();
}

Handle<Node> FollowHelper::TargetOn(const Node& cameraNode) {
  const auto helper = cameraNode.Get<FollowHelper>();
  return helper ? helper->FollowTarget : nullptr;
}

void FollowHelper::SetTarget() {
  // Returning before previous_ is written makes the frame step try again until both exist. An
  // emptied FollowTarget also ends here, so the camera goes on following the earlier node.
  if (!FollowTarget || !camera_) return;
  previous_ = FollowTarget;
  camera_->Follow(FollowTarget, Snap);
}

void FollowHelper::Reset() {
  FollowTarget = {};
  Snap = true;
}

void FollowOnClick::DeclareFields(Fields& fields) { fields("Snap", Snap); }

void FollowOnClick::OnPress(bool pressed) {
  if (!pressed) return;
  // The search runs on the first press that needs it, and later presses reuse the camera it found.
  if (!camera_) {
    const auto cameras = platform::Scenes::FindComponents<RtsCamera>();
    if (cameras.empty()) {
      return platform::Log::Warning("FollowOnClick.OnClick - no RtsCamera instance found in this Scene!");
    }
    camera_ = cameras.front();
  }
  camera_->Follow(GetNode(), Snap);
}
