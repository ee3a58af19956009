/*
 * Passes a node's events on to handlers, with a counter that drops a release when no press was
 * reported since the previous one.
 */
#include "ui/input/guide_event_listener.h"

#include "platform/core/numbers.h"

void GuideEventListener::OnPress(bool pressed) {
  if (pressed && onDown) {
    Report(onDown);
    down_count = platform::WrapAdd(down_count, 1);
  } else if (!pressed && down_count >= 2) {
    down_count = 1;
    Report(onUp);
  }
}

void GuideEventListener::Report(VoidDelegate handler) const {
  if (handler) handler(GetNode());
}
