#include "app/startup/init_camera.h"

#include "platform/render/camera.h"
#include "platform/scene/fields.h"

using platform::Camera;

void InitCamera::DeclareFields(Fields& fields) { fields("trans", trans); }

void InitCamera::changePos() {
  constexpr float kLeftLimit = -5;  // Pixels.
  const Handle<Camera> camera = GetNode().Get<Camera>();
  if (!camera || !trans) return;
  const Vec3 leftEdge = trans->Position() - platform::kRight * (0.5f * trans->WorldScale().x);
  while (camera->WorldToScreenPoint(leftEdge).x <= kLeftLimit &&
         camera->FieldOfView() < Camera::kMaxFieldOfView) {
    camera->SetFieldOfView(camera->FieldOfView() + 1);
  }
}
