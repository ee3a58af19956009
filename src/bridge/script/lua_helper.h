#pragma once

#include <functional>
#include <string_view>

#include "bridge/script/lua_types.h"
#include "foundation/common.h"

/// Accessors and adapters for the scripts.
namespace LuaHelper {

/// A bound class's table. For a component class that is not bound, its name, which serves wherever a
/// class is asked for. Otherwise nil.
LuaValue GetType(const std::string& classname);

inline Handle<PageManager> GetPageManager() { return Common::pageManager; }
inline Handle<Corvane::UIManager> GetUIManager() { return Common::uiManager; }
inline Handle<Corvane::ResourceManager> GetResManager() { return Common::resourceManager; }
inline Handle<NetworkManager> GetNetManager() { return Common::networkManager; }
inline Handle<GameManager> GetGameManager() { return Common::gameManager; }
inline Handle<AudioManager> GetAudioManager() { return Common::audioManager; }

/// A callback that calls `func` without arguments, and a widget handler that calls it with the node.
platform::Action Action(LuaFunction func);
std::function<void(Handle<Node>)> VoidDelegate(LuaFunction func);

/// Each calls `func`, when there is one, with the data, and logs the data's length.
void OnCallLuaFunc(std::string_view data, const LuaFunction& func);
void OnJsonCallFunc(std::string_view data, const LuaFunction& func);

/// In bytes.
inline int32_t GetPbLuaLength(std::string_view data) { return static_cast<int32_t>(data.size()); }

}  // namespace LuaHelper
