#pragma once

namespace platform {

void RegisterPhysicsComponents();

}  // namespace platform
