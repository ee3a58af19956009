#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>

namespace platform {

/// First in, first out, between threads. The lock is held only while an item goes in or comes out.
template <class T>
class LockedQueue {
 public:
  void Push(T item) {
    const std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
    arrival_.notify_one();
  }

  /// None when the queue is empty.
  std::optional<T> Take() {
    const std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    return TakeFirst();
  }

  /// Waits for an item. None once a stop is requested, even when items are left.
  std::optional<T> Await(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    arrival_.wait(lock, stop, [this] { return !items_.empty(); });
    if (stop.stop_requested()) return std::nullopt;
    return TakeFirst();
  }

 private:
  T TakeFirst() {
    T first = std::move(items_.front());
    items_.pop_front();
    return first;
  }

  std::mutex mutex_;
  std::condition_variable_any arrival_;
  std::deque<T> items_;
};

}  // namespace platform
