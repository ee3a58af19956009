#pragma once

#include <map>
#include <string>
#include <string_view>

#include "config/battle_enums.h"
#include "config/map/pos_info.h"

/// One timed camera step of a skill effect. It changes only the groups of values whose Fix flag is
/// set; the values of the other groups stay at their defaults. The battle's presentation applies it.
struct CameraToolInfo {
  bool IsAloneSmooth = false;
  bool Smoothing = false;
  float delayTime = 0;  ///< Seconds after the effect starts.

  bool FixLookAt = false;
  bool LookAtSmooth = false;
  EffectPos PosEnmu = EffectPos::SELF_ATTACKER;
  Vec3 LookAt;
  float MoveDampening = 0;

  bool FixRotation = false;
  bool RotationSmooth = false;
  bool Relative = false;  ///< `Rotation` is added to the camera's.
  float Rotation = 0;
  float RotationDampening = 0;

  bool FixDistance = false;
  bool DistanceSmooth = false;
  float Distance = 0;
  float ZoomDampening = 0;

  bool FixTilt = false;
  bool TiltSmooth = false;
  float Tilt = 0;
  float TiltDampening = 0;

  /// The poses that `PosEnmu` chooses from. Only an editing tool gives them.
  std::map<EffectPos, PosInfo> staticInfos;

  /// Reads 20 or 21 fields joined by ";". Throws ConfigError.
  static CameraToolInfo InstanceCameraInfo(std::string_view text);
  /// All 21 fields; those of a group that is not fixed are empty.
  std::string GetSaveCameraInfo() const;

  void setEditorTargetPosInfo(std::map<EffectPos, PosInfo> poses) { staticInfos = std::move(poses); }
  void DeclareFields(Fields& fields);
};
