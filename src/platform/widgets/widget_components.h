#pragma once

namespace platform {

void RegisterWidgetComponents();

}  // namespace platform
