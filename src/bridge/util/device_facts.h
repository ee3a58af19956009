#pragma once

#include <cstdint>

/// What the scripts ask about the device.
namespace Corvane::Util {

bool NetAvailable();
bool IsWifi();
bool isApplePlatform();

/// Which of 4:3, 3:2, 16:10, 5:3 and 16:9 is nearest to the screen's width over its height: 1 to 5.
int32_t GetIndexDeviceRote();

}  // namespace Corvane::Util
