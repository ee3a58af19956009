#pragma once

namespace platform {

/// Work that finishes in a later frame: a load, a transfer. Held by shared_ptr; a routine waits for
/// it with `co_await request`.
class Request {
 public:
  virtual ~Request() = default;

  virtual bool IsDone() const = 0;
  /// 0..1.
  virtual float Progress() const { return IsDone() ? 1.f : 0.f; }
};

}  // namespace platform
