/*
 * Runs scripts and finds globals in one Lua state. An operation opens a `Visit` on the runtime,
 * leaves its result on top of the stack and wraps that in a `Value` or `Table`. To run code,
 * `BeginCall` comes first, then the function is pushed, then `Call` runs it. Files pass from name
 * to path, through the loader, to a compiled chunk, both for `DoFile` and for the scripts' own
 * `require`, `loadfile` and `dofile`.
 */
#include "platform/lua/state.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/lua/file_loader.h"
#include "platform/lua/runtime.h"
#include "platform/text/utf8.h"

extern "C" int luaopen_cjson(lua_State*);
extern "C" int luaopen_cjson_safe(lua_State*);

namespace platform::lua {
namespace {

void PushChunk(lua_State* lua, std::string_view bytes, const std::string& chunkName) {
  bytes = Utf8::WithoutBom(bytes);
  if (luaL_loadbuffer(lua, bytes.data(), bytes.size(), chunkName.c_str()) != LUA_OK) {
    throw Error(lua_tostring(lua, -1));
  }
}

/// "Logic.Network", "Logic/Network" and "Logic/Network.lua" are one file, "Logic/Network".
std::string PathOfScript(std::string_view name) {
  // The suffix goes first, or its dot would become a slash and "Logic.lua" would name "Logic/lua".
  if (name.ends_with(".lua")) name.remove_suffix(4);
  std::string path(name);
  std::ranges::replace(path, '.', '/');
  return path;
}

bool PushFile(lua_State* lua, FileLoader* loader, std::string_view name) {
  const std::string path = PathOfScript(name);
  const std::optional<std::string> bytes = loader ? loader->ReadFile(path) : std::nullopt;
  // The "@" marks the chunk name as a file name for Lua's error messages; the "=" in `DoString`
  // has the name shown as it stands.
  if (bytes) PushChunk(lua, *bytes, "@" + path + ".lua");
  return bytes.has_value();
}

/// Stores the value on top of the stack among the loaded modules.
void StoreModule(lua_State* lua, const char* name) {
  // This registry table is `package.loaded`, where `require` looks before it searches for a file.
  lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
  lua_pushvalue(lua, -2);
  lua_setfield(lua, -2, name);
}

/// For a table that lacks the key itself: pushes what its metatable answers. A
/// script that makes unknown names an error only says that the name is missing.
[[gnu::cold]] void PushInherited(const Visit& lua, int table, std::string_view key) {
  try {
    // The indexing runs inside a support function, so an `__index` that raises an error arrives
    // here as an exception.
    lua.CallSupport("get", {OnStack{table}, key});
  } catch (const Error&) {
    // Exactly one value must be pushed in either case, since the walk reads its result from the
    // top.
    lua_pushnil(lua);
  }
}

/// Pushes the global at the path, on top of what the walk left there, and answers its type.
int PushPath(const Visit& lua, std::string_view path) {
  // After the first step the table is the value found last, which lies at -2 once the next key is
  // pushed. For "Network.OnSocket", `Network` is read from the globals and `OnSocket` from that
  // table.
  for (int table = LUA_GLOBALSINDEX;; table = -2) {
    const size_t dot = path.find('.');
    const std::string_view key = path.substr(0, dot);
    lua_pushlstring(lua, key.data(), key.size());
    lua_rawget(lua, table);
    int type = lua_type(lua, -1);
    if (type == LUA_TNIL && lua_getmetatable(lua, table)) {
      // The metatable was just pushed above the nil, so a nested table now lies two below the top.
      // The globals' pseudo-index does not move.
      PushInherited(lua, table == LUA_GLOBALSINDEX ? table : lua_gettop(lua) - 2, key);
      type = lua_type(lua, -1);
    }
    if (dot == path.npos) return type;
    if (type != LUA_TTABLE) {
      lua_pushnil(lua);
      return LUA_TNIL;
    }
    path.remove_prefix(dot + 1);
  }
}

Value TopValue(lua_State* lua) { return Value::At(lua, lua_gettop(lua)); }

}  // namespace

State::State(std::shared_ptr<FileLoader> loader) : runtime_(std::make_shared<Runtime>()), loader_(loader) {
  runtime_->ClassOf(kNativeType<Object>);
  const Visit lua(*runtime_);
  // The closure holds its own share of the loader. Without a file it returns no value, which the
  // support script turns into its "no script file" message or an error.
  PushClosure(lua, "load", [loader](lua_State* caller) {
    return PushFile(caller, loader.get(), stack::ReadText(caller, 1)) ? 1 : 0;
  });
  lua.CallSupport("useLoader", {OnStack{lua_gettop(lua)}});
}

State::~State() { runtime_->Close(); }

void State::OpenProtobuf() {
  const Visit lua(*runtime_);
  PushProtobufModule(lua);
  StoreModule(lua, "pb");
}

void State::OpenJson() {
  for (const auto& [name, open] : {std::pair{"cjson", &luaopen_cjson}, {"cjson.safe", &luaopen_cjson_safe}}) {
    const Visit lua(*runtime_);
    lua.BeginCall();
    lua_pushcfunction(lua, open);
    lua.Call(0);
    StoreModule(lua, name);
  }
}

void State::Start() {
  // Receives the traceback of a failing listener and the event's name; the remaining listeners
  // still run. Starting again replaces the events, and their listeners are lost.
  const std::function<void(std::string, std::string)> report = Log::Unhandled;
  Visit(*runtime_).CallSupport("defineFrameEvents", {report});
}

Value State::DoString(std::string_view source, std::string_view chunkName) {
  const Visit lua(*runtime_);
  lua.BeginCall();
  PushChunk(lua, source, fmt::format("={}", chunkName));
  lua.Call(0);
  return TopValue(lua);
}

Value State::DoFile(std::string_view name) {
  const Visit lua(*runtime_);
  lua.BeginCall();
  if (!PushFile(lua, loader_.get(), name)) throw Error(fmt::format("cannot open the script {}", name));
  lua.Call(0);
  return TopValue(lua);
}

// Reads the whole file to find out, and does not compile it, so a script with a syntax error
// counts as present.
bool State::HasFile(std::string_view name) const { return loader_ && loader_->ReadFile(PathOfScript(name)); }

Table State::Globals() const { return {Thread(), LUA_GLOBALSINDEX}; }

Table State::NewTable() const {
  const Visit lua(*runtime_);
  lua_newtable(lua);
  return {lua, lua_gettop(lua)};
}

Value State::Find(std::string_view path) const {
  const Visit lua(*runtime_);
  PushPath(lua, path);
  return TopValue(lua);
}

Table State::GetTable(std::string_view path) const {
  Table table = Find(path).AsTable();
  // The empty table is still returned, so the caller must test it.
  if (!table) Log::Error(fmt::format("Lua table {} not exists", path));
  return table;
}

Function State::GetFunction(std::string_view path) const {
  Function function = Find(path).AsFunction();
  if (!function) Log::Error(fmt::format("Lua function {} not exists", path));
  return function;
}

Value State::Call(std::string_view path, Arguments arguments) const {
  const Visit lua(*runtime_);
  // Accepts plain functions only: a table that is callable through `__call` is skipped like a
  // missing name.
  if (PushPath(lua, path) != LUA_TFUNCTION) return {};
  lua.BeginCall();
  // `BeginCall` has put one value above the function, so the function is copied from below it to
  // the top, where the arguments follow.
  lua_pushvalue(lua, -2);
  lua.Call(arguments);
  return lua_isnil(lua, -1) ? Value() : TopValue(lua);
}

// `collect` is Lua's `collectgarbage`, which runs a full cycle when it gets no arguments.
void State::CollectGarbage() { Visit(*runtime_).CallSupport("collect", {}); }

lua_State* State::Thread() const { return runtime_->Thread(); }

}  // namespace platform::lua
