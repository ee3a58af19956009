#pragma once

#include <string_view>

#include "bridge/script/lua_types.h"
#include "foundation/engine_types.h"

/// Calls into the scripts by name. Nil arguments (an empty handle or optional, a null pointer) are left
/// out and the later ones move forward. Without a script host or without the function nothing happens
/// and the result is nil; a script error throws lua::Error. docs/scripting/entries.md lists the names.
namespace Corvane::Util {

LuaValue CallMethodFullName(std::string_view funcname, lua::Arguments arguments);
LuaValue CallMethod(std::string_view module, std::string_view func, lua::Arguments arguments);

template <class... A>
LuaValue CallMethodFullName(std::string_view funcname, const A&... arguments) {
  return CallMethodFullName(funcname, lua::Arguments{lua::Argument(arguments)...});
}
template <class... A>
LuaValue CallMethod(std::string_view module, std::string_view func, const A&... arguments) {
  return CallMethod(module, func, lua::Arguments{lua::Argument(arguments)...});
}

void CallFuncNoRetNoArgs(std::string_view funcName);

/// What the scripts' "CreateNewTable" returns; empty when that is no table.
LuaTable NewLuaTable();

/// Sends a note on the hub at once.
void SendNotification(std::string_view orderNote, const LuaValue& body = {});

/// Collects the scripts' garbage; with `flag`, unused assets are released too.
void ClearMemory(bool flag);

/// Adds a click handler beside those that the node has. It calls the function without arguments.
void AddClick(Node& go, LuaFunction luafuc);

}  // namespace Corvane::Util

namespace MyTools {

/// A new {hiUint, lowUint} pair; empty when the scripts give no table.
LuaTable ConvertToMyUnit64Table(uint64_t num);

}  // namespace MyTools
