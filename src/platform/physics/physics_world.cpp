#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/frame_phase.h"
#include "platform/physics/solid_set.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

/// An earlier contact of the same frame may have taken either of the two out of the game.
void Announce(Handle<Collider> receiver, Handle<Collider> other) {
  if (!receiver || !other || !receiver->IsLive() || !other->IsLive()) return;
  Node& node = receiver->GetNode();
  RunGuarded(node, [&] { node.Send({kTriggerEnter, Handle<Object>(other)}); });
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  EveryFrame(FramePhase::Contacts, [this] { ReportContacts(); });
}

void PhysicsWorld::ReportContacts() {
  begun_.clear();
  // Every live collider is searched, or forgets its contacts, so none refers to the list cleared here.
  list_ = 1 - list_;
  contacts_[list_].clear();
  for (Collider* collider : Items()) {
    if (collider->IsTrigger()) {
      FindContacts(*collider);
    } else {
      collider->lastPlace_.reset();
      collider->touching_ = {};
    }
  }
  for (const auto& [trigger, other] : begun_) {
    Announce(trigger, other);
    Announce(other, trigger);
  }
}

void PhysicsWorld::FindContacts(Collider& trigger) {
  const Vec3 place = trigger.WorldBounds().Center();
  const Vec3 wayBack = trigger.lastPlace_.value_or(place) - place;
  trigger.lastPlace_ = place;

  std::vector<Handle<Collider>>& touchingNow = contacts_[list_];
  const auto begin = static_cast<uint32_t>(touchingNow.size());
  for (Collider* other : Items()) {
    if (&other->GetNode() == &trigger.GetNode()) continue;
    const auto touches = [&](const Solid& solid) { return other->Solids().Touches(solid, wayBack); };
    if (!std::ranges::any_of(trigger.Solids().Items(), touches)) continue;

    touchingNow.push_back(other);
    // When two triggers meet, the one that finds it first speaks for both.
    const bool known = std::ranges::count(Touching(trigger), Handle<Collider>(other)) > 0 ||
                       std::ranges::count(Touching(*other), Handle<Collider>(trigger)) > 0;
    if (!known) begun_.emplace_back(trigger, other);
  }
  trigger.touching_ = {list_, begin, static_cast<uint32_t>(touchingNow.size()) - begin};
}

std::span<const Handle<Collider>> PhysicsWorld::Touching(const Collider& collider) const {
  const auto [list, begin, count] = collider.touching_;
  return std::span(contacts_[list]).subspan(begin, count);
}

}  // namespace platform
