/*
 * Owns a Lua state, the classes bound to it and the calls native code makes into it. The
 * constructor fills the fixed registry slots, then loads the support script, whose functions
 * CallSupport later uses to create class records and link bases. Calls go through a Visit, which
 * raises `depth_`; that count limits nesting and also delays lua_close until no Visit is left.
 * NearestClass picks the class for an object and caches the answer until a class or base changes.
 */
#include "platform/lua/runtime.h"

namespace platform::lua {
namespace {

/// Scripts and native code calling each other deeper than this would run the C++ stack out.
constexpr int kMaxDepth = 200;

int AddTraceback(lua_State* lua) {
  if (!lua_isstring(lua, 1) && !(luaL_callmeta(lua, 1, "__tostring") && lua_isstring(lua, -1))) {
    lua_pushfstring(lua, "the script raised a %s value", luaL_typename(lua, 1));
  }
  // An error that has crossed native code already carries the whole trace.
  const char* message = lua_tostring(lua, -1);
  if (!std::strstr(message, "\nstack traceback:")) luaL_traceback(lua, lua, message, 1);
  return 1;
}

void PushWeakTable(lua_State* lua) {
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushliteral(lua, "v");
  lua_setfield(lua, -2, "__mode");
  lua_setmetatable(lua, -2);
}

int Depth(const BoundClass* bound) { return bound ? 1 + Depth(bound->base) : 0; }

}  // namespace

Runtime::Runtime() : thread_(luaL_newstate()) {
  if (!thread_) throw Error("cannot create a Lua state");
  lua_pushlightuserdata(thread_, this);
  lua_rawseti(thread_, LUA_REGISTRYINDEX, kRuntimeSlot);
  for (const int slot : {kObjectBoxesSlot, kSharedBoxesSlot}) {
    PushWeakTable(thread_);
    lua_rawseti(thread_, LUA_REGISTRYINDEX, slot);
  }
  lua_pushcfunction(thread_, AddTraceback);
  lua_rawseti(thread_, LUA_REGISTRYINDEX, kTracebackSlot);
  luaL_openlibs(thread_);

  // Visit's calls use the traceback slot, so the slots have to be filled before this.
  const Visit lua(*this);
  lua.BeginCall();
  luaL_loadbuffer(lua, kSupportScript.data(), kSupportScript.size(), "=[runtime]");
  lua_pushcfunction(lua, Box::Collect);
  lua_pushcfunction(lua, Box::ToString);
  lua.Call(2);
  lua_rawseti(lua, LUA_REGISTRYINDEX, kSupportSlot);
}

Runtime& Runtime::Of(lua_State* lua) {
  lua_rawgeti(lua, LUA_REGISTRYINDEX, kRuntimeSlot);
  auto* runtime = static_cast<Runtime*>(lua_touserdata(lua, -1));
  lua_pop(lua, 1);
  return *runtime;
}

void Runtime::Close() {
  // With `thread_` null the runtime counts as closed at once, while `closing_` keeps the state for
  // scripts still running; the last Visit then calls FinishClosing.
  closing_ = std::exchange(thread_, nullptr);
  untilClosed_ = shared_from_this();
  if (depth_ == 0) FinishClosing();
}

void Runtime::FinishClosing() {
  // Holds the runtime until lua_close is done, since finalisers run in it; the runtime may be
  // destroyed when this returns.
  const auto self = std::move(untilClosed_);
  lua_close(std::exchange(closing_, nullptr));
}

BoundClass& Runtime::NewClass(std::string name) {
  // A deque does not move its elements when it grows at the end, so pointers to classes stay
  // valid.
  BoundClass& bound = classes_.emplace_back(BoundClass{.runtime = this, .name = std::move(name)});
  const Visit lua(*this);
  lua.CallSupport("newClass", {bound.name});
  lua_getfield(lua, -1, "metatable");
  bound.metatable = luaL_ref(lua, LUA_REGISTRYINDEX);
  bound.record = luaL_ref(lua, LUA_REGISTRYINDEX);
  return bound;
}

BoundClass* Runtime::FindClass(const std::type_info& type) const {
  const auto found = classesByType.find(&type);
  return found == classesByType.end() ? nullptr : found->second;
}

BoundClass& Runtime::ClassOf(const stack::NativeType& native) {
  // References into an unordered_map survive a rehash, so the nested ClassOf below may add an
  // entry.
  BoundClass*& bound = classesByType[&native.type];
  if (!bound) bound = &NewClass(ClassName(native.type));
  if (!bound->native) {
    bound->native = &native;
    nearest_.clear();
    if (native.isInstance && native.type != typeid(Object)) SetBase(*bound, ClassOf(kNativeType<Object>));
  }
  return *bound;
}

void Runtime::SetBase(BoundClass& bound, const BoundClass& base) {
  bound.base = &base;
  nearest_.clear();
  Visit(*this).CallSupport("setBase", {InRegistry{bound.record}, InRegistry{base.record}});
}

const BoundClass& Runtime::NearestClass(const Object& object) {
  const BoundClass*& nearest = nearest_[&typeid(object)];
  if (!nearest) nearest = FindClass(typeid(object));
  if (nearest) return *nearest;
  for (const BoundClass& bound : classes_) {
    const bool fits = bound.native && bound.native->isInstance && bound.native->isInstance(object);
    // With Object at depth 1 and a class Door on it at 2, an unbound subclass of Door gets Door;
    // on a tie the class created first wins.
    if (fits && Depth(&bound) > Depth(nearest)) nearest = &bound;
  }
  return *nearest;
}

void Visit::Call(int argumentCount) const {
  if (runtime_.depth_ > kMaxDepth) throw Error("scripts and native code call each other too deeply");
  // The handler lies below the function and its arguments: with two arguments it is at -4.
  if (lua_pcall(lua_, argumentCount, 1, -argumentCount - 2) == LUA_OK) return;
  const char* message = lua_tostring(lua_, -1);
  throw Error(message ? message : "unknown script error");
}

void Visit::Call(Arguments arguments) const {
  int count = 0;
  for (const Argument& argument : arguments) {
    argument.Push(lua_);
    // Dropping a nil moves later arguments forward: (1, nil, 3) arrives as (1, 3).
    if (lua_isnil(lua_, -1)) {
      lua_pop(lua_, 1);
    } else {
      ++count;
    }
  }
  Call(count);
}

void Visit::CallSupport(const char* name, Arguments arguments) const {
  BeginCall();
  lua_rawgeti(lua_, LUA_REGISTRYINDEX, kSupportSlot);
  lua_getfield(lua_, -1, name);
  // Takes the support table out from under the function, so that BeginCall's value lies directly
  // below it.
  lua_remove(lua_, -2);
  for (const Argument& argument : arguments) argument.Push(lua_);
  Call(static_cast<int>(arguments.size()));
}

}  // namespace platform::lua
