#pragma once

#include <functional>

#include "platform/device/java.h"

/// Makes the proxy for the Java interface "IZVRewardVideoAdListener". `onClose` runs on the plug-in's
/// thread, and is told whether the video played to its end since the close before.
platform::JavaRef MakeRewardVideoAdListener(std::function<void(bool completed)> onClose);
