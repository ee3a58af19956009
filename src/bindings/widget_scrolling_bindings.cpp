/*
 * Publishes the arrangers, the scroll view, the snapping and wrapping helpers and the carousel to
 * Lua. BindWidgetScrolling runs four local helpers in turn on the same Lua state, and each
 * registers one family of classes. Within a family, enums come before the classes whose fields use
 * them, and base classes before those derived from them. Most entries pass a C++ member straight
 * through; a few lambdas in the scroll view adapt the argument list that scripts use. No state is
 * held here.
 */
#include "bindings/bindings.h"
#include "platform/lua/binder.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/arrangers.h"
#include "platform/widgets/scrolling/carousel.h"
#include "platform/widgets/scrolling/child_snap.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/scrolling/wrap_content.h"

using namespace platform;

namespace {

void BindArrangers(lua::State& lua) {
  lua.Enum<ChildOrder>("ChildOrder");
  // Grid and Table name Arranger as their base, so `order`, ChildList and the two Reposition
  // methods are bound once here and not repeated below. A member that both arrangers share belongs
  // in this chain.
  lua.Class<Arranger>("Arranger")
      .Field("order", &Arranger::order)
      .Method("ChildList", &Arranger::ChildList)
      .Method("Reposition", &Arranger::Reposition)
      .Method("RepositionLater", &Arranger::RepositionLater);

  lua.Enum<Flow>("Flow");
  lua.Class<Grid, Arranger>("Grid")
      .Field("flow", &Grid::flow)
      .Field("cellSize", &Grid::cellSize)
      .Field("maxPerLine", &Grid::maxPerLine)
      .Field("pivot", &Grid::pivot);

  lua.Class<Table, Arranger>("Table").Field("columns", &Table::columns).Field("padding", &Table::padding);
}

void BindScrollView(lua::State& lua) {
  lua.Enum<ScrollMovement>("ScrollMovement");
  lua.Enum<ScrollEffect>("ScrollEffect");
  // Three methods go through lambdas that accept one more LuaValue than the C++ method takes and
  // drop it: SetMyDragAmount, OnRightOnEnable and OnCenterOnEnable. A script call with x, y and a
  // further value therefore reaches C++ as SetMyDragAmount(x, y). Binding the members directly
  // would change the signature that scripts see. Among the properties only `currentMomentum` can
  // be assigned, through SetCurrentMomentum; the bounds, the panel and the dragging state are
  // read-only. IsComeTop and IsFirst are fields despite their names, whereas IsContainsBounds and
  // IsShouldMove run a getter.
  lua.Class<ScrollView>("ScrollView")
      .Property("panel", &ScrollView::GetPanel)
      .Field("movement", &ScrollView::movement)
      .Field("customMovement", &ScrollView::customMovement)
      .Field("dragEffect", &ScrollView::dragEffect)
      .Field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
      .Field("disableDragIfFits", &ScrollView::disableDragIfFits)
      .Field("contentPivot", &ScrollView::contentPivot)
      .Field("momentumAmount", &ScrollView::momentumAmount)
      .Field("wheelStep", &ScrollView::wheelStep)
      .Field("horizontalScrollBar", &ScrollView::horizontalScrollBar)
      .Field("verticalScrollBar", &ScrollView::verticalScrollBar)
      .Field("IsComeTop", &ScrollView::IsComeTop)
      .Field("IsFirst", &ScrollView::IsFirst)
      .Field("cache_V3", &ScrollView::cache_V3)
      .Field("centerOnChild", &ScrollView::centerOnChild)
      .Field("rightOnChild", &ScrollView::rightOnChild)
      .Event("onDragStarted", &ScrollView::onDragStarted)
      .Event("onDragFinished", &ScrollView::onDragFinished)
      .Event("onStoppedMoving", &ScrollView::onStoppedMoving)
      .Property("contentBounds", &ScrollView::ContentBounds)
      .Property("IsContainsBounds", &ScrollView::IsContainsBounds)
      .Property("IsShouldMove", &ScrollView::IsShouldMove)
      .Property("isDragging", &ScrollView::IsDragging)
      .Property("currentMomentum", &ScrollView::CurrentMomentum, &ScrollView::SetCurrentMomentum)
      .Method("MoveRelative", &ScrollView::MoveRelative)
      .Method("SetDragAmount", &ScrollView::SetDragAmount)
      .Method("SetMyDragAmount",
              [](ScrollView& view, float x, float y, LuaValue) { view.SetMyDragAmount(x, y); })
      .Method("ResetPosition", &ScrollView::ResetPosition)
      .Method("ResetLastPosition", &ScrollView::ResetLastPosition)
      .Method("MoveTrueRelativeAndResetPosition", &ScrollView::MoveTrueRelativeAndResetPosition)
      .Method("RestrictWithinBounds", &ScrollView::RestrictWithinBounds)
      .Method("OnSpringMove", &ScrollView::OnSpringMove)
      .Method("DisableSpring", &ScrollView::DisableSpring)
      .Method("UpdateScrollbars", &ScrollView::UpdateScrollbars)
      .Method("OnRightOnEnable", [](ScrollView& view, LuaValue) { view.OnRightOnEnable(); })
      .Method("OnRightOnDisable", &ScrollView::OnRightOnDisable)
      .Method("OnCenterOnEnable", [](ScrollView& view, LuaValue) { view.OnCenterOnEnable(); })
      .Method("Press", &ScrollView::Press)
      .Method("MyPress", &ScrollView::MyPress)
      .Method("Drag", &ScrollView::Drag)
      .Method("Scroll", &ScrollView::Scroll);

  lua.Class<ScrollGrip>("ScrollGrip").Field("scrollView", &ScrollGrip::scrollView);
}

void BindListHelpers(lua::State& lua) {
  // CenterOn is registered twice under one name, once for a node alone and once for a node with a
  // Vec3. lua::Overload picks the C++ overload by its parameter types, because
  // `&ChildSnap::CenterOn` alone would be ambiguous. A further overload needs its own line of this
  // form. `onFinished` and `onCenter` are bound as fields here, while the carousel's `onCenter` is
  // an Event, so the two are not registered alike.
  lua.Class<ChildSnap>("ChildSnap")
      .Field("springStrength", &ChildSnap::springStrength)
      .Field("nextPageThreshold", &ChildSnap::nextPageThreshold)
      .Field("onFinished", &ChildSnap::onFinished)
      .Field("onCenter", &ChildSnap::onCenter)
      .Property("centeredObject", &ChildSnap::CenteredObject)
      .Method("Recenter", &ChildSnap::Recenter)
      .Method("CenterOn", lua::Overload<Handle<Node>>(&ChildSnap::CenterOn))
      .Method("CenterOn", lua::Overload<Handle<Node>, Vec3>(&ChildSnap::CenterOn));
  // Adds no members of its own. Scripts get a separate class name whose fields and methods come
  // from ChildSnap.
  lua.Class<CenterOnChild, ChildSnap>("CenterOnChild");

  // `onInitializeItem` is bound as a field, not as an Event, alongside the item size and the index
  // limits. Assigning one of these calls no method, so neither ResetChildPositions nor Wrap is run
  // by the assignment.
  lua.Class<WrapContent>("WrapContent")
      .Field("itemSize", &WrapContent::itemSize)
      .Field("minIndex", &WrapContent::minIndex)
      .Field("maxIndex", &WrapContent::maxIndex)
      .Field("onInitializeItem", &WrapContent::onInitializeItem)
      .Method("ResetChildPositions", &WrapContent::ResetChildPositions)
      .Method("Wrap", &WrapContent::Wrap);
}

void BindCarousel(lua::State& lua) {
  lua.Enum<ItemViewRuleType>("ItemViewRuleType");
  lua.Class<CarouselItem>("CarouselItem").Property("centerOffset", &CarouselItem::CenterOffset);
  // Assigning `value` runs SetValue, and CenterOn and Turn are separate methods next to it.
  // `centeredItem` has no setter. Fields such as `items` and `cellWidth` are written without a
  // call to Rebuild, which scripts can make themselves.
  lua.Class<Carousel>("Carousel")
      .Field("items", &Carousel::items)
      .Field("cellWidth", &Carousel::cellWidth)
      .Field("duration", &Carousel::duration)
      .Field("startIndex", &Carousel::startIndex)
      .Field("NowViewRuleType", &Carousel::NowViewRuleType)
      .Event("onCenter", &Carousel::onCenter)
      .Property("value", &Carousel::Value, &Carousel::SetValue)
      .Property("centeredItem", &Carousel::CenteredItem)
      .Method("CenterOn", &Carousel::CenterOn)
      .Method("Turn", &Carousel::Turn)
      .Method("Rebuild", &Carousel::Rebuild);
}

}  // namespace

// Arrangers, scroll view, list helpers and carousel share no base class across these groups, so a
// class added to one helper may not rely on another's registration unless this order provides it.
void BindWidgetScrolling(lua::State& lua) {
  BindArrangers(lua);
  BindScrollView(lua);
  BindListHelpers(lua);
  BindCarousel(lua);
}
