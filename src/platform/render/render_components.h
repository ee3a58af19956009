#pragma once

namespace platform {

void RegisterRenderComponents();

}  // namespace platform
