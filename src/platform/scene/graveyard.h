#pragma once

#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

/// Deferred destruction, and the memory of destroyed objects until the frame ends. One per run.
class Graveyard {
 public:
  /// At the end of the frame in which `delay` scaled seconds have passed.
  void DestroyLater(Object& object, float delay);
  void Bury(std::unique_ptr<Object> object);

  /// Includes what the destroyed objects themselves ask to have destroyed without delay.
  void DestroyWhatIsDue();
  void FreeMemory();

 private:
  struct Doomed {
    Handle<Object> object;
    double due;
  };

  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<Object>> buried_;
};

}  // namespace platform
