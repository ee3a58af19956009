#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "config/effects/camera_tool_info.h"
#include "config/map/rts_camera_info.h"
#include "foundation/engine_types.h"

class RtsCamera;

/// A camera preset that is kept on a node. The node's pose stands for that of the followed node.
class VictoryRtsCameraInfo final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  float Distance = 0, Rotation = 0, Tilt = 0;
  bool Smoothing = false;
  float MoveDampening = 0, ZoomDampening = 0, RotationDampening = 0, TiltDampening = 0;
  Handle<Node> follow;  ///< Kept for the editing tool.
  bool IsAloneSmooth = false;
  bool LookAtSmooth = false, RotationSmooth = false, DistanceSmooth = false, TiltSmooth = false;
};

/// Gives the camera the preset's targets and easing, and `target` the preset's agent speed; with
/// `IsSetPosition` its pose too. Without a target it logs an error and changes nothing.
void setRtsCameraValue(const RtsCameraInfo& preset, RtsCamera& camera, Handle<Node> target,
                       bool IsSetPosition);
/// The same with the node that the camera follows.
void setRtsCameraValue(const RtsCameraInfo& preset, RtsCamera& camera, bool IsSetPosition);
/// Puts the preset into the node's VictoryRtsCameraInfo and poses the node; nothing when it has none.
void SetVictoryRtsCameraInfo(const RtsCameraInfo& preset, Node& node);

/// Fills the preset from the camera; nothing while that follows no node.
void UpdateRtsCameraInfo(RtsCameraInfo& preset, const RtsCamera& camera);
void UpdateRtsCameraInfo(RtsCameraInfo& preset, const VictoryRtsCameraInfo& source);

/// Applies the groups that the step fixes; with `exceptSmooth` nothing of it eases. The look-at group is
/// ignored unless the step has a pose for it, which in a battle it never has.
void setRtsInfo(const CameraToolInfo& step, RtsCamera& camera, bool exceptSmooth);

/// Plays camera steps from its start, at most one in a frame; for previewing them in a scene.
class CameraTool final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;

  bool sceneRoam = false;  ///< The editing tool's mark for a tour of the scene; playback is the same.
  Handle<RtsCamera> rts;
  /// An empty slot is passed over.
  std::vector<std::optional<CameraToolInfo>> CameraInfoList{std::nullopt};

 private:
  double StartTime = 0;
  size_t CameraInfoIndex = 0;
};
