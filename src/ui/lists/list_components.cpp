#include "ui/lists/list_components.h"

#include "bridge/util/script_calls.h"
#include "platform/widgets/scrolling/carousel.h"
#include "platform/widgets/widget_hooks.h"
#include "ui/lists/my_drag_scroll_view.h"
#include "ui/lists/scroll_view_re_set.h"
#include "ui/lists/sub_item_on_click.h"
#include "ui/lists/sub_item_on_select.h"
#include "ui/lists/table_auto_scroll.h"
#include "ui/lists/ui_better_grid.h"
#include "ui/lists/ui_right_on_child.h"
#include "ui/lists/ui_tween_move.h"

using namespace platform;

void RegisterListComponents() {
  RegisterComponents<UIBetterGrid, UITweenMove, UITweenMoveValue, UIRightOnChild, UIRightOnClick, SubItemOnClick,
                     SubItemOnSelect, SubItemChildOnSelect, MyDragScrollView, ScrollViewReSet, TableAutoScroll>();
  WidgetHooks::Get().carouselPlacing = [](CarouselItem& item, const CarouselPlacement& at) {
    Corvane::Util::CallMethod("ArtifactCtrl", "UpdateEnhanceScrollView", item, at.x, at.rotation, at.scale, at.depth);
  };
}
