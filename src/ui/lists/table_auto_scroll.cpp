/*
 * Moves a table left a little each frame and puts it back at its start once it has passed the end
 * position computed at start. Without a table that end is never set, and the frame step does
 * nothing.
 */
#include "ui/lists/table_auto_scroll.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/widgets/root.h"
#include "platform/widgets/scrolling/arrangers.h"
#include "ui/pages/ui_manager.h"

void TableAutoScroll::DeclareFields(Fields& fields) {
  fields("uiTable", uiTable)("speed", speed)("recoveryIndex", recoveryIndex);
}

void TableAutoScroll::OnStarted() {
  if (!uiTable) uiTable = GetNode().Get<platform::Table>();
  if (!uiTable) return platform::Log::Error("TableAutoScroll cannot find a Table on " + GetNode().Path());
  // The table may start later than this component, and its children are measured now.
  uiTable->Reposition();
  Node& table = uiTable->GetNode();
  startX_ = -static_cast<float>(Corvane::UIManager::Instance()->uiRoot->manualWidth / 2);
  table.SetLocalPosition({startX_, 0, 0});
  // With a start of -640 and the child at 900 inside the table, the end is -1540: there the child
  // stands at -1540 + 900 = -640, the left edge.
  endX_ = startX_ - table.Child(recoveryIndex).LocalPosition().x;
}

void TableAutoScroll::OnFrameStep() {
  if (!endX_ || !uiTable) return;
  Node& table = uiTable->GetNode();
  const Vec3 position = table.LocalPosition();
  table.SetLocalPosition(position.x < *endX_ ? Vec3(startX_, 0, 0)
                                             : position - Vec3(speed * platform::Clock::Delta(), 0, 0));
}
