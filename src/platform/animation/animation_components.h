#pragma once

namespace platform {

void RegisterAnimationComponents();

}  // namespace platform
