/*
 * Applies the scripts' settings to buttons, sprites, panels, labels and popup lists. Each function
 * looks up the widget it needs on the node and, in most cases, quietly returns when it is missing.
 * The popup functions build on each other: InitUIPopupList connects the listener and then lets
 * SetUIPopupItem fill the list and choose a value. Nothing is remembered here between calls; the
 * state lives in the widgets.
 */
#include "ui/util/widgets.h"

#include "platform/assets/built_in.h"
#include "platform/core/numbers.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/popup_list.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/sorting/ui_sort_behavior.h"

using platform::Panel;
using platform::Pivot;
using platform::PopupList;
using platform::Sprite;
using platform::Widget;

namespace Corvane::Util {

void SetUIButtonEnable(Node& obj, bool enabled) {
  const auto button = obj.Get<platform::Button>();
  // The setter is skipped when the button already has the wanted state, so repeated calls cause no
  // further state change.
  if (button && button->IsUsable() != enabled) button->SetUsable(enabled);
}

void SetCustomButtonEnable(Node& obj, bool enabled) {
  SetSpriteGray(obj, !enabled);
  if (const auto collider = obj.GetInChildren<platform::BoxCollider>()) collider->SetEnabled(enabled);
}

void SetSpriteGray(Node& obj, bool isGray) {
  for (const Handle<Sprite>& sprite : obj.GetAllInChildren<Sprite>()) sprite->SetIsGray(isGray);
}

void SetAtlas(Node& trans1, Node& Trans2) {
  const Handle<Sprite> from = trans1.Get<Sprite>(), to = Trans2.Get<Sprite>();
  if (from && to) to->SetAtlas(from->GetAtlas());
}

void ChangeTexture(platform::Picture& go, std::string_view path) {
  go.SetMainTexture(platform::BuiltIn::Load<platform::Texture>(path));
}

void SetUIPanelAlpha(Node& obj, float alpha) {
  if (const auto panel = obj.Get<Panel>()) panel->SetAlpha(alpha);
}

void SetPanelDepthOnParent(Node& obj, Node& newPanel) {
  // If the nearest panel has depth 4, the new one gets 5. Without a panel on or above `obj`, the
  // new panel keeps its depth.
  if (const auto below = obj.GetInParents<Panel>())
    newPanel.Get<Panel>()->SetDepth(platform::WrapAdd(below->Depth(), 1));
}

void SetWidgetPivot(Node& obj, int32_t pivot) {
  // The number is tested before the widget is touched, so -1 or 9 throws and leaves the node as it
  // was.
  if (Pivot{pivot} < Pivot::TopLeft || Pivot{pivot} > Pivot::BottomRight) {
    throw std::invalid_argument("there is no pivot " + std::to_string(pivot));
  }
  obj.Get<Widget>()->SetPivot(Pivot{pivot});
}

void SetAnchor(Node& obj, Handle<Node> target, int32_t left, int32_t bottom, int32_t right, int32_t top) {
  if (const auto element = obj.Get<platform::Element>()) element->SetAnchor(target, left, bottom, right, top);
}

void SetUICameraEventReceiverMask(Handle<platform::EventCamera> ui_camera, int32_t value) {
  if (ui_camera) ui_camera->eventMask = value;
}

std::string GetURLOnClick(Handle<platform::Label> lbl) {
  return lbl ? lbl->UrlAt(platform::EventCamera::LastWorldPosition()) : "";
}

void CheckUILabelWidthResizeHeight(platform::Label& content_lbl, int32_t width) {
  // A label that already fits is left alone: with `width` 300, one of 300 keeps its overflow mode
  // and one of 420 is narrowed to 300.
  if (width >= content_lbl.Width()) return;
  content_lbl.SetOverflow(platform::Overflow::ResizeHeight);
  content_lbl.SetWidth(width);
}

void AddUISortBehavior(Handle<Node> obj, Handle<Node> widgetInFrontOfMe, bool addQueue) {
  const Handle<Widget> widget = obj && widgetInFrontOfMe ? widgetInFrontOfMe->Get<Widget>() : nullptr;
  if (!widget) return;
  for (const auto& renderer : obj->GetAllInChildren<platform::Renderer>()) {
    // The sorter sits on the renderer's own node, not on `obj`. Its fields are filled in before
    // UserStart, so that it starts with the widget and the queue side known.
    UISortBehavior& sorter = renderer->GetNode().Add<UISortBehavior>();
    sorter.AddQueue = addQueue;
    sorter.widgetInFrontOfMe = widget;
    sorter.UserStart();
  }
}

void SetUIPopupItem(Handle<Node> go, const LuaTable& itemTab, const std::string& defualtValue) {
  const Handle<PopupList> list = go ? go->Get<PopupList>() : nullptr;
  if (!list) return;
  std::optional<std::string> value;
  // A given default wins over the entries, and it is not checked against them.
  if (!defualtValue.empty()) value = defualtValue;
  list->items.clear();
  for (int i = 1, count = itemTab.Length(); i <= count; ++i) {
    const LuaValue item = itemTab.Get(i);
    // An entry that is no text still takes its place, so list positions match table positions. {5,
    // "b"} gives the items "" and "b", and "b" is chosen.
    list->items.push_back(item.IsText() ? item.AsText() : "");
    if (!value && item.IsText()) value = item.AsText();
  }
  // With neither a default nor a text entry, the list's value is not touched.
  if (value) list->SetValue(*value);
}

void InitUIPopupList(Handle<Node> go, const LuaTable& itemTab, LuaFunction changeCall,
                     const std::string& defualtValue) {
  const Handle<PopupList> list = go ? go->Get<PopupList>() : nullptr;
  if (!list) return;
  // The listener and the dispose hook share one function object, so releasing it through the hook
  // also reaches the listener.
  const auto call = std::make_shared<LuaFunction>(std::move(changeCall));
  // Each change calls a copy, so a call in progress has its own object if the shared one is
  // released meanwhile. The listener is added before the list is filled; otherwise it would miss
  // the first choice.
  list->onChange.Add([call](const std::string& value) { LuaFunction(*call).CallLittleGC(value); });
  list->DisposeLuaFunction = [call] { call->Release(); };
  SetUIPopupItem(go, itemTab, defualtValue);
}

}  // namespace Corvane::Util
