#pragma once

#include <string>
#include <string_view>

#include "config/map/pos_info.h"

/// A camera preset: a whole pose of the battle camera. The battle's presentation applies it.
struct RtsCameraInfo {
  bool IsAloneSmooth = false;
  bool Smoothing = false;
  bool LookAtSmooth = false;
  PosInfo follow;  ///< Of the node that the camera follows.
  float MoveDampening = 0;
  bool RotationSmooth = false;
  float Rotation = 0;  ///< Degrees.
  float RotationDampening = 0;
  bool DistanceSmooth = false;
  float Distance = 0;
  float ZoomDampening = 0;
  bool TiltSmooth = false;
  float Tilt = 0;  ///< Degrees.
  float TiltDampening = 0;

  bool operator==(const RtsCameraInfo&) const = default;

  /// Reads the fields above, in order, joined by "|"; further ones are ignored. Throws ConfigError and
  /// then changes nothing.
  void UpdateRtsCameraInfo(std::string_view sav_str);
  /// Each field followed by "|".
  std::string GetSavRtsCameraInfoStr() const;
};
