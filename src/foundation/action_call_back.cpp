#include "foundation/action_call_back.h"

ActionCallBack::ActionCallBack(int32_t count, Action onComplete, Action onArrival) {
  *state_ = {.count = count, .onComplete = std::move(onComplete), .onArrival = std::move(onArrival)};
}

int32_t ActionCallBack::AddCount() {
  const std::shared_ptr<State> state = state_;
  ++state->index;
  if (state->onArrival) state->onArrival();
  // An arrival made by the action above may have completed the latch already.
  state->CompleteIf(state->index == state->count && state->completedAt != state->index);
  return state->index;
}

void ActionCallBack::Check() {
  const std::shared_ptr<State> state = state_;
  state->CompleteIf(state->count == 0);
}

void ActionCallBack::State::CompleteIf(bool condition) {
  if (!condition || !onComplete) return;
  completedAt = index;
  // The action may set another in its own place.
  const Action action = onComplete;
  action();
}
