#pragma once

#include "platform/core/enum_names.h"

namespace platform {

NAMED_ENUM(Easing, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut, EaseInOutCubic);

/// Maps progress, clamped to 0..1, to eased progress. Both ends map exactly to themselves.
float Ease(Easing easing, float progress);

}  // namespace platform
