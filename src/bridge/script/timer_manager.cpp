/*
 * Ticks a list of shared entries from a repeating call. Script tables take part through an adapter
 * that calls their "TimerUpdate". Removing and stopping only set flags, which Run reads; it erases
 * deleted entries after its loop, so that positions stay valid during it.
 */
#include "bridge/script/timer_manager.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace {

class ScriptTimerBehaviour : public ITimerBehaviour {
 public:
  // The function is looked up once, so replacing the table's "TimerUpdate" later has no effect
  // until SetScriptTarget builds a new adapter.
  explicit ScriptTimerBehaviour(const LuaTable& target)
      : target_(target), update_(target.Require<LuaFunction>("TimerUpdate")) {}

  void TimerUpdate() override { update_.CallLittleGC(target_); }
  const LuaTable& Target() const { return target_; }

 private:
  LuaTable target_;
  LuaFunction update_;
};

}  // namespace

TimerInfo::TimerInfo(std::string className, const LuaTable& target)
    : TimerInfo(std::move(className), std::make_shared<ScriptTimerBehaviour>(target)) {}

std::optional<LuaTable> TimerInfo::ScriptTarget() const {
  const auto* script = dynamic_cast<const ScriptTimerBehaviour*>(target.get());
  return script ? std::optional(script->Target()) : std::nullopt;
}

void TimerInfo::SetScriptTarget(const LuaTable& table) {
  target = std::make_shared<ScriptTimerBehaviour>(table);
}

void TimerManager::StartTimer(float value) {
  interval_ = value;
  // Must precede CallRepeatedly, or it would cancel the new repetition as well.
  StopTimer();
  CallRepeatedly(interval_, interval_, [this] { Run(); });
  Run();
}

void TimerManager::AddTimerEvent(const Entry& info) {
  if (!Has(info)) objects_.push_back(info);
}

void TimerManager::RemoveTimerEvent(const Entry& info) {
  if (Has(info)) info->deleted = true;
}

void TimerManager::StopTimerEvent(const Entry& info) {
  if (Has(info)) info->stop = true;
}

void TimerManager::ResumeTimerEvent(const Entry& info) {
  // A removal can be taken back only until Run erases the entry.
  if (Has(info)) info->stop = info->deleted = false;
}

bool TimerManager::Has(const Entry& info) const {
  return std::ranges::find(objects_, info) != objects_.end();
}

void TimerManager::Run() {
  // The size is read again at each step, so entries added by a tick are reached in the same round.
  for (size_t i = 0; i < objects_.size() && !IsDestroyed(); ++i) {
    // A copy, because a tick that adds an entry can move the vector's storage.
    const Entry info = objects_[i];
    if (info->deleted || info->stop) continue;
    // The target may replace itself while it ticks.
    const std::shared_ptr<ITimerBehaviour> target = info->target;
    target->TimerUpdate();
    info->tick = platform::WrapAdd<int64_t>(info->tick, 1);
  }
  std::erase_if(objects_, [](const Entry& info) { return info->deleted; });
}
