#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using Action = std::function<void()>;

/// Names one listener of an Event; 0 names none.
using ListenerId = uint32_t;

/// Listeners called in the order they were added. A listener may add and remove listeners: one added
/// during a call waits for the next, one removed is not called any more.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// An empty listener is ignored.
  ListenerId Add(Listener listener) { return Insert(std::move(listener), false); }
  ListenerId AddOnce(Listener listener) { return Insert(std::move(listener), true); }
  /// Replaces all listeners.
  ListenerId Set(Listener listener) {
    Clear();
    return Add(std::move(listener));
  }
  void Remove(ListenerId id) {
    std::erase_if(entries_, [id](const auto& entry) { return entry->removed = entry->id == id; });
  }
  void Clear() {
    for (const auto& entry : entries_) entry->removed = true;
    entries_.clear();
  }
  bool IsEmpty() const { return entries_.empty(); }

  void operator()(Args... args) {
    const auto entries = entries_;
    for (const auto& entry : entries) {
      if (entry->removed) continue;
      if (entry->once) Remove(entry->id);
      entry->listener(args...);
    }
  }

 private:
  struct Entry {
    Listener listener;
    ListenerId id;
    bool once;
    bool removed = false;
  };

  ListenerId Insert(Listener listener, bool once) {
    if (!listener) return 0;
    entries_.push_back(std::make_shared<Entry>(Entry{std::move(listener), ++lastId_, once}));
    return lastId_;
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId lastId_ = 0;
};

}  // namespace platform
