#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/script/lua_types.h"
#include "foundation/base.h"

class ITimerBehaviour {
 public:
  virtual ~ITimerBehaviour() = default;
  virtual void TimerUpdate() = 0;
};

struct TimerInfo {
  TimerInfo(std::string className, std::shared_ptr<ITimerBehaviour> target)
      : className(std::move(className)), target(std::move(target)) {}
  /// For a script table, whose method "TimerUpdate" is ticked. Throws when it has none.
  TimerInfo(std::string className, const LuaTable& target);

  /// The table that a script gave as the target; none for a native one.
  std::optional<LuaTable> ScriptTarget() const;
  /// Throws, and keeps the target, for a table without "TimerUpdate".
  void SetScriptTarget(const LuaTable& table);

  std::string className;
  std::shared_ptr<ITimerBehaviour> target;
  int64_t tick = 0;
  bool stop = false;
  /// It leaves the list at the end of the next round.
  bool deleted = false;
};

/// Ticks its entries in order, once every interval. Only the scripts use it.
class TimerManager : public Manager {
 public:
  using Entry = std::shared_ptr<TimerInfo>;

  /// In seconds; a new value counts from the next StartTimer.
  float Interval() const { return interval_; }
  void SetInterval(float interval) { interval_ = interval; }

  /// Runs a round at once, and then one every `value` seconds in place of any earlier repetition.
  void StartTimer(float value);
  void StopTimer() { CancelAllCalls(); }

  /// Nothing for an entry that is present; the other three do nothing for one that is not.
  void AddTimerEvent(const Entry& info);
  void RemoveTimerEvent(const Entry& info);
  void StopTimerEvent(const Entry& info);
  /// Takes back both a stop and a removal.
  void ResumeTimerEvent(const Entry& info);

  void OnStarted() override { StartTimer(Common::TimerInterval); }

 private:
  bool Has(const Entry& info) const;
  void Run();

  float interval_ = 0;
  std::vector<Entry> objects_;
};
