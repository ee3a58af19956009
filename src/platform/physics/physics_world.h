#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/live_list.h"

namespace platform {

/// The run's live colliders. Once a frame it finds the new contacts of the triggers among them.
class PhysicsWorld : public LiveList<Collider> {
 public:
  PhysicsWorld();

 private:
  void ReportContacts();
  void FindContacts(Collider& trigger);
  std::span<const Handle<Collider>> Touching(const Collider& collider) const;

  /// A trigger and what it has begun to touch in this frame.
  std::vector<std::pair<Handle<Collider>, Handle<Collider>>> begun_;
  /// What the triggers touch, at this search and at the last one, which the triggers not searched yet
  /// still hold. Lists that the searches take turns to fill do not allocate once they have their size.
  std::array<std::vector<Handle<Collider>>, 2> contacts_;
  uint32_t list_ = 0;
};

}  // namespace platform
