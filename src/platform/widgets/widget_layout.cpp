/*
 * Runs once per frame in the layout phase, and threads one render queue number through the sorted
 * panels, so that each starts where the one behind it ended.
 */
#include "platform/widgets/widget_layout.h"

#include "platform/core/frame_phase.h"
#include "platform/core/per_run.h"
#include "platform/widgets/panel.h"

namespace platform {

WidgetLayout::WidgetLayout() {
  EveryFrame(FramePhase::Layout, [this] { Run(); });
}

WidgetLayout& WidgetLayout::Get() { return PerRun<WidgetLayout>(); }

void WidgetLayout::Add(Panel& panel) {
  panels_.push_back(&panel);
  InvalidateOrder();
}

// Erasing keeps the others in order, so no new sort is due.
void WidgetLayout::Remove(Panel& panel) { std::erase(panels_, &panel); }

void WidgetLayout::Run() {
  anchored.StepEach([](Element& element) { element.UpdateAnchors(); });

  if (std::exchange(orderIsStale_, false)) std::sort(panels_.begin(), panels_.end(), IsBehind<Panel>);
  round_ = panels_;
  int32_t queue = kTransparentQueue;
  for (Panel* panel : round_) {
    // A callback earlier in this walk may have switched the panel off.
    if (!panel->IsLive()) continue;
    queue = panel->ArrangeDrawCalls(queue);
    RunGuarded(*panel, [panel] { panel->updateUISort(); });
  }
}

}  // namespace platform
