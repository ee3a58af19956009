/*
 * Collects lines for one frame and turns them into quads that face a camera. DrawRay adds to a
 * list kept for the run, and Draw builds fresh strips from it without using the lines up, so
 * several cameras can show the same ones.
 */
#include "platform/render/debug_lines.h"

#include "platform/core/frame_phase.h"
#include "platform/core/per_run.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/scene/node.h"

namespace platform::DebugLines {
namespace {

/// How wide a line looks on the screen.
constexpr float kPixels = 2;

struct State {
  State() {
    // Registered once, when the run first uses the state. The lambda holds this, so the State must
    // stay where it is.
    EveryFrame(FramePhase::Input, [this] { lines.clear(); });
  }

  std::vector<Line> lines;
};

State& Current() { return PerRun<State>(); }

/// The width in the world that looks `kPixels` wide at the point.
float WidthAt(const Camera& camera, Vec3 point) {
  // Taken at the point's own depth. With an orthographic half height of 5 on a screen 1000 pixels
  // high, 2 pixels come to 0.02.
  const float depth = camera.WorldToViewportPoint(point).z;
  return glm::distance(camera.ScreenToWorldPoint({0, 0, depth}),
                       camera.ScreenToWorldPoint({0, kPixels, depth}));
}

}  // namespace

void DrawRay(Vec3 start, Vec3 direction, const Color& color) {
  Current().lines.push_back({start, start + direction, color});
}

const std::vector<Line>& ThisFrame() { return Current().lines; }

void Draw(const Camera& camera, DrawList& list) {
  if (Current().lines.empty()) return;
  Geometry& strips = list.NewGeometry();
  const Vec3 eye = camera.GetNode().Position();
  for (const Line& line : Current().lines) {
    const Vec3 view = camera.orthographic ? camera.GetNode().Forward() : line.from - eye;
    const Vec3 side = Normalized(glm::cross(view, line.to - line.from));
    const Vec3 from = side * (WidthAt(camera, line.from) / 2), to = side * (WidthAt(camera, line.to) / 2);
    strips.AddQuad({line.from - from, {}, line.color, kUp}, {line.from + from, {}, line.color, kUp},
                   {line.to + to, {}, line.color, kUp}, {line.to - to, {}, line.color, kUp});
  }
  // Comes after the loop, as adding quads may move the vectors these spans point into.
  list.Add({.vertices = strips.vertices, .indices = strips.indices});
}

}  // namespace platform::DebugLines
