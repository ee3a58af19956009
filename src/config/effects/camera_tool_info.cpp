/*
 * Converts one camera step between its text, fields joined by ";" at fixed positions, and the
 * struct. Reading and writing share one layout: three general fields, then look-at, rotation,
 * distance and tilt, each group led by its Fix flag, with `Relative` last. A change to a position
 * in one direction needs the same change in the other. DeclareFields goes by member name instead
 * and does not depend on that layout.
 */
#include "config/effects/camera_tool_info.h"

#include <fmt/core.h>

#include "config/text_fields.h"
#include "platform/scene/fields.h"

namespace {

/// The four fields of the rotation, the distance or the tilt.
std::string WriteGroup(bool fixed, bool smooth, float value, float dampening) {
  // The three separators keep an unfixed group four fields wide, so the groups after it stay at
  // the positions that the reader expects.
  if (!fixed) return WriteBool(false) + ";;;";
  return fmt::format("{};{};{};{}", WriteBool(true), WriteBool(smooth), WriteFloat(value),
                     WriteFloat(dampening));
}

}  // namespace

CameraToolInfo CameraToolInfo::InstanceCameraInfo(std::string_view text) {
  const TextFields fields(text, ';');
  CameraToolInfo step;
  step.IsAloneSmooth = fields.Bool(0, "IsAloneSmooth");
  step.Smoothing = fields.Bool(1, "Smoothing");
  step.delayTime = fields.Float(2, "delayTime");

  step.FixLookAt = fields.Bool(3, "FixLookAt");
  // The other fields of a group are read only when its flag is set. The writer leaves them empty
  // otherwise, and an empty text never gets as far as the number readers.
  if (step.FixLookAt) {
    step.LookAtSmooth = fields.Bool(4, "LookAtSmooth");
    step.LookAt = fields.Vector(5, "LookAt");
    step.PosEnmu = static_cast<EffectPos>(fields.Int(6, "PosEnmu"));
    step.MoveDampening = fields.Float(7, "MoveDampening");
  }
  step.FixRotation = fields.Bool(8, "FixRotation");
  if (step.FixRotation) {
    step.RotationSmooth = fields.Bool(9, "RotationSmooth");
    step.Rotation = fields.Float(10, "Rotation");
    step.RotationDampening = fields.Float(11, "RotationDampening");
    // `Relative` belongs to the rotation but stands at position 20, behind the tilt. A text of 20
    // fields ends at position 19, so the count is checked first and the flag stays false.
    step.Relative = fields.Count() > 20 && fields.Bool(20, "Relative");
  }
  step.FixDistance = fields.Bool(12, "FixDistance");
  if (step.FixDistance) {
    step.DistanceSmooth = fields.Bool(13, "DistanceSmooth");
    step.Distance = fields.Float(14, "Distance");
    step.ZoomDampening = fields.Float(15, "ZoomDampening");
  }
  step.FixTilt = fields.Bool(16, "FixTilt");
  if (step.FixTilt) {
    step.TiltSmooth = fields.Bool(17, "TiltSmooth");
    step.Tilt = fields.Float(18, "Tilt");
    step.TiltDampening = fields.Float(19, "TiltDampening");
  }
  return step;
}

std::string CameraToolInfo::GetSaveCameraInfo() const {
  // The look-at group has four fields after its flag. The placeholder ";,,;;" splits at ";" into
  // "", ",,", "" and "", which fills positions 4 to 7 with an empty vector in the second place.
  const std::string lookAt = FixLookAt
                                 ? fmt::format("{};{};{};{}", WriteBool(LookAtSmooth), WriteVector(LookAt),
                                               static_cast<int32_t>(PosEnmu), WriteFloat(MoveDampening))
                                 : ";,,;;";
  return fmt::format(
      "{};{};{};{};{};{};{};{};{}", WriteBool(IsAloneSmooth), WriteBool(Smoothing), WriteFloat(delayTime),
      WriteBool(FixLookAt), lookAt, WriteGroup(FixRotation, RotationSmooth, Rotation, RotationDampening),
      WriteGroup(FixDistance, DistanceSmooth, Distance, ZoomDampening),
      WriteGroup(FixTilt, TiltSmooth, Tilt, TiltDampening), FixRotation ? WriteBool(Relative) : "");
}

// `staticInfos` is not declared, so whatever walks the fields does not see the editor's poses.
void CameraToolInfo::DeclareFields(Fields& fields) {
  fields("IsAloneSmooth", IsAloneSmooth)("Smoothing", Smoothing)("delayTime", delayTime);
  fields("FixLookAt", FixLookAt)("LookAtSmooth", LookAtSmooth)("PosEnmu", PosEnmu);
  fields("LookAt", LookAt)("MoveDampening", MoveDampening);
  fields("FixRotation", FixRotation)("RotationSmooth", RotationSmooth)("Relative", Relative);
  fields("Rotation", Rotation)("RotationDampening", RotationDampening);
  fields("FixDistance", FixDistance)("DistanceSmooth", DistanceSmooth);
  fields("Distance", Distance)("ZoomDampening", ZoomDampening);
  fields("FixTilt", FixTilt)("TiltSmooth", TiltSmooth)("Tilt", Tilt)("TiltDampening", TiltDampening);
}
