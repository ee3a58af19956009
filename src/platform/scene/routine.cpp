/*
 * Runs routines that may wait for each other. Resume drives the innermost one first and continues
 * the outer one only when that has ended. Each co_await leaves its wait or inner routine in the
 * promise, where Resume finds it.
 */
#include "platform/scene/routine.h"

namespace platform {

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

const Wait* Routine::Resume() {
  promise_type& promise = frame_.promise();
  do {
    if (promise.inner) {
      try {
        if (const Wait* wait = promise.inner->Resume()) return wait;
      } catch (...) {
        promise.error = std::current_exception();  // Raised again at the co_await.
      }
      promise.inner.reset();
    }
    // If the body now awaits another routine, the loop starts that one at once.
    frame_.resume();
  } while (promise.inner);

  if (promise.error) std::rethrow_exception(promise.error);
  return frame_.done() ? nullptr : &promise.wait;
}

void Routine::promise_type::Pause::await_resume() const {
  // Cleared as it is raised, so an error the routine catches does not reach Resume's caller.
  if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait what) {
  wait = std::move(what);
  const auto* until = std::get_if<Until>(&wait);
  return {*this, until && until->condition()};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(std::shared_ptr<const Request> request) {
  return await_transform(Until([request] { return !request || request->IsDone(); }));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine routine) {
  inner = std::make_unique<Routine>(std::move(routine));
  return {*this, false};
}

}  // namespace platform
