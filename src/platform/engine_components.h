#pragma once

namespace platform {

/// Makes every component class and asset kind of the engine layer known to content.
void RegisterEngineComponents();

}  // namespace platform
