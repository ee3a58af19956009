#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// One timed entry of a skill effect. Its text is "name,delay,speed,index,type".
struct MutiInfo {
  float delay_time = 0;     ///< Seconds from the start of the cast; for the casting entry, its length.
  std::string prefab_name;  ///< An effect path, a sound or a part of the model, by list.
  float speed = 10;         ///< Of a flight.
  int32_t index = 0;        ///< The attach point.
  int32_t type = 0;         ///< An animation state, a sound's play mode, or 1 to show a part, by list.
  std::string content;      ///< The text it was read from.

  MutiInfo() = default;
  explicit MutiInfo(std::string_view str) { ParseDataInfo(str); }

  /// An empty text reads `content` again. Throws ConfigError.
  void ParseDataInfo(std::string_view str);
  std::string GetSave_Str() const;
  void FixDelayTime(float curTime) { delay_time += curTime; }
};

/// One move timing, in seconds. Its text is "delay,duration".
struct MoveInfo {
  float delay_time = 0;
  float duration = 0;
  std::string content;  ///< The text it was read from.

  MoveInfo() = default;
  explicit MoveInfo(std::string_view str) { ParseDataInfo(str); }

  /// An empty text reads `content` again. Throws ConfigError.
  void ParseDataInfo(std::string_view str);
  std::string GetSave_Str() const;
  void FixDelayTime(float curTime) { delay_time += curTime; }
};
