/*
 * Fills the Lua namespace Corvane.Util with helpers for the node tree, prefab loading, tweens,
 * animators, coordinate conversion and widget settings. BindInterfaceUtil opens the namespace once
 * and hands the binder to three helpers, one per topic. Most entries point straight at a C++
 * function; small lambdas step in where a script may leave out an argument or where the C++
 * signature does not fit. The quoted names are what scripts call, so renaming a C++ function does
 * not require changing them.
 */
#include "bindings/bindings.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "platform/assets/bundle.h"
#include "platform/lua/binder.h"
#include "platform/render/camera.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/widget_tools.h"
#include "ui/util/animators.h"
#include "ui/util/camera_points.h"
#include "ui/util/colors.h"
#include "ui/util/nodes.h"
#include "ui/util/tweens.h"
#include "ui/util/widgets.h"

using namespace Corvane::Util;
using lua::Overload;

namespace {

using Flag = std::optional<bool>;
using MaybeText = std::optional<std::string>;

// TrimChild forwards to DestroyChildren, and an omitted flag counts as false. SetObjectLayer is
// registered once for a numeric layer and once for a layer name, so the type of the second
// argument tells them apart. Get likewise has a second form that takes a Component: it looks up
// the component's node and passes that to the node-based Get.
void BindNodes(lua::NamespaceBinder util) {
  util.Function("Child", &Child)
      .Function("Peer", &Peer)
      .Function("ClearChild", &ClearChild)
      .Function("TrimChild",
                [](Handle<Node> go, Flag now) { MyTools::DestroyChildren(go, now.value_or(false)); })
      .Function("CreateGameObject", &CreateGameObject)
      .Function("SetObjectLayer", Overload<Handle<Node>, int32_t>(&MyTools::SetObjectLayer))
      .Function("SetObjectLayer", Overload<Handle<Node>, std::string_view>(&MyTools::SetObjectLayer))
      .Function("GetTransformsInChildren", &GetTransformsInChildren)
      .Function("GetEffectParticleSystem", &GetEffectParticleSystem)
      .Function("Add", &Add)
      .Function("Get", &Get)
      .Function("Get", [](Component& go, std::string_view subnode,
                          lua::ComponentClass type) { return Get(go.GetNode(), subnode, type); })
      .Function("GetOrAddComponent", &GetOrAddComponent)
      .Function("AddComponent",
                [](Handle<Node> go, MaybeText assembly, std::string_view classname) {
                  // The optional assembly sits between two required arguments, so a script without
                  // one still has to pass nil in its place. The nil then becomes a fallback string
                  // before the call.
                  return AddComponent(go, assembly.value_or(""), classname);
                })
      .Function("AddItemToParent", &AddItemToParent)
      .Function("LoadCloneAsset", &LoadCloneAsset)
      .Function("LoadPrefab", &LoadPrefab)
      .Function("LoadUIEffectPrefab", [](const std::string& resName, LuaFunction func, Flag isInstantiate,
                                         Handle<platform::Object> owner) {
        // A missing isInstantiate means true here, whereas the flag of TrimChild falls back to
        // false. For example, (name, func, nil, owner) loads with true; the nil is needed because
        // owner follows the optional flag.
        LoadUIEffectPrefab(resName, func, isInstantiate.value_or(true), owner);
      });
}

void BindMovement(lua::NamespaceBinder util) {
  // The two AddTweenAlpha overloads both take seven arguments, so the count cannot tell them
  // apart. The fifth argument does: withDelay expects a fourth float there, withStyle expects the
  // Lua function and ends with an int32_t instead.
  const auto withDelay = Overload<Node&, float, float, float, float, LuaFunction, LuaValue>(&AddTweenAlpha);
  const auto withStyle = Overload<Node&, float, float, float, LuaFunction, LuaValue, int32_t>(&AddTweenAlpha);
  // AddTweenAlpha carries both overloads, while AddTweenAlphaZf is a second Lua name for the
  // withDelay one. A change to that C++ overload therefore affects both names.
  util.Function("GetNormalizedTime", &GetNormalizedTime)
      .Function("SetAnimatorValue", &SetAnimatorValue)
      .Function("GetAnimatorClipLength", &GetAnimatorClipLength)
      .Function("PlayAnimatorClip", &PlayAnimatorClip)
      .Function("StartRotation", &StartRotation)
      .Function("GetModelHeight", &GetModelHeight)
      .Function("AddTweenPosition", &AddTweenPosition)
      .Function("AddTweenAlpha", withDelay)
      .Function("AddTweenAlpha", withStyle)
      .Function("AddTweenAlphaZf", withDelay)
      .Function("AddTweenScale", &AddTweenScale)
      .Function("StartTweenScaleAnim", &StartTweenScaleAnim)
      .Function("StartTweenPositionAnim", &StartTweenPositionAnim)
      .Function("EndTweenPositionAnim", &EndTweenPositionAnim)
      .Function("DisableTweenAlpha", &DisableTweenAlpha)
      .Function("ChangeItemPosToUI", &ChangeItemPosToUI)
      .Function("Change2DPosTo3DPOS", &Change2DPosTo3DPOS)
      .Function("Change3DPosTo2DPOS", &Change3DPosTo2DPOS);
}

void BindWidgetSettings(lua::NamespaceBinder util) {
  // JustIsColorStr, SetUIPopupItem and InitUIPopupList accept nil for their text argument and
  // substitute a fallback string. Set3DEventLock takes an optional flag and does nothing, so a
  // script can call it without any effect. UpdateWidgetCollider and CalculatePrintedSize come from
  // the platform layer, and the latter runs TextLayout::Measure.
  util.Function("ParseStrToColor", &ParseStrToColor)
      .Function("JustIsColorStr", [](MaybeText text) { return JustIsColorStr(text.value_or("")); })
      .Function("SetLabelGradient", &SetLabelGradient)
      .Function("SetLabeleffectColor", &SetLabeleffectColor)
      .Function("ShowTweenColor", &ShowTweenColor)
      .Function("SetUIButtonEnable", &SetUIButtonEnable)
      .Function("SetCustomButtonEnable", &SetCustomButtonEnable)
      .Function("SetSpriteGray", &SetSpriteGray)
      .Function("SetAtlas", &SetAtlas)
      .Function("ChangeTexture", &ChangeTexture)
      .Function("SetUIPanelAlpha", &SetUIPanelAlpha)
      .Function("SetPanelDepthOnParent", &SetPanelDepthOnParent)
      .Function("SetWidgetPivot", &SetWidgetPivot)
      .Function("SetAnchor", &SetAnchor)
      .Function("UpdateWidgetCollider", &platform::WidgetTools::UpdateWidgetCollider)
      .Function("SetUICameraEventReceiverMask", &SetUICameraEventReceiverMask)
      .Function("Set3DEventLock", [](Flag) {})
      .Function("GetURLOnClick", &GetURLOnClick)
      .Function("CheckUILabelWidthResizeHeight", &CheckUILabelWidthResizeHeight)
      .Function("CalculatePrintedSize", &platform::TextLayout::Measure)
      .Function("AddUISortBehavior", &AddUISortBehavior)
      .Function("SetUIPopupItem", [](Handle<Node> go, LuaTable items,
                                     MaybeText value) { SetUIPopupItem(go, items, value.value_or("")); })
      .Function("InitUIPopupList",
                [](Handle<Node> go, LuaTable items, LuaFunction onChange, MaybeText value) {
                  // The optional value comes last, so scripts can simply leave it off; onChange
                  // before it is not optional.
                  InitUIPopupList(go, items, onChange, value.value_or(""));
                });
}

}  // namespace

void BindInterfaceUtil(lua::State& lua) {
  // The binder is const and each helper takes it by value, so each chains its calls on its own
  // copy while adding to the same namespace.
  const lua::NamespaceBinder util = lua.Namespace("Corvane.Util");
  BindNodes(util);
  BindMovement(util);
  BindWidgetSettings(util);
}
