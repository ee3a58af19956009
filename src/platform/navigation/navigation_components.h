#pragma once

namespace platform {

void RegisterNavigationComponents();

}  // namespace platform
