/*
 * Destroys in two stages: DestroyWhatIsDue calls DestroyNow on objects whose time has come, and
 * the memory given to Bury stays valid until FreeMemory.
 */
#include "platform/scene/graveyard.h"

#include "platform/core/clock.h"

namespace platform {

void Graveyard::DestroyLater(Object& object, float delay) {
  doomed_.push_back({object, Clock::Time() + (delay > 0 ? delay : 0)});
}

void Graveyard::Bury(std::unique_ptr<Object> object) { buried_.push_back(std::move(object)); }

void Graveyard::DestroyWhatIsDue() {
  // Goes by index and reads the size anew, because DestroyNow may append to doomed_ and move its
  // storage.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    Object* object = doomed_[i].object.Get();
    if (object && doomed_[i].due <= Clock::Time()) object->DestroyNow();
  }
  // Also drops entries whose object was destroyed by other means.
  std::erase_if(doomed_, [](const Doomed& entry) { return !entry.object; });
}

void Graveyard::FreeMemory() {
  // Freeing an object can release a template, whose nodes then arrive here.
  while (!buried_.empty()) {
    // Taken off the list before it is freed at the end of the block, so its destructor may call
    // Bury.
    const std::unique_ptr<Object> object = std::move(buried_.back());
    buried_.pop_back();
  }
}

}  // namespace platform
