/*
 * Shows the collider shapes to Lua as a small class tree. What the shapes have in common sits on
 * Collider and is inherited, so each shape adds only its own measures.
 */
#include "bindings/bindings.h"
#include "platform/lua/binder.h"
#include "platform/physics/collider.h"

using namespace platform;

void BindColliders(lua::State& lua) {
  // The bounds have no setter: a script changes them through the shape's centre and size, or
  // radius and height.
  lua.Class<Collider>("Collider")
      .Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
      .Property("bounds", &Collider::WorldBounds);

  lua.Class<BoxCollider, Collider>("BoxCollider")
      .Property("center", &BoxCollider::Center, &BoxCollider::SetCenter)
      .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);

  lua.Class<SphereCollider, Collider>("SphereCollider")
      .Property("center", &SphereCollider::Center, &SphereCollider::SetCenter)
      .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);

  lua.Class<CapsuleCollider, Collider>("CapsuleCollider")
      .Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter)
      .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
      .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);

  // Adds nothing of its own, so a script sees just `isTrigger` and `bounds`.
  lua.Class<MeshCollider, Collider>("MeshCollider");
}
