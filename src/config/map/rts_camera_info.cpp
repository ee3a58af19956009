/*
 * Turns a camera preset into one line of text and back. Both directions must list the same
 * fourteen fields in the same order, since the reader picks each by its index. A round trip can
 * change the follow pose, because SaveStr rounds its vectors to one decimal.
 */
#include "config/map/rts_camera_info.h"

#include "config/text_fields.h"

void RtsCameraInfo::UpdateRtsCameraInfo(std::string_view sav_str) {
  // The pose in field 3 uses ";" and "," inside, so a split at "|" leaves it whole. The new value
  // is complete before it is assigned, so a field that throws leaves the old preset in place.
  const TextFields fields(sav_str, '|');
  *this = {.IsAloneSmooth = fields.Bool(0, "IsAloneSmooth"),
           .Smoothing = fields.Bool(1, "Smoothing"),
           .LookAtSmooth = fields.Bool(2, "LookAtSmooth"),
           .follow = fields.Read(3, "follow", [](std::string_view text) { return PosInfo(text); }),
           .MoveDampening = fields.Float(4, "MoveDampening"),
           .RotationSmooth = fields.Bool(5, "RotationSmooth"),
           .Rotation = fields.Float(6, "Rotation"),
           .RotationDampening = fields.Float(7, "RotationDampening"),
           .DistanceSmooth = fields.Bool(8, "DistanceSmooth"),
           .Distance = fields.Float(9, "Distance"),
           .ZoomDampening = fields.Float(10, "ZoomDampening"),
           .TiltSmooth = fields.Bool(11, "TiltSmooth"),
           .Tilt = fields.Float(12, "Tilt"),
           .TiltDampening = fields.Float(13, "TiltDampening")};
}

std::string RtsCameraInfo::GetSavRtsCameraInfoStr() const {
  std::string text;
  for (const std::string& field :
       {WriteBool(IsAloneSmooth), WriteBool(Smoothing), WriteBool(LookAtSmooth), follow.SaveStr(),
        WriteFloat(MoveDampening), WriteBool(RotationSmooth), WriteFloat(Rotation),
        WriteFloat(RotationDampening), WriteBool(DistanceSmooth), WriteFloat(Distance),
        WriteFloat(ZoomDampening), WriteBool(TiltSmooth), WriteFloat(Tilt), WriteFloat(TiltDampening)}) {
    text += field + "|";
  }
  return text;
}
