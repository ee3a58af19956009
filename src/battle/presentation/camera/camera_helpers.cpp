/*
 * Small components that adjust a camera or a node, mostly once when they start. Only CameraTongBu
 * works in every frame, copying the pose of the main camera it found at its start.
 */
#include "battle/presentation/camera/camera_helpers.h"

#include <array>

#include "battle/presentation/camera/rts_camera.h"
#include "bridge/util/device_facts.h"
#include "foundation/common.h"
#include "foundation/debugger.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "ui/pages/ui_manager.h"

void CameraTongBu::OnStarted() {
  if (const auto camera = platform::Camera::Main()) mainCam = camera->GetNode();
}

void CameraTongBu::OnFrameStep() {
  if (!mainCam) return;
  Node& node = GetNode();
  // Position and rotation are written only when they differ, so a resting camera causes no writes.
  if (node.Position() != mainCam->Position()) node.SetPosition(mainCam->Position());
  if (node.Rotation() != mainCam->Rotation()) node.SetRotation(mainCam->Rotation());
}

void CameraTransTool::OnStarted() {
  static constexpr std::array<Vec3, 5> kOffsets{
      {{0.2f, 0.1f, 0.4f}, {-0.05f, 0.1f, 0.8f}, {0, 0, 0}, {-0.05f, 0, -0.1f}, {-0.2f, -0.03f, 0}}};
  // The device index counts from 1, so 3 picks the zero offset; an index outside 1 to 5 makes at()
  // throw.
  GetNode().SetLocalPosition(kOffsets.at(Corvane::Util::GetIndexDeviceRote() - 1));
}

void AutoCamera::DeclareFields(Fields& fields) {
  fields("sourceWidth", sourceWidth)("sourceHeight", sourceHeight);
}

void AutoCamera::OnStarted() {
  const auto camera = GetNode().Get<platform::Camera>();
  if (!camera || sourceWidth <= 0 || sourceHeight <= 0) return;
  // This is the source's aspect ratio divided by the screen's. A source of 1024 by 576 on a 1024
  // by 768 screen gives 1.33, which turns a field of view of 45 into 60.
  const float factor = sourceWidth * static_cast<float>(platform::Screen::Height()) /
                       (sourceHeight * static_cast<float>(platform::Screen::Width()));
  camera->SetFieldOfView(camera->FieldOfView() * factor);
  Debugger::LogError("{0}", factor * 50);
}

void SingleCamera::OnStarted() {
  // The manager may be absent, here as well as when the component is destroyed.
  if (Common::uiManager) Common::uiManager->HideOtherCameras();
}

void SingleCamera::OnDestroyed() {
  if (Common::uiManager) Common::uiManager->RecoverOtherCameras();
}

void RtsCameraUpdater::DeclareFields(Fields& fields) { fields("target_pos", target_pos)("rts", rts); }

void RtsEffectsUpdater::OnStarted() {
  if (!GetNode().Get<RtsCamera>()) SetEnabled(false);
}
