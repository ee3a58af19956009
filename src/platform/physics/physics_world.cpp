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
  for (Collider* collider : Items()) {
    if (collider->IsTrigger()) {
      FindContacts(*collider);
    } else {
      collider->lastPlace_.reset();
      collider->touching_.clear();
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

  touchingNow_.clear();
  for (Collider* other : Items()) {
    if (&other->GetNode() == &trigger.GetNode()) continue;
    const auto touches = [&](const Solid& solid) { return other->Solids().Touches(solid, wayBack); };
    if (!std::ranges::any_of(trigger.Solids().Items(), touches)) continue;

    touchingNow_.push_back(other);
    // When two triggers meet, the one that finds it first speaks for both.
    const bool known = std::ranges::count(trigger.touching_, Handle<Collider>(other)) > 0 ||
                       std::ranges::count(other->touching_, Handle<Collider>(trigger)) > 0;
    if (!known) begun_.emplace_back(trigger, other);
  }
  trigger.touching_ = touchingNow_;
}

}  // namespace platform
