/*
 * Resets the scroll view at each enabling after the start; the first showing instead waits one
 * frame in a routine.
 */
#include "ui/lists/scroll_view_re_set.h"

#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/scroll_view.h"

void ScrollViewReSet::OnEnabled() {
  if (HasStarted()) Show();
}

Routine ScrollViewReSet::ShowNextFrame() {
  co_await platform::NextFrame{};
  Show();
}

void ScrollViewReSet::Show() {
  if (const auto view = GetNode().GetInChildren<platform::ScrollView>()) view->ResetPosition();
  // Done once only, so later showings leave the panel's alpha alone.
  if (!std::exchange(wasShown_, true)) SetPanelAlpha(1);
}

void ScrollViewReSet::SetPanelAlpha(float alpha) const {
  if (const auto panel = GetNode().Get<platform::Panel>()) panel->SetAlpha(alpha);
}
