/*
 * Registers the component classes of the camera headers with the platform in a single call.
 */
#include "battle/presentation/camera/camera_components.h"

#include "battle/presentation/camera/brenvo_shake.h"
#include "battle/presentation/camera/camera_helpers.h"
#include "battle/presentation/camera/camera_presets.h"
#include "battle/presentation/camera/camera_raycast.h"
#include "battle/presentation/camera/camera_view_check.h"
#include "battle/presentation/camera/follow_helper.h"
#include "battle/presentation/camera/touch_camera_effect.h"

void RegisterCameraComponents() {
  // The classes come from several headers, so a component added to one of them is registered by
  // this call only once it is listed here too.
  platform::RegisterComponents<AutoCamera, BrenvoShakeAnim, BrenvoShakeEvent, CameraRaycast, CameraTongBu,
                               CameraTool, CameraTransTool, CameraViewCheck, FollowHelper, FollowOnClick,
                               RtsCamera, RtsCameraUpdater, RtsEffectsUpdater, SingleCamera,
                               TouchCameraEffect, VictoryRtsCameraInfo>();
}
