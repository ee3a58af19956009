#include "bridge/devtools/show_fps.h"

#include <fmt/core.h>

#include "platform/core/clock.h"
#include "platform/render/overlay.h"
#include "platform/scene/fields.h"

void ShowFPS::DeclareFields(Fields& fields) { fields("f_UpdateInterval", f_UpdateInterval); }

void ShowFPS::OnStarted() { f_LastInterval = platform::Clock::RealTime(); }

void ShowFPS::OnFrameStep() {
  ++i_Frames;
  const double now = platform::Clock::RealTime(), elapsed = now - f_LastInterval;
  if (elapsed <= std::max(f_UpdateInterval, 0.f)) return;
  f_Fps = static_cast<float>(i_Frames / elapsed);
  i_Frames = 0;
  f_LastInterval = now;
}

void ShowFPS::OnLateStep() {
  platform::Overlay::Label({0, 100, 400, 400}, fmt::format("FPS:{:.2f}", f_Fps),
                           {30, {0.1796875f, 0.63671875f, 1}});
}
