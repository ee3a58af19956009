#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "bridge/script/lua_types.h"
#include "foundation/base.h"
#include "platform/lua/state.h"

class LuaLoader;

/// The script host. When it starts it makes the one Lua state, binds the classes and sends
/// "lua_load_succ"; start-up answers with InitStart.
class LuaManager : public Manager {
 public:
  /// Binds the program's classes to each new state. The floor that knows them all installs it.
  static std::function<void(lua::State&)> bindClasses;

  LuaManager();
  ~LuaManager() override;

  /// Null before the manager starts and after it closes.
  lua::State* Lua() const { return lua_.get(); }

  /// Loads the script bundles, runs "Main.lua" and its function "Main", starts the per-frame events
  /// and then runs `call`, which is start-up's. Without that file, or when any of it raises an error, the
  /// run fails: start-up cannot go on.
  void InitStart(Action call);
  /// Throws lua::Error when the file is missing or fails.
  void DoFile(std::string_view filename);
  /// Whether DoFile would find the file. False without a state.
  bool HasFile(std::string_view filename) const { return lua_ && lua_->HasFile(filename); }

  /// Calls a global function by its dotted name and answers its first result. Nil arguments are left
  /// out. Without a state or without the function nothing happens; a script error throws lua::Error.
  LuaValue CallFunction(std::string_view funcName, lua::Arguments arguments = {});
  void CallFuncNoRetNoArgs(std::string_view funcName) { CallFunction(funcName); }

  void LuaGC();
  void Close();

  void OnStarted() override;
  void OnDestroyed() override { Close(); }

 private:
  void AddSearchPaths();
  void StartScripts(const Action& call);

  std::unique_ptr<lua::State> lua_;
  std::shared_ptr<LuaLoader> loader_;
  Handle<Component> loop_;
};
