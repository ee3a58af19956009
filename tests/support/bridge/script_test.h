#pragma once

#include "bridge/script/lua_manager.h"
#include "support/platform/engine_test.h"
#include "support/platform/lua_errors.h"

/// A started script host in Common::luaManager, for any fixture. It makes the hub and Common::act when
/// they are missing, and costs one frame.
class ScriptHost {
 public:
  using Bind = std::function<void(lua::State&)>;

  /// `bind` makes classes visible to the scripts: BindAll, or one area's function.
  explicit ScriptHost(EngineTest& test, Bind bind = {});

  lua::State& Lua() const { return *manager->Lua(); }

  /// Runs Lua text and answers what it returns. A script error throws.
  LuaValue Run(std::string_view source) const { return Lua().DoString(source); }
  /// The text form of an expression's value.
  std::string Eval(std::string_view expression) const;
  /// The message of the script error that the text raises; "no error" when it raises none.
  std::string ErrorOf(std::string_view source) const { return ScriptErrorOf(Lua(), source); }

  /// Makes a global module in which every function exists and records its calls.
  void Spy(std::string_view module) const;
  /// The recorded calls since the last time, such as "Ctrl.EndRoundFight(1, 2)".
  std::vector<std::string> TakeCalls() const;

  Handle<LuaManager> manager;
};

class ScriptTest : public EngineTest, public ScriptHost {
 public:
  explicit ScriptTest(Bind bind = {}) : ScriptHost(*this, std::move(bind)) {}

  // The test framework has a private function of this name.
  using ScriptHost::Run;
};
