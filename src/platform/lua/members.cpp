#include <fmt/core.h>

#include <climits>

#include "platform/lua/runtime.h"

namespace platform::lua {
namespace {

struct Closure {
  std::string name;
  std::function<int(lua_State*)> call;
};

/// How many leading arguments suit the overload; all of them plus one when it fits exactly.
int Fit(lua_State* lua, const Callable& overload) {
  int index = overload.hasSelf ? 2 : 1;
  for (const Callable::Matcher* matches = overload.parameters; *matches; ++matches, ++index) {
    if (!(*matches)(lua, index)) return index - 1;
    if (*matches == &Convert<Rest>::Matches) return INT_MAX;
  }
  return index > lua_gettop(lua) ? INT_MAX : index - 1;
}

int ArgumentCount(const Callable& overload) {
  int count = overload.hasSelf;
  for (const Callable::Matcher* matches = overload.parameters; *matches; ++matches) ++count;
  return count;
}

/// Without an exact fit, the nearest overload gets to convert the arguments or to name the wrong one.
[[gnu::noinline]] const Callable& ChooseOverload(lua_State* lua, const std::vector<Callable>& overloads) {
  const Callable* nearest = nullptr;
  std::pair<bool, int> best{false, -1};
  for (const Callable& overload : overloads) {
    const int fit = Fit(lua, overload);
    if (fit == INT_MAX) return overload;
    if (const std::pair score{ArgumentCount(overload) == lua_gettop(lua), fit}; score > best) {
      best = score;
      nearest = &overload;
    }
  }
  return *nearest;
}

std::string Blame(const std::exception& error, bool hasSelf, bool isSetter) {
  const auto* mismatch = dynamic_cast<const stack::Mismatch*>(&error);
  if (!mismatch) return error.what();
  if (hasSelf && mismatch->index == 1) return fmt::format("self: {}", error.what());
  return isSetter ? error.what() : fmt::format("argument {}: {}", mismatch->index - hasSelf, error.what());
}

/// A C++ exception must not reach Lua, and a Lua error must not be raised inside a handler: the
/// handlers below only push the message.
[[gnu::cold]] void PushFailure(lua_State* lua, std::string_view name, std::string_view reason) {
  luaL_where(lua, 1);
  stack::PushText(lua, fmt::format("{}: {}", name, reason));
  lua_concat(lua, 2);
}

int CallMember(lua_State* lua) {
  const Member& member = **static_cast<const Member**>(lua_touserdata(lua, lua_upvalueindex(1)));
  const Callable* overload = member.overloads.data();
  try {
    if (member.overloads.size() > 1) overload = &ChooseOverload(lua, member.overloads);
    return overload->invoke(lua, *overload);
  } catch (const std::exception& error) {
    PushFailure(lua, member.name, Blame(error, overload->hasSelf, member.isSetter));
  }
  return lua_error(lua);
}

Closure& ClosureAt(lua_State* lua, int index) { return *static_cast<Closure*>(lua_touserdata(lua, index)); }

int CallClosure(lua_State* lua) {
  const Closure& closure = ClosureAt(lua, lua_upvalueindex(1));
  try {
    return closure.call(lua);
  } catch (const std::exception& error) {
    PushFailure(lua, closure.name, Blame(error, false, false));
  }
  return lua_error(lua);
}

int CollectClosure(lua_State* lua) {
  // Another finaliser may still call it, so it stays a valid closure that holds nothing.
  Closure& closure = ClosureAt(lua, 1);
  closure.call = nullptr;
  std::string().swap(closure.name);
  return 0;
}

}  // namespace

void PushMember(lua_State* lua, const Member& member) {
  new (lua_newuserdata(lua, sizeof(&member))) const Member*(&member);
  lua_pushcclosure(lua, CallMember, 1);
}

void PushClosure(lua_State* lua, std::string name, std::function<int(lua_State*)> call) {
  new (lua_newuserdata(lua, sizeof(Closure))) Closure{std::move(name), std::move(call)};
  if (luaL_newmetatable(lua, "native closure")) {
    lua_pushcfunction(lua, CollectClosure);
    lua_setfield(lua, -2, "__gc");
  }
  lua_setmetatable(lua, -2);
  lua_pushcclosure(lua, CallClosure, 1);
}

void PushClosure(lua_State* lua, std::function<int(lua_State*)> call) {
  PushClosure(lua, "native callback", std::move(call));
}

}  // namespace platform::lua
