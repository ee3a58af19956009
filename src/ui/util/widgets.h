#pragma once

#include <string>
#include <string_view>

#include "bridge/script/lua_types.h"
#include "foundation/engine_types.h"

namespace platform {
class EventCamera;
class Label;
class Picture;
}  // namespace platform

/// Widget, panel and popup-list settings for the scripts. Unless it says otherwise, each does nothing for a
/// node that lacks the widget concerned.
namespace Corvane::Util {

void SetUIButtonEnable(Node& obj, bool enabled);
/// Greys the sprites as below, and switches the first box collider on or below the node.
void SetCustomButtonEnable(Node& obj, bool enabled);
/// For the sprites of the node and its active descendants.
void SetSpriteGray(Node& obj, bool isGray);
/// The second node's sprite takes the atlas of the first one's.
void SetAtlas(Node& trans1, Node& Trans2);
/// Shows a texture of the built-in resources, or nothing when there is none at that path.
void ChangeTexture(platform::Picture& go, std::string_view path);

void SetUIPanelAlpha(Node& obj, float alpha);
/// Puts the panel of `newPanel`, which must have one, just above the nearest panel on or above `obj`.
void SetPanelDepthOnParent(Node& obj, Node& newPanel);
/// 0 is the top left and 8 the bottom right, row by row. Throws for another number and without a widget.
void SetWidgetPivot(Node& obj, int32_t pivot);
void SetAnchor(Node& obj, Handle<Node> target, int32_t left, int32_t bottom, int32_t right, int32_t top);
void SetUICameraEventReceiverMask(Handle<platform::EventCamera> ui_camera, int32_t value);

/// The link under the last touch; empty when there is none.
std::string GetURLOnClick(Handle<platform::Label> lbl);
/// A label wider than `width` wraps at it from now on.
void CheckUILabelWidthResizeHeight(platform::Label& content_lbl, int32_t width);

/// Sorts every renderer of `obj` and its active descendants in front of the other node's widget, or behind;
/// nothing when either node is missing or the other has no widget.
void AddUISortBehavior(Handle<Node> obj, Handle<Node> widgetInFrontOfMe, bool addQueue);

/// Replaces the list's items; an entry that is no text becomes an empty item. Without a default value the
/// first text is chosen.
void SetUIPopupItem(Handle<Node> go, const LuaTable& itemTab, const std::string& defualtValue);
/// The same, and `changeCall(value)` hears of every change, this first choice included.
void InitUIPopupList(Handle<Node> go, const LuaTable& itemTab, LuaFunction changeCall,
                     const std::string& defualtValue);

}  // namespace Corvane::Util
