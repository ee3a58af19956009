/*
 * Swaps a camera's distance, rotation and tilt for a preset's and later puts them back, holding
 * the earlier values in a table keyed by token. Only fields of RtsCamera are written, so the
 * movement happens in that camera's next step.
 */
#include "battle/presentation/camera/util_camera.h"

#include <map>

#include "battle/presentation/camera/camera_presets.h"
#include "battle/presentation/camera/rts_camera.h"
#include "platform/core/per_run.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace Corvane::Util {
namespace {

struct SavedView {
  float distance, rotation, tilt;
};

auto& rtsCameraDic() { return platform::PerRun<std::map<std::string, SavedView>>(); }

}  // namespace

void SetRtsCameraInfo(Node& rtsCamera, Node& cameraInfo, const std::string& token) {
  RtsCamera& camera = *rtsCamera.Get<RtsCamera>();
  const VictoryRtsCameraInfo& preset = *cameraInfo.Get<VictoryRtsCameraInfo>();
  // This must precede the writes below. An existing entry is kept, so repeated calls with one
  // token still lead back to the values before the first.
  rtsCameraDic().try_emplace(token, SavedView{camera.Distance, camera.Rotation, camera.Tilt});
  camera.Distance = preset.Distance;
  camera.Rotation = preset.Rotation;
  camera.Tilt = preset.Tilt;
  camera.Smoothing = preset.Smoothing;
}

void ResetRtsCameraInfo(Node& rtsCamera, const std::string& token) {
  const auto saved = rtsCameraDic().find(token);
  if (saved == rtsCameraDic().end()) return;
  RtsCamera& camera = *rtsCamera.Get<RtsCamera>();
  camera.Distance = saved->second.distance;
  camera.Rotation = saved->second.rotation;
  camera.Tilt = saved->second.tilt;
  // The table does not hold the earlier smoothing; the way back is set to ease whatever it was.
  camera.Smoothing = true;
}

Handle<platform::Camera> GetMainPlayerCamera() {
  // Inactive ones are included so that a camera beneath an inactive parent is still found; the
  // loop then checks the node's own flag.
  for (const auto& rts : platform::Scenes::FindComponents<RtsCamera>(platform::Inactive::Include)) {
    if (rts->GetNode().IsActiveSelf()) return rts->GetNode().Get<platform::Camera>();
  }
  return {};
}

}  // namespace Corvane::Util
