/*
 * Projects the point to the screen through the given camera and back out through the interface
 * camera, then drops the resulting depth.
 */
#include "battle/presentation/head_bar/world_to_interface.h"

#include "foundation/common.h"
#include "platform/render/camera.h"
#include "ui/pages/ui_manager.h"

std::optional<Vec3> WorldToInterface(Handle<platform::Camera> camera, Vec3 point) {
  if (!camera || !Common::uiManager || !Common::uiManager->uiCamera) return {};
  const Vec3 shown = Common::uiManager->uiCamera->ScreenToWorldPoint(camera->WorldToScreenPoint(point));
  return Vec3(shown.x, shown.y, 0);
}
