// Calls between scripts and native code, beside the same calls through Lua's own interface.

#include <lua.hpp>

#include "benchmarks.h"
#include "figures.h"
#include "platform/lua/binder.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

using namespace platform;

namespace {

// An odd number makes the median one middle reading, at index 10 of 21.
constexpr int kRounds = 21;
constexpr int kCalls = 500'000;

// The running total lets the benchmark prove afterwards that no call was lost.
struct Counter : Component {
  int Add(int amount) { return total += amount; }
  int total = 0;
};

/// A userdata whose one method checks nothing.
lua::Value BareObject(lua_State* lua, Counter& counter) {
  *static_cast<Counter**>(lua_newuserdata(lua, sizeof(Counter*))) = &counter;
  // The first table becomes the metatable and the second its __index, so a script's look-up of Add
  // ends in that table without running native code.
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushcfunction(lua, [](lua_State* caller) {
    Counter* self = *static_cast<Counter**>(lua_touserdata(caller, 1));
    lua_pushinteger(caller, self->Add(static_cast<int>(lua_tointeger(caller, 2))));
    return 1;
  });
  lua_setfield(lua, -2, "Add");
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
  const lua::Value object = lua::Value::At(lua, lua_gettop(lua));
  // By now only the userdata is left of what was pushed, so this brings the stack back to its
  // height before the call.
  lua_pop(lua, 1);
  return object;
}

// The work must make exactly kCalls calls, since its whole time is divided by that number: 25 ms
// for the batch is 50 ns a call. The cost of the loop itself is included, on both sides of a
// comparison.
Trial PerCall(Work calls) {
  return [calls] { return ProcessorTime(calls) / kCalls; };
}

void MeasureBoundMethod() {
  constexpr char kLoop[] = "return function(counter, calls) for i = 1, calls do counter:Add(1) end end";
  lua::State state;
  state.Class<Counter>("Counter").Method("Add", &Counter::Add);
  Counter& counter = Node::Create("counter").Add<Counter>();
  const lua::Value bare = BareObject(state.Thread(), counter);
  // A loop each: the compiler specialises a loop for the first kind of object that it meets.
  const lua::Function boundLoop = state.DoString(kLoop).AsFunction();
  const lua::Function bareLoop = state.DoString(kLoop).AsFunction();

  const Comparison times = Compare(kRounds, PerCall([&] { boundLoop.Call(counter, kCalls); }),
                                   PerCall([&] { bareLoop.Call(bare, kCalls); }));
  // Both loops add 1 to the same counter, so 21 rounds of two times 500,000 calls make 21,000,000,
  // which an int holds.
  Require(counter.total == 2 * kRounds * kCalls, "every call arrives");
  PrintRatio("a script calls a bound method", times, "bare lua_CFunction", 2);
}

void MeasureDottedName() {
  lua::State state;
  state.DoString("Ctrl = {total = 0} function Ctrl.Add(amount) Ctrl.total = Ctrl.total + amount end");
  const auto byName = [&state] {
    for (int i = 0; i < kCalls; ++i) state.Call("Ctrl.Add", {1});
  };
  const auto bare = [lua = state.Thread()] {
    for (int i = 0; i < kCalls; ++i) {
      lua_getglobal(lua, "Ctrl");
      lua_getfield(lua, -1, "Add");
      lua_pushinteger(lua, 1);
      lua_pcall(lua, 1, 1, 0);
      // lua_pcall has replaced the function and its argument with one value, a nil result or an
      // error message. With Ctrl below it that makes two to remove, or the stack would grow with
      // each call.
      lua_pop(lua, 2);
    }
  };

  const Comparison times = Compare(kRounds, PerCall(byName), PerCall(bare));
  // A failed call is not noticed inside the bare loop, but it would leave this total short.
  Require(state.Find("Ctrl.total").AsNumber() == 2 * kRounds * kCalls, "every call arrives");
  PrintRatio("native code calls a script by dotted name", times, "bare look-ups and lua_pcall", 2);
}

}  // namespace

void MeasureScriptCalls() {
  const Engine engine;
  MeasureBoundMethod();
  MeasureDottedName();
}
