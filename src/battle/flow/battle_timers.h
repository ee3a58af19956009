#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/engine_types.h"
#include "foundation/super_dictionary.h"

namespace Battle {

namespace TimerConst {
inline constexpr char HERO_CONTROL_TIME[] = "hero_control_time";
inline constexpr char AUTO_CONTROL_TIME[] = "auto_control_time";
}  // namespace TimerConst

/// One countdown.
struct TimerInfo {
  static std::shared_ptr<TimerInfo> CreateTimer(std::string name, int32_t duration,
                                                std::function<void(int32_t)> repeatCall, Action overCall);

  /// Counts down and reports the ticks left. With none left it reports the end, at every tick.
  void Update();

  std::string name;      ///< Its key in the manager.
  int32_t duration = 0;  ///< Ticks left.
  bool stop = false;
  bool deleted = false;  ///< It leaves at the next tick.
  std::function<void(int32_t)> RepeatCall;
  Action OverCall;
};

/// Named countdowns. They tick in frame time, whatever the battle's pause and speed, newest first.
class TimerManager final : public Component {
 public:
  /// The first timer starts the tick, once a second. A name that is taken keeps its timer.
  void AddTimerEvent(const std::string& name, int32_t duration, std::function<void(int32_t)> repeatCall,
                     Action overCall);
  /// These three ignore an unknown name.
  void RemoveTimerEvent(const std::string& name);
  void StopTimerEvent(const std::string& name);
  void ResumeTimerEvent(const std::string& name);

  /// Ticks in this frame, and then every `interval` seconds.
  void StartTimer(float interval);
  void StopTimer() { StopTask(tick_); }

  float Interval = 0;  ///< Seconds between two ticks, as last started.

 private:
  void BattleInvoke();

  SuperDictionary<std::string, std::shared_ptr<TimerInfo>> objects_;
  platform::TaskId tick_ = 0;
};

}  // namespace Battle
