/*
 * Runs named countdowns from one repeating task. TimerManager keeps the timers in a dictionary and
 * lets each tick either update, skip or erase them, while TimerInfo does the counting and calls
 * back. Removing, stopping and resuming only set flags, which the next tick reads.
 */
#include "battle/flow/battle_timers.h"

#include "foundation/common.h"

namespace Battle {

std::shared_ptr<TimerInfo> TimerInfo::CreateTimer(std::string name, int32_t duration,
                                                  std::function<void(int32_t)> repeatCall, Action overCall) {
  return std::make_shared<TimerInfo>(TimerInfo{.name = std::move(name),
                                               .duration = duration,
                                               .RepeatCall = std::move(repeatCall),
                                               .OverCall = std::move(overCall)});
}

// A duration of 2 reports 1, then 0, and calls OverCall on the third tick.
void TimerInfo::Update() {
  if (duration <= 0) {
    if (OverCall) OverCall();
    return;
  }
  --duration;
  if (RepeatCall) RepeatCall(duration);
}

void TimerManager::AddTimerEvent(const std::string& name, int32_t duration,
                                 std::function<void(int32_t)> repeatCall, Action overCall) {
  // The tick can go on after the last timer has been erased, so an empty dictionary alone is no
  // reason to start it.
  if (objects_.Count() == 0 && !IsTaskRunning(tick_)) StartTimer(Common::TimerInterval);
  if (objects_.ContainsKey(name)) return;
  objects_.Add(name, TimerInfo::CreateTimer(name, duration, std::move(repeatCall), std::move(overCall)));
}

void TimerManager::RemoveTimerEvent(const std::string& name) {
  // The entry stays, and its name stays taken, until the next tick erases it.
  if (const auto timer = objects_.ValueOrDefault(name)) timer->deleted = true;
  if (objects_.Count() == 0) StopTimer();
}

void TimerManager::StopTimerEvent(const std::string& name) {
  if (const auto timer = objects_.ValueOrDefault(name)) timer->stop = true;
}

void TimerManager::ResumeTimerEvent(const std::string& name) {
  if (const auto timer = objects_.ValueOrDefault(name)) timer->stop = false;
}

void TimerManager::StartTimer(float interval) {
  // Ends the previous task first, so that two never tick the same timers.
  StopTimer();
  Interval = interval;
  tick_ = CallRepeatedly(0, Interval, [this] { BattleInvoke(); });
}

void TimerManager::BattleInvoke() {
  objects_.NoGCForEach([this](const std::string& name, const std::shared_ptr<TimerInfo>& timer, int32_t) {
    if (timer->deleted) {
      objects_.Remove(name);
    } else if (!timer->stop) {
      timer->Update();
    }
  });
}

}  // namespace Battle
