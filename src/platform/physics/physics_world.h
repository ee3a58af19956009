#pragma once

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

  /// A trigger and what it has begun to touch in this frame.
  std::vector<std::pair<Handle<Collider>, Handle<Collider>>> begun_;
  std::vector<Handle<Collider>> touchingNow_;
};

}  // namespace platform
