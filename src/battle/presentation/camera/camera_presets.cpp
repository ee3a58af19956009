/*
 * Carries camera settings between presets, the live RtsCamera and the values kept on a node. Whole
 * presets go through CopyCameraValues, while the follow point is handled apart because it belongs
 * to the followed node. CameraTool instead plays a timed list of steps through setRtsInfo, and
 * each step changes only the groups of values that it fixes.
 */
#include "battle/presentation/camera/camera_presets.h"

#include "battle/presentation/camera/brenvo_shake.h"
#include "battle/presentation/camera/follow_helper.h"
#include "battle/presentation/camera/rts_camera.h"
#include "foundation/debugger.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace {

/// The camera and the two kinds of preset have these values under the same names.
template <class From, class To>
void CopyCameraValues(const From& from, To& to) {
  // A value added to the camera and the presets has to be added here as well, or it silently keeps
  // its old setting. The follow point is left to the callers.
  to.IsAloneSmooth = from.IsAloneSmooth;
  to.Smoothing = from.Smoothing;
  to.LookAtSmooth = from.LookAtSmooth;
  to.MoveDampening = from.MoveDampening;
  to.RotationSmooth = from.RotationSmooth;
  to.Rotation = from.Rotation;
  to.RotationDampening = from.RotationDampening;
  to.DistanceSmooth = from.DistanceSmooth;
  to.Distance = from.Distance;
  to.ZoomDampening = from.ZoomDampening;
  to.TiltSmooth = from.TiltSmooth;
  to.Tilt = from.Tilt;
  to.TiltDampening = from.TiltDampening;
}

void ApplyLookAt(const CameraToolInfo& step, RtsCamera& camera, bool mayEase) {
  const auto pose = step.staticInfos.find(step.PosEnmu);
  const Handle<Node> followed = FollowHelper::TargetOn(camera.GetNode());
  // Without a pose for the step's key or without a followed node, the whole look-at part is
  // skipped, its dampening and easing included.
  if (pose == step.staticInfos.end() || !followed) return;
  pose->second.SetPosInfo(*followed, true);
  camera.ForceFollowFront();
  camera.MoveDampening = step.MoveDampening;
  camera.LookAtSmooth = mayEase && step.LookAtSmooth;
  // The shake computes each position from its rest position, so without the new one its next step
  // would pull the node back to the old place.
  if (const auto shake = followed->Get<BrenvoShakeAnim>()) {
    const Vec3 rest = followed->LocalPosition();
    shake->SetOldPos(rest.x, rest.y, rest.z);
  }
}

}  // namespace

void VictoryRtsCameraInfo::DeclareFields(Fields& fields) {
  fields("Distance", Distance)("Rotation", Rotation)("Tilt", Tilt)("Smoothing", Smoothing);
  fields("MoveDampening", MoveDampening)("ZoomDampening", ZoomDampening);
  fields("RotationDampening", RotationDampening)("TiltDampening", TiltDampening)("follow", follow);
  fields("IsAloneSmooth", IsAloneSmooth)("LookAtSmooth", LookAtSmooth)("RotationSmooth", RotationSmooth);
  fields("DistanceSmooth", DistanceSmooth)("TiltSmooth", TiltSmooth);
}

void setRtsCameraValue(const RtsCameraInfo& preset, RtsCamera& camera, Handle<Node> target,
                       bool IsSetPosition) {
  if (!target) return Debugger::LogError("FollowTarget is NULL!");
  // True puts the target on the preset's point at once; false leaves it where it is and passes on
  // only the speed, for a target that travels there itself.
  IsSetPosition ? preset.follow.SetPosInfo(*target, true) : preset.follow.SetSpeed(*target);
  CopyCameraValues(preset, camera);
}

void setRtsCameraValue(const RtsCameraInfo& preset, RtsCamera& camera, bool IsSetPosition) {
  setRtsCameraValue(preset, camera, camera.FollowTarget(), IsSetPosition);
}

void SetVictoryRtsCameraInfo(const RtsCameraInfo& preset, Node& node) {
  const auto kept = node.Get<VictoryRtsCameraInfo>();
  // The node itself is not moved either when it has no component to keep the values.
  if (!kept) return;
  CopyCameraValues(preset, *kept);
  preset.follow.SetPosInfo(node, true);
}

void UpdateRtsCameraInfo(RtsCameraInfo& preset, const RtsCamera& camera) {
  // The follow point is read from the target, so without one the preset stays entirely unchanged.
  if (!camera.IsFollowing()) return;
  CopyCameraValues(camera, preset);
  preset.follow = PosInfo(*camera.FollowTarget());
}

void UpdateRtsCameraInfo(RtsCameraInfo& preset, const VictoryRtsCameraInfo& source) {
  CopyCameraValues(source, preset);
  preset.follow = PosInfo(source.GetNode());
}

void setRtsInfo(const CameraToolInfo& step, RtsCamera& camera, bool exceptSmooth) {
  // With exceptSmooth every easing flag that the step touches is switched off, whatever the step
  // asks for; the dampening values are still taken over.
  const bool mayEase = !exceptSmooth;
  camera.IsAloneSmooth = mayEase && step.IsAloneSmooth;
  camera.Smoothing = mayEase && step.Smoothing;
  if (step.FixLookAt) ApplyLookAt(step, camera, mayEase);
  if (step.FixDistance) {
    camera.Distance = step.Distance;
    camera.ZoomDampening = step.ZoomDampening;
    camera.DistanceSmooth = mayEase && step.DistanceSmooth;
  }
  if (step.FixRotation) {
    // A relative step of 30 turns a camera at 90 to 120, so applying it twice turns it twice.
    // Distance and tilt are always absolute.
    camera.Rotation = step.Relative ? step.Rotation + camera.Rotation : step.Rotation;
    camera.RotationDampening = step.RotationDampening;
    camera.RotationSmooth = mayEase && step.RotationSmooth;
  }
  if (step.FixTilt) {
    camera.Tilt = step.Tilt;
    camera.TiltDampening = step.TiltDampening;
    camera.TiltSmooth = mayEase && step.TiltSmooth;
  }
}

void CameraTool::DeclareFields(Fields& fields) {
  fields("sceneRoam", sceneRoam)("rts", rts)("CameraInfoList", CameraInfoList);
}

void CameraTool::OnStarted() {
  CameraInfoIndex = 0;
  // All delays count from this one moment, not from the step before.
  StartTime = platform::Clock::Time();
}

void CameraTool::OnFrameStep() {
  if (!rts || CameraInfoIndex >= CameraInfoList.size()) return;
  const auto& step = CameraInfoList[CameraInfoIndex];
  // Delays of 1 and 3 apply the second step 3 seconds after the start. The list is played in
  // order, so with 5 and 2 the second step waits behind the first.
  if (step && platform::Clock::Time() - StartTime <= step->delayTime) return;
  if (step) setRtsInfo(*step, *rts, false);
  // At most one entry is passed in a frame; an empty one uses up its frame without changing the
  // camera.
  ++CameraInfoIndex;
}
