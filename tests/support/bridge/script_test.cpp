#include "support/bridge/script_test.h"

#include "config/models.h"
#include "foundation/delay_to_invoke.h"
#include "foundation/hub/app_facade.h"

ScriptHost::ScriptHost(EngineTest& test, Bind bind) {
  Node& node = Node::Create("ScriptHost");
  node.KeepAcrossScenes();
  if (!Common::facade) {
    Common::facade = AppFacade::Instance();
    RegisterModels(*Common::facade);
  }
  if (!Common::act) Common::act = DelayToInvoke::Get(node, false);
  // Set before the manager is added, so that the classes are known when it starts.
  LuaManager::bindClasses = std::move(bind);
  manager = Common::luaManager = node.Add<LuaManager>();
  test.RunFrames();
}

std::string ScriptHost::Eval(std::string_view expression) const {
  return Run("return " + std::string(expression)).ToString();
}

void ScriptHost::Spy(std::string_view module) const {
  const std::function<void(std::string, lua::Rest)> record = [state = &Lua()](std::string call,
                                                                              lua::Rest rest) {
    // Arguments 1 and 2 turn "Ctrl.End(" into "Ctrl.End(1, 2", and the bracket is closed below.
    for (size_t i = 0; i < rest.values.size(); ++i) call += (i ? ", " : "") + rest.values[i].ToString();
    const LuaTable calls = state->GetTable("SpiedCalls");
    calls.Set(calls.Length() + 1, call + ")");
  };
  // The __index function answers any name with a recorder, so no function needs declaring.
  Run(R"(
    SpiedCalls = SpiedCalls or {}
    return function(module, record)
      _G[module] = setmetatable({}, {__index = function(_, name)
        return function(...) record(module .. '.' .. name .. '(', ...) end
      end})
    end)")
      .AsFunction()
      .Call(module, record);
}

std::vector<std::string> ScriptHost::TakeCalls() const {
  const auto calls = Lua().Globals().Get("SpiedCalls", std::vector<std::string>());
  Lua().Globals().NewTable("SpiedCalls");
  return calls;
}
