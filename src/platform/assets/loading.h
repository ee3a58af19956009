#pragma once

#include <functional>
#include <memory>

#include "platform/core/request.h"

namespace platform {

/// Runs `work` in the next loading phase, in the order asked. Loads never depend on the speed of a disk or
/// a thread, so a run takes the same frames every time.
void InNextLoadingPhase(std::function<void()> work);

/// An asynchronous load.
template <class T>
class Loading final : public Request {
 public:
  /// `load` answers null for a failure.
  static std::shared_ptr<Loading> Start(std::function<std::shared_ptr<T>()> load) {
    auto loading = std::make_shared<Loading>();
    InNextLoadingPhase([loading, load = std::move(load)] {
      // Done even when the load throws, or whoever waits would wait for ever.
      loading->done_ = true;
      loading->result_ = load();
    });
    return loading;
  }

  bool IsDone() const override { return done_; }
  /// Null until done, and after a failure.
  const std::shared_ptr<T>& Result() const { return result_; }

 private:
  bool done_ = false;
  std::shared_ptr<T> result_;
};

}  // namespace platform
