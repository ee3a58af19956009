#pragma once

#include <string>

#include "foundation/engine_types.h"

namespace platform {
class Camera;
}

/// The scripts' ways to the battle camera. A node without the component that it stands for throws.
namespace Corvane::Util {

/// Gives the camera the distance, rotation, tilt and smoothing of the VictoryRtsCameraInfo on `cameraInfo`.
/// The first call with a token saves the camera's values under it, for the rest of the run.
void SetRtsCameraInfo(Node& rtsCamera, Node& cameraInfo, const std::string& token);
/// Eases back to the values saved under the token; nothing for an unknown one.
void ResetRtsCameraInfo(Node& rtsCamera, const std::string& token);
/// The camera of the first RtsCamera whose node is active itself, whatever the nodes above it are.
Handle<platform::Camera> GetMainPlayerCamera();

}  // namespace Corvane::Util
