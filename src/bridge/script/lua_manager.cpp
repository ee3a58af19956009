#include "bridge/script/lua_manager.h"

#include <fmt/core.h>

#include "bridge/script/lua_loader.h"
#include "foundation/action_call_back.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/application.h"
#include "platform/core/per_run.h"
#include "platform/device/paths.h"
#include "platform/lua/looper.h"
#include "platform/lua/script_routines.h"
#include "resources/settings/app_const.h"
#include "resources/settings/util_paths.h"
#include "resources/versions/version_file_manager.h"

constexpr std::string_view kMainScript = "Main.lua";

std::function<void(lua::State&)> LuaManager::bindClasses;
static const platform::ResetEachRun reset(LuaManager::bindClasses);

LuaManager::LuaManager() = default;
LuaManager::~LuaManager() = default;

void LuaManager::OnStarted() {
  loader_ = std::make_shared<LuaLoader>(*this);
  lua_ = std::make_unique<lua::State>(loader_);
  if (const LuaValue arch = lua_->Find("jit.arch"); arch.IsText() && arch.AsText() != "arm64") {
    AppConst::IsArch32 = true;
  }
  lua_->OpenProtobuf();
  lua_->OpenJson();
  if (bindClasses) bindClasses(*lua_);
  lua::OpenRoutines(*lua_, *this);
  if (const auto hub = facade()) hub->SendNotification(GameNote::LUA_LOAD_SUCC);
}

void LuaManager::InitStart(Action call) {
  if (!lua_) throw std::logic_error("the script host has no state");
  AddSearchPaths();
  const auto bundles =
      loader_->beZip ? VersionFileManager::Instance().LuaPaths() : std::vector<std::string>();
  const Handle<LuaManager> self = this;
  const auto latch = std::make_shared<ActionCallBack>(static_cast<int32_t>(bundles.size()),
                                                      [self, call] { self->StartScripts(call); });
  if (bundles.empty()) return latch->Check();
  for (const std::string& path : bundles) loader_->AddBundle(path, [latch] { latch->AddCount(); });
}

void LuaManager::AddSearchPaths() {
  const auto add = [this](const std::string& folder) {
    loader_->AddSearchPath(platform::Paths::ToHost(folder));
  };
  if (AppConst::DebugMode) {
    add(AppConst::FrameworkRoot() + "/Lua");
    add(AppConst::FrameworkRoot() + "/Runtime/Lua");
  } else {
    add(Corvane::Util::DataPath() + "lua");
  }
}

void LuaManager::StartScripts(const Action& call) {
  // The host may have been closed while the bundles loaded, and the scripts can close it too.
  if (!lua_) return;
  // Nothing else would ever end such a run.
  if (!HasFile(kMainScript)) return platform::Application::Fail("The script Main.lua cannot be found");
  try {
    lua_->Start();
    DoFile(kMainScript);
    CallFuncNoRetNoArgs("Main");
    if (!lua_) return;
    if (loop_) loop_->DestroyNow();
    lua::Looper& looper = GetNode().Add<lua::Looper>();
    looper.Attach(*lua_);
    loop_ = looper;
    if (call) call();
  } catch (const std::exception& error) {
    // A game whose first scripts broke off shows its loading view for ever.
    platform::Application::Fail(fmt::format("The start-up scripts failed: {}", error.what()));
  }
}

void LuaManager::DoFile(std::string_view filename) {
  if (lua_) lua_->DoFile(filename);
}

LuaValue LuaManager::CallFunction(std::string_view funcName, lua::Arguments arguments) {
  return lua_ ? lua_->Call(funcName, arguments) : LuaValue();
}

void LuaManager::LuaGC() {
  if (lua_) lua_->CollectGarbage();
}

void LuaManager::Close() {
  if (loop_) loop_->Destroy();
  lua_.reset();
  loader_.reset();
}
