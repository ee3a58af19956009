/*
 * Registers the eleven list component types with the platform in one call. FoldOutRow is not among
 * them: it is the shared base of SubItemOnClick and SubItemOnSelect, which are registered
 * themselves.
 */
#include "ui/lists/list_components.h"

#include "ui/lists/my_drag_scroll_view.h"
#include "ui/lists/scroll_view_re_set.h"
#include "ui/lists/sub_item_on_click.h"
#include "ui/lists/sub_item_on_select.h"
#include "ui/lists/table_auto_scroll.h"
#include "ui/lists/ui_better_grid.h"
#include "ui/lists/ui_right_on_child.h"
#include "ui/lists/ui_tween_move.h"

void RegisterListComponents() {
  platform::RegisterComponents<UIBetterGrid, UITweenMove, UITweenMoveValue, UIRightOnChild, UIRightOnClick,
                               SubItemOnClick, SubItemOnSelect, SubItemChildOnSelect, MyDragScrollView,
                               ScrollViewReSet, TableAutoScroll>();
}
