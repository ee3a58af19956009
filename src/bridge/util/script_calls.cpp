/*
 * Links native code with the scripts: calls by name, notes on the hub, garbage collection and
 * click handlers. The calls by name all end in the CallMethodFullName that takes lua::Arguments,
 * the one place that checks for a script host. NewLuaTable goes the same way, and
 * ConvertToMyUnit64Table builds on it.
 */
#include "bridge/util/script_calls.h"

#include <fmt/format.h>

#include "bridge/script/lua_manager.h"
#include "foundation/hub/app_facade.h"
#include "foundation/script_uint64.h"
#include "platform/assets/bundle.h"
#include "platform/widgets/events/event_listener.h"

namespace Corvane::Util {
namespace {

/// Responders need not know about scripts, so plain values travel as themselves.
std::any NoteBody(const LuaValue& body) {
  // Nil becomes an any without a value, so a responder can tell it from false or 0 with
  // has_value().
  if (body.IsNil()) return {};
  if (body.IsBool()) return body.AsBool();
  if (body.IsNumber()) return body.AsNumber();
  if (body.IsText()) return body.AsText();
  if (body.IsTable()) return body.AsTable();
  if (body.IsFunction()) return body.AsFunction();
  if (body.IsObject()) return body.AsObject();
  // A kind that none of the tests above matched stays wrapped as a LuaValue.
  return body;
}

}  // namespace

LuaValue CallMethodFullName(std::string_view funcname, lua::Arguments arguments) {
  LuaManager* manager = Common::luaManager.Get();
  return manager ? manager->CallFunction(funcname, arguments) : LuaValue();
}

LuaValue CallMethod(std::string_view module, std::string_view func, lua::Arguments arguments) {
  // On the stack: battles make these calls in frames that must not allocate.
  fmt::memory_buffer name;
  // The buffer starts with storage inside itself; only a name too long for that goes to the heap.
  fmt::format_to(fmt::appender(name), "{0}.{1}", module, func);
  // The length is passed along because the buffer has no terminating zero.
  return CallMethodFullName({name.data(), name.size()}, arguments);
}

void CallFuncNoRetNoArgs(std::string_view funcName) { CallMethodFullName(funcName); }

LuaTable NewLuaTable() { return CallMethodFullName("CreateNewTable").AsTable(); }

void SendNotification(std::string_view orderNote, const LuaValue& body) {
  const auto hub = Common::facade;
  if (!hub) throw std::logic_error("there is no notification hub");
  hub->SendNotification(std::string(orderNote), NoteBody(body));
}

void ClearMemory(bool flag) {
  // What the scripts have dropped counts as used until they are collected.
  if (Common::luaManager) Common::luaManager->LuaGC();
  if (flag) platform::Bundle::ReleaseUnusedAssets();
}

void AddClick(Node& go, LuaFunction luafuc) {
  if (!luafuc) throw std::invalid_argument("a click handler must be a function");
  // The handler holds its own copy of the function, which outlives this call. The clicked node is
  // dropped, so the script function must know its node by itself.
  platform::EventListener::Get(go).onClick.Add([luafuc](Handle<Node>) { luafuc.CallLittleGC(); });
}

}  // namespace Corvane::Util

LuaTable MyTools::ConvertToMyUnit64Table(uint64_t num) {
  const LuaTable pair = Corvane::Util::NewLuaTable();
  SetUnit64(pair, num);
  return pair;
}
