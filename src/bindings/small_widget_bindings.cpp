/*
 * Exposes a set of small interface components to Lua: automatic lookup, a score line, a slider,
 * sprite animation, draw sorting and plain data markers. BindSmallWidgets registers the first four
 * itself and leaves sorting and markers to two local helpers. Data that scripts may edit freely is
 * bound as fields, and values that need code to run on access are bound as properties.
 */
#include "bindings/bindings.h"
#include "platform/lua/binder.h"
#include "platform/widgets/widget.h"
#include "ui/sorting/ui_partical_clip.h"
#include "ui/sorting/ui_sort_behavior.h"
#include "ui/widgets/auto_find_widget.h"
#include "ui/widgets/markers.h"
#include "ui/widgets/play_animation.h"
#include "ui/widgets/progress_widgets.h"

namespace {

void BindSorting(lua::State& lua) {
  // The field widgetInFrontOfMe and the AddQueue value are plain data; writing them runs no code,
  // and UpdateSortUI is a separate call.
  lua.Class<UISortBehavior>("UISortBehavior")
      .Field("widgetInFrontOfMe", &UISortBehavior::widgetInFrontOfMe)
      .Field("AddQueue", &UISortBehavior::AddQueue)
      .Method("UserStart", &UISortBehavior::UserStart)
      .Method("UpdateSortUI", &UISortBehavior::UpdateSortUI);
  lua.Class<RendererDepth>("RendererDepth")
      .Field("target_widget", &RendererDepth::target_widget)
      .Field("order", &RendererDepth::order);
  // Registered with no members of its own, so Lua knows the type but gets nothing specific to call
  // on it here.
  lua.Class<UIParticalClip>("UIParticalClip");
}

// TypeClass is nested inside FindPathManager in C++ but gets a flat name in Lua.
void BindMarkers(lua::State& lua) {
  using TypeClass = FindPathManager::TypeClass;
  lua.Enum<FindType>("FindType");
  lua.Class<TypeClass>("TypeClass").Field("typeStyle", &TypeClass::typeStyle).Field("id", &TypeClass::id);
  // The Lua name "typeid" maps to the member typeId, because typeid is a keyword in C++ and can't
  // name a member.
  lua.Class<FindPathManager>("FindPathManager")
      .Field("typeid", &FindPathManager::typeId)
      .Field("typeClassList", &FindPathManager::typeClassList);
  lua.Class<UIProperty>("UIProperty").Field("InstanceID", &UIProperty::InstanceID);
  lua.Class<BornPlotAnim>("BornPlotAnim")
      .Field("IsHaveBornPlot", &BornPlotAnim::IsHaveBornPlot)
      .Field("perfab", &BornPlotAnim::perfab)
      .Field("IsHaveBossPlot", &BornPlotAnim::IsHaveBossPlot)
      .Field("perfab_boss", &BornPlotAnim::perfab_boss);
}

}  // namespace

void BindSmallWidgets(lua::State& lua) {
  // Get is a plain function called without an instance; the remaining entries need a widget as
  // self.
  lua.Class<AutoFindWidget>("AutoFindWidget")
      .Function("Get", &AutoFindWidget::Get)
      .Method("setCallBack", &AutoFindWidget::setCallBack)
      .Method("GetComponentByNameAndType", &AutoFindWidget::GetComponentByNameAndType)
      .Method("GetAllComponents", &AutoFindWidget::GetAllComponents);

  lua.Class<DrawScoreLine>("DrawScoreLine")
      .Field("jindu_start", &DrawScoreLine::jindu_start)
      .Field("jindu_end", &DrawScoreLine::jindu_end)
      .Field("start_trans", &DrawScoreLine::start_trans)
      .Field("end_trans", &DrawScoreLine::end_trans)
      .Field("line_sp", &DrawScoreLine::line_sp)
      .Method("StartDrawLine", &DrawScoreLine::StartDrawLine);

  // Assigning value runs SetValue, whereas StartValue, EndValue and upwidets are written straight
  // into the object without any setter.
  lua.Class<BrenvoSlider>("BrenvoSlider")
      .Field("StartValue", &BrenvoSlider::StartValue)
      .Field("EndValue", &BrenvoSlider::EndValue)
      .Field("upwidets", &BrenvoSlider::upwidets)
      .Property("value", &BrenvoSlider::Value, &BrenvoSlider::SetValue);

  // The max entry is read through a getter and has no setter, while the neighbouring animation
  // settings are open fields.
  lua.Class<PlayAnimation>("PlayAnimation")
      .Field("dt", &PlayAnimation::dt)
      .Field("mIsPlay", &PlayAnimation::mIsPlay)
      .Field("mPrefix", &PlayAnimation::mPrefix)
      .Field("mSnap", &PlayAnimation::mSnap)
      .Field("spriteNameList", &PlayAnimation::spriteNameList)
      .Property("max", &PlayAnimation::max)
      .Method("InitPrefixName", &PlayAnimation::InitPrefixName)
      .Method("ReSet", &PlayAnimation::ReSet);

  BindSorting(lua);
  BindMarkers(lua);
}
