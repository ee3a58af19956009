#pragma once

#include <cstdint>

/// The size of the device's screen in pixels: 576 x 1024 until the host sets it. Main thread only.
namespace platform::Screen {

int32_t Width();
int32_t Height();
/// Each side is at least 1.
void SetSize(int32_t width, int32_t height);

}  // namespace platform::Screen
