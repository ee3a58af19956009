#pragma once

#include <memory>
#include <mutex>

#include "platform/core/per_run.h"

/// The base of a plain service that exists once: `class Reports : public Singleton<Reports>`. The
/// instance is made on first use, from any thread, and lasts until it is replaced or the run ends.
template <class T>
class Singleton {
 public:
  static T& Instance() { return *Shared(); }

  /// For a caller that must keep the instance alive across a call that may replace it.
  static std::shared_ptr<T> Shared() {
    static_cast<void>(&reset_);  // A template's static member exists only when something refers to it.
    const std::scoped_lock guard(lock_);
    if (!instance_) instance_ = std::make_shared<T>();
    return instance_;
  }

  /// After null, the next use makes a fresh instance.
  static void SetInstance(std::shared_ptr<T> instance) {
    const std::scoped_lock guard(lock_);
    instance_.swap(instance);
  }

 private:
  static inline std::recursive_mutex lock_;
  static inline std::shared_ptr<T> instance_;
  static inline const platform::ResetEachRun reset_{instance_};
};

namespace Brenvo::Compression::Tools {
using ::Singleton;
}
