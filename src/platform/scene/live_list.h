#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/log.h"

namespace platform {

/// The live components of one class, in creation order, for a module that works on all of them. A
/// component adds itself in OnEnabled and removes itself in OnDisabled.
template <class T>
class LiveList {
 public:
  void Add(T& component) { items_.insert(PlaceOf(component), &component); }
  void Remove(T& component) {
    const auto place = PlaceOf(component);
    if (place != items_.end() && *place == &component) items_.erase(place);
  }

  /// For loops that call no code which could enable or disable a component.
  const std::vector<T*>& Items() const { return items_; }

  /// Runs one guarded step for each. Steps may change the list: a component added meanwhile waits for
  /// the next round, and one removed is passed over. Rounds do not nest.
  template <class Step>
  void StepEach(const Step& step) {
    round_ = items_;
    for (T* component : round_) {
      if (component->IsLive()) RunGuarded(*component, [&] { step(*component); });
    }
  }

 private:
  auto PlaceOf(const T& component) {
    return std::lower_bound(items_.begin(), items_.end(), &component,
                            [](const T* a, const T* b) { return a->Serial() < b->Serial(); });
  }

  std::vector<T*> items_;
  std::vector<T*> round_;
};

}  // namespace platform
