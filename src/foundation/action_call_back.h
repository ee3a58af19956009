#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/engine_types.h"

/// Counts arrivals and completes once. A latch of zero completes only through Check(). Hold it by
/// shared_ptr where arrivals come later; its actions may drop or replace it.
class ActionCallBack {
 public:
  ActionCallBack() = default;
  ActionCallBack(int32_t count, Action onComplete, Action onArrival = {});

  /// Counts one arrival, and completes when that makes the count. Answers the arrivals so far.
  int32_t AddCount();
  void AddVoidCount() { AddCount(); }
  /// Completes a latch of zero, each time it is called.
  void Check();

  /// True from just before the completion action runs; never for a latch without one.
  bool IsComplete() const { return state_->completedAt.has_value(); }
  int32_t Count() const { return state_->count; }
  /// The arrivals so far.
  int32_t Index() const { return state_->index; }
  /// Completes nothing.
  void setCount(int32_t count) { state_->count = count; }
  void setCallBack(Action onComplete) { state_->onComplete = std::move(onComplete); }

 private:
  struct State {
    int32_t count = 0;
    int32_t index = 0;
    Action onComplete, onArrival;
    std::optional<int32_t> completedAt;  ///< The index at the last completion.

    void CompleteIf(bool condition);
  };

  /// Shared with a call in progress, which may outlast the latch. Copies of a latch count together.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
