/*
 * Connects the widget toolkit's hooks to the game: toggles play a sound, while slider steps and
 * carousel placements are passed on to script functions.
 */
#include "ui/widget_hooks.h"

#include "bridge/util/script_calls.h"
#include "platform/widgets/scrolling/carousel.h"
#include "platform/widgets/widget_hooks.h"
#include "ui/sound/audio_manager.h"

namespace Util = Corvane::Util;

void InstallWidgetHooks() {
  platform::WidgetHooks& hooks = platform::WidgetHooks::Get();
  hooks.toggleClicked = [] { Common::audio()->PlayOneShotMusic("UI/dianji", "ui"); };
  hooks.sliderStep = [](const std::string& view, std::optional<float> to) {
    // The flag tells the script whether a value comes with the step, since `to` may be empty.
    Util::CallMethodFullName(view, to.has_value(), to);
  };
  hooks.carouselPlacing = [](platform::CarouselItem& item, const platform::CarouselPlacement& at) {
    Util::CallMethod("ArtifactCtrl", "UpdateEnhanceScrollView", item, at.x, at.rotation, at.scale, at.depth);
  };
}
