/*
 * Reads and writes the comma-joined texts of timed effect entries and move timings, keeping the
 * source text beside the parsed values.
 */
#include "config/effects/muti_info.h"

#include <fmt/core.h>

#include "config/text_fields.h"

void MutiInfo::ParseDataInfo(std::string_view str) {
  // Parsing works on the stored copy. Calling this with an empty text therefore restores the
  // values of `content` and drops what FixDelayTime has added.
  if (!str.empty()) content = str;
  const TextFields fields(content, ',');
  prefab_name = fields.Text(0, "name");
  delay_time = fields.Float(1, "delay");
  speed = fields.Float(2, "speed");
  index = fields.Int(3, "index");
  type = fields.Int(4, "type");
}

std::string MutiInfo::GetSave_Str() const {
  return fmt::format("{},{},{},{},{}", prefab_name, WriteFloat(delay_time), WriteFloat(speed), index, type);
}

void MoveInfo::ParseDataInfo(std::string_view str) {
  if (!str.empty()) content = str;
  const TextFields fields(content, ',');
  delay_time = fields.Float(0, "delay");
  duration = fields.Float(1, "duration");
}

std::string MoveInfo::GetSave_Str() const { return WriteFloat(delay_time) + "," + WriteFloat(duration); }
