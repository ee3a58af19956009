/*
 * Hands the nine input and drag component types to the platform in a single call; a type missing
 * from that list is included here but not registered by it.
 */
#include "ui/input/input_components.h"

#include "ui/drag/my_ui_drag_item.h"
#include "ui/drag/ui_drag_drop_item_exchange.h"
#include "ui/drag/ui_long_press_drag.h"
#include "ui/drag/ui_muti_drag_object.h"
#include "ui/input/guide_event_listener.h"
#include "ui/input/input_manager.h"
#include "ui/input/spin_with_mouse.h"
#include "ui/input/ui_long_press.h"

void RegisterInputComponents() {
  platform::RegisterComponents<InputManager, UILongPress, GuideEventListener, SpinWithMouse, UILongPressDrag,
                               UIDragDropItemExchange, MyUIDragItem, UIMutiDragObject, UIDragMutiObject>();
}
