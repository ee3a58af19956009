#include "bridge/script/lua_helper.h"

#include <fmt/core.h>

#include "bridge/script/lua_manager.h"
#include "platform/core/log.h"
#include "platform/text/utf8.h"

namespace LuaHelper {

LuaValue GetType(const std::string& classname) {
  const lua::State* state = Common::luaManager ? Common::luaManager->Lua() : nullptr;
  if (const LuaTable bound = state ? state->FindClass(classname) : LuaTable()) return bound;
  return platform::ComponentType::Find(classname) ? LuaValue(classname) : LuaValue();
}

platform::Action Action(LuaFunction func) {
  return [func] { func.CallLittleGC(); };
}

std::function<void(Handle<Node>)> VoidDelegate(LuaFunction func) {
  return [func](Handle<Node> go) { func.CallLittleGC(go); };
}

void OnCallLuaFunc(std::string_view data, const LuaFunction& func) {
  func.CallLittleGC(data);
  platform::Log::Warning(fmt::format("OnCallLuaFunc length:>>{}", data.size()));
}

void OnJsonCallFunc(std::string_view data, const LuaFunction& func) {
  platform::Log::Warning(
      fmt::format("OnJsonCallback data:>>{} lenght:>>{}", data, platform::Utf8::Utf16Length(data)));
  func.CallLittleGC(data);
}

}  // namespace LuaHelper
