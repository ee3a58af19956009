/*
 * Opens the draggable items of the battle interface to Lua: a general drag item and the skill item
 * derived from it, which inherits its methods and fields.
 */
#include "battle/presentation/commander/skill_ui_drag_item.h"
#include "bindings/bindings.h"
#include "platform/lua/binder.h"

void BindDragItems(lua::State& lua) {
  lua.Class<UIDragItem>("UIDragItem")
      .Method("StartDragging", &UIDragItem::StartDragging)
      .Method("StopDragging", &UIDragItem::StopDragging)
      .Field("restriction", &UIDragItem::restriction)
      .Field("pressAndHoldDelay", &UIDragItem::pressAndHoldDelay)
      .Field("interactable", &UIDragItem::interactable)
      .Field("oldPosition", &UIDragItem::oldPosition)
      .Field("total_delta", &UIDragItem::total_delta);

  // The first three entries use Variable, as BindDebugger does for a namespace variable, and not
  // Field as for the data of one item; treat them as shared between items.
  lua.Class<SkillUIDragItem, UIDragItem>("SkillUIDragItem")
      .Variable("drag_Target", &SkillUIDragItem::drag_Target)
      .Variable("current", &SkillUIDragItem::current)
      .Variable("target_pos", &SkillUIDragItem::target_pos)
      .Method("RoundOverDragEnd", &SkillUIDragItem::RoundOverDragEnd)
      .Field("DragRight_Y", &SkillUIDragItem::DragRight_Y)
      .Field("state", &SkillUIDragItem::state)
      .Field("DragCallBack", &SkillUIDragItem::DragCallBack);
}
