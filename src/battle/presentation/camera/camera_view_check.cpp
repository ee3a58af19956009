/*
 * Projects a box around the node into the player's camera each frame and colours the node's
 * renderer by the result. Starting finds the camera, the renderer and the collider, measures the
 * box from them and sets isPause if something needed is absent. From then on each frame step runs
 * the view test and stores its answer in both public flags.
 */
#include "battle/presentation/camera/camera_view_check.h"

#include <algorithm>

#include "battle/presentation/camera/util_camera.h"
#include "foundation/common.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/debug_lines.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"

namespace {

// The order matters: kEdges names these corners by index, and the two corners of a pair differ on
// one axis only.
constexpr Vec3 kCorners[] = {{-1, 1, -1}, {1, 1, -1}, {-1, -1, -1}, {1, -1, -1},
                             {-1, 1, 1},  {1, 1, 1},  {-1, -1, 1},  {1, -1, 1}};
constexpr Color kSeen, kUnseen{1, 0, 0, 1};
/// The corners that each edge of the box joins: four along x, four along y and four along z.
constexpr std::pair<size_t, size_t> kEdges[] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                                {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// Viewport coordinates run from 0 to 1 across the screen, so this leaves out a tenth at each
// border.
bool IsWellInside(float viewport) { return viewport > 0.1f && viewport < 0.9f; }

}  // namespace

void CameraViewCheck::DeclareFields(Fields& fields) {
  fields("isPause", isPause)("gameObjectView", gameObjectView)("isCanLook", isCanLook);
}

void CameraViewCheck::OnStarted() {
  camera = Corvane::Util::GetMainPlayerCamera();
  // Adds the guide layer to what the camera draws and keeps the layers it already had.
  if (camera) camera->cullingMask |= Common::GuideLayerMask();
  renders = GetNode().Get<platform::Renderer>();
  const auto boxs = GetNode().Get<platform::BoxCollider>();
  if (renders) targetSize = renders->WorldBounds().Size();
  // The collider comes second so that its size wins over the renderer's bounds when the node has
  // both.
  if (boxs) targetSize = boxs->Size();
  isPause = !camera || !(renders || boxs);
}

void CameraViewCheck::OnFrameStep() {
  if (isPause || !camera) return;
  isCanLook = gameObjectView = IsInView();
  if (renders) renders->OwnMaterial()->SetMainColor(isCanLook ? kSeen : kUnseen);
}

// The whole size is applied each way: a size of (1, 2, 1) around the origin gives corners from
// (-1, -2, -1) to (1, 2, 1).
Vec3 CameraViewCheck::Corner(Vec3 offset) const { return GetNode().Position() + offset * targetSize; }

bool CameraViewCheck::IsInView() const {
  const auto project = [this](Vec3 corner) { return camera->WorldToViewportPoint(Corner(corner)); };
  const Vec3 first = project(kCorners[0]);
  return IsWellInside(first.x) && IsWellInside(first.y) &&
         std::ranges::any_of(kCorners, [&](Vec3 corner) { return project(corner).z >= 0; });
}

void CameraViewCheck::BoundsDrawRay() const {
  for (const auto& [from, to] : kEdges) {
    const Vec3 start = Corner(kCorners[from]);
    platform::DebugLines::DrawRay(start, Corner(kCorners[to]) - start, kUnseen);
  }
}
