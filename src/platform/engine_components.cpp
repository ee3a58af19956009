/*
 * Gathers the registration of the animation, audio, navigation, physics, render and widget modules
 * into one call; a further module needs both its include and its call added here.
 */
#include "platform/engine_components.h"

#include "platform/animation/animation_components.h"
#include "platform/audio/audio_components.h"
#include "platform/navigation/navigation_components.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/widgets/widget_components.h"

namespace platform {

void RegisterEngineComponents() {
  RegisterAnimationComponents();
  RegisterAudioComponents();
  RegisterNavigationComponents();
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  RegisterWidgetComponents();
}

}  // namespace platform
