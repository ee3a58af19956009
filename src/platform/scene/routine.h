#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "platform/core/request.h"

namespace platform {

struct NextFrame {};
struct NextFixedStep {};
/// After this frame is drawn; after the next one when it already has been.
struct EndOfFrame {};
/// Scaled time. Like every wait for time, it lasts at least until the next frame.
struct Seconds {
  float seconds;
};
struct RealSeconds {
  float seconds;
};
/// Asked at once and then every frame. Capture only references and `this`: g++ 12 destroys other
/// captures twice when the lambda is written inside the co_await expression.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
};

using Wait = std::variant<NextFrame, NextFixedStep, EndOfFrame, Seconds, RealSeconds, Until>;

/// A resumable step: a coroutine that Component::StartRoutine runs. It can `co_await` each kind of
/// Wait, a shared_ptr to a Request, and another Routine. Take parameters by value, and never make a
/// routine of a lambda with captures.
///
///     Routine Door::Open(float delay) {
///       co_await Seconds{delay};
///       GetNode().SetActive(false);
///     }
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  /// Runs to the next wait and answers it; null when the routine has ended. Its exception passes on.
  const Wait* Resume();

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
  struct Pause {
    promise_type& promise;
    bool skip;

    bool await_ready() const { return skip; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const;
  };

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { error = std::current_exception(); }

  Pause await_transform(Wait what);
  /// A request that is done, or null, does not pause.
  Pause await_transform(std::shared_ptr<const Request> request);
  Pause await_transform(Routine routine);

  Wait wait;
  std::unique_ptr<Routine> inner;
  std::exception_ptr error;
};

}  // namespace platform
