#pragma once

#include <optional>

#include "foundation/engine_types.h"

namespace platform {
class Camera;
}

/// The point, at z = 0, that the interface camera shows where `camera` shows `point`. None without either
/// camera.
std::optional<Vec3> WorldToInterface(Handle<platform::Camera> camera, Vec3 point);
