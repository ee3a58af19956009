/*
 * Makes the widget toolkit's classes known to the engine in a single call: the components, from
 * roots and panels to controls, scrolling, tweens and springs, and the atlas as a kind of asset.
 * It keeps no state of its own.
 */
#include "platform/widgets/widget_components.h"

#include "platform/assets/asset_kind.h"
#include "platform/widgets/atlas.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/drag_drop.h"
#include "platform/widgets/controls/popup_list.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/controls/toggle.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/events/event_listener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/root.h"
#include "platform/widgets/scrolling/arrangers.h"
#include "platform/widgets/scrolling/carousel.h"
#include "platform/widgets/scrolling/child_snap.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/scrolling/wrap_content.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tweens/spring.h"
#include "platform/widgets/tweens/widget_tween.h"

namespace platform {

void RegisterWidgetComponents() {
  RegisterComponents<Root, Panel, Widget, Sprite, Picture, Label, EventCamera, EventListener>();
  RegisterComponents<Button, Toggle, Slider, ScrollBar, TextInput, PopupList, DragDropItem, DropContainer>();
  RegisterComponents<Grid, Table, ScrollView, ScrollGrip, CenterOnChild, WrapContent, Carousel,
                     CarouselItem>();
  // Only the concrete tweens are listed. WidgetTween is abstract, since Apply has no body there,
  // and TweenOf is a template that needs its derived class.
  RegisterComponents<PositionTween, RotationTween, ScaleTween, AlphaTween, ColorTween>();
  RegisterComponents<NodeSpring, PanelSpring>();
  // An atlas is an asset, not a component, so it is registered apart, with its suffix.
  RegisterAssetKind<Atlas>(".atlas");
}

}  // namespace platform
