/*
 * Keeps a list of delayed calls that Advance ages and runs, and starts coroutines for the calls
 * that bypass the list. OnUpdate and OnFrameStep both lead to Advance, and manageUpdate_ lets one
 * of them through, so no stretch of time is counted twice. New calls are appended with a rising
 * index, and the walk in Advance relies on that order.
 */
#include "foundation/delay_to_invoke.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace {

Routine CallAfterWait(platform::Wait wait, Action action) {
  co_await wait;
  if (action) action();
}

}  // namespace

DelayToInvoke& DelayToInvoke::Get(Node& go, bool manageUpdate) {
  auto& service = go.GetOrAdd<DelayToInvoke>();
  // Written on each Get, so the latest caller decides the mode for all users of this node's
  // service.
  service.manageUpdate_ = manageUpdate;
  return service;
}

int32_t DelayToInvoke::DelayToInvokeNoGcDo(Action action, float delaySeconds, std::string pageName) {
  events_.push_back({std::move(action), delaySeconds, ++lastIndex_, std::move(pageName)});
  return lastIndex_;
}

void DelayToInvoke::RemoveDEvent(int32_t index) {
  std::erase_if(events_, [index](const DEvent& event) { return event.index == index; });
}

void DelayToInvoke::RemoveDEventByName(std::string_view pageName) {
  // Calls added without a page name store an empty one, so an empty argument would otherwise match
  // them all.
  if (pageName.empty()) return;
  std::erase_if(events_, [pageName](const DEvent& event) { return event.page_name == pageName; });
}

void DelayToInvoke::OnUpdate(float deltaTime) {
  if (manageUpdate_) Advance(deltaTime);
}

void DelayToInvoke::OnFrameStep() {
  if (!manageUpdate_) Advance(platform::Clock::Delta());
}

void DelayToInvoke::DelayToInvokeDo(Action action, float delaySeconds) {
  StartRoutine(CallAfterWait(platform::Seconds{delaySeconds}, std::move(action)));
}

void DelayToInvoke::DelayFrameToInvokeDo(Action action) {
  StartRoutine(CallAfterWait(platform::NextFrame{}, std::move(action)));
}

void DelayToInvoke::Advance(float deltaTime) {
  if (stopped_) return;
  // Walks from the end. With calls 1, 2 and 3, if 3 runs, removes 1 and adds 4, the list is 2, 4;
  // the search for 3 gives position 1, so 2 comes next and 4 waits for the next tick.
  for (size_t remaining = events_.size(); remaining > 0 && !IsDestroyed();) {
    const auto event = events_.begin() + --remaining;
    if (!event->IsTimeOver()) {
      event->start_time += deltaTime;
      continue;
    }
    // Taken out of the list before it runs, because the call may add or remove entries and so
    // invalidate the iterator.
    const DEvent due = std::move(*event);
    events_.erase(event);
    if (due.end_func) platform::RunGuarded(*this, due.end_func);
    // The call may have changed the list. The walk goes on with the calls that are older than it.
    remaining = std::ranges::lower_bound(events_, due.index, {}, &DEvent::index) - events_.begin();
  }
}
