/*
 * Draws a button that raises the quality level and a label that names it, using a level read once
 * at the start and kept here from then on.
 */
#include "battle/presentation/scenery/quality_setting.h"

#include "platform/render/environment.h"
#include "platform/render/overlay.h"

namespace Overlay = platform::Overlay;
namespace Quality = platform::Quality;

void QualitySetting::OnStarted() { _qualityLevel = Quality::Level(); }

void QualitySetting::OnLateStep() {
  if (Overlay::Button({100, 100, 100, 50}, "调节画质")) {
    // With 3 levels, 2 wraps to 0.
    _qualityLevel = (_qualityLevel + 1) % static_cast<int32_t>(Quality::Names().size());
    Quality::SetLevel(_qualityLevel);
  }
  Overlay::Label({200, 150, 200, 50}, "当前画质等级：" + std::string(Quality::Names()[_qualityLevel]),
                 {.size = 18});
}
