#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {
class Camera;
class DrawList;
}  // namespace platform

/// Lines in world space for developers, which last for the frame in which a step draws them. Only the
/// editing kinds of device show them, over what every camera sees.
namespace platform::DebugLines {

struct Line {
  Vec3 from;
  Vec3 to;
  Color color;
};

/// From `start` to `start + direction`.
void DrawRay(Vec3 start, Vec3 direction, const Color& color);
/// This frame's lines, in the order they were drawn.
const std::vector<Line>& ThisFrame();

/// For the painter: each line as a strip a few pixels wide that faces the camera.
void Draw(const Camera& camera, DrawList& list);

}  // namespace platform::DebugLines
