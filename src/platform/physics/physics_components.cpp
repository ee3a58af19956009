/*
 * Registers the four concrete collider types as components; their abstract base is not registered.
 */
#include "platform/physics/physics_components.h"

#include "platform/physics/collider.h"
#include "platform/scene/component_type.h"

namespace platform {

void RegisterPhysicsComponents() {
  RegisterComponents<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
}

}  // namespace platform
