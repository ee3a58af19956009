#pragma once

#include <gmock/gmock.h>

#include "platform/core/math.h"

/// Matches a point within that distance of `wanted`.
inline testing::Matcher<platform::Vec3> IsNear(platform::Vec3 wanted, float distance = 1e-3f) {
  return testing::ResultOf([wanted](platform::Vec3 point) { return glm::distance(point, wanted); },
                           testing::Le(distance));
}
