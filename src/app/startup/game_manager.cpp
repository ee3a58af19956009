#include "app/startup/game_manager.h"

#include <fmt/core.h>

#include "app/scenes/enter_scene_manager.h"
#include "bridge/devtools/on_screen_console.h"
#include "bridge/net/network_manager.h"
#include "bridge/script/lua_manager.h"
#include "bridge/util/device_facts.h"
#include "bridge/util/script_calls.h"
#include "config/static_data_model.h"
#include "foundation/debugger.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/device/device.h"
#include "platform/net/web_request.h"
#include "resources/bundles/asset_bundle_path_resolver.h"
#include "resources/bundles/bundle_fetch.h"
#include "resources/settings/app_const.h"
#include "resources/versions/version_file_manager.h"
#include "ui/pages/ui_manager.h"

namespace Util = Corvane::Util;

std::shared_ptr<StaticDataModel> GameManager::staticDataModel;
bool GameManager::IsFirstEnterGame = true;
static const platform::ResetEachRun reset(GameManager::staticDataModel, GameManager::IsFirstEnterGame);

void GameManager::SwitchLogging(bool on) {
  Debugger::useLog = on;
  platform::Log::SetEnabled(on);
  AppConst::IsPrintLog = on;
}

void GameManager::Announce(const char* checkStep) {
  Common::facade->SendNotification(NotiConst::CHECK_RES, std::string(checkStep));
}

void GameManager::OnCreated() {
  staticDataModel = Common::facade->RetrieveModel<StaticDataModel>();
  Common::facade->RegisterResponder(*this);
  Common::facade->RegisterObserver(NotiConst::UPDATE_DOWNLOAD_CANCEL, *this);
  LuaBehaviour::OnCreated();
}

void GameManager::OnStarted() { IsFirstEnterGame ? CheckExtractResource() : OnResourceInited(); }

NoticeList GameManager::NotificationList() const {
  return Notices({GameNote::PRE_LOAD_OK, GameNote::GAME_RESTART, GameNote::NETWORK_ERROR,
                  GameNote::XML_LOAD_SUCC, GameNote::CLIENT_FORCE_UPDATE, GameNote::GS_DISCONNECT_HANDLE,
                  GameNote::LUA_LOAD_SUCC, NotiConst::UPDATE_DOWNLOAD_FLAG});
}

void GameManager::NotifyHandler(Notification& note) {
  const std::string& name = note.Type();
  if (name == GameNote::PRE_LOAD_OK) {
    // The scripts can start the check again, but filled tables cannot be loaded a second time.
    if (!std::exchange(hasBegunLoading_, true)) staticDataModel->ParseDatasFromXml();
  } else if (name == GameNote::XML_LOAD_SUCC) {
    Common::uiManager->LoadCommonPrefabRes([self = Handle(this)] {
      if (self) self->pre_load_ok();
    });
  } else if (name == GameNote::LUA_LOAD_SUCC) {
    lua_int_ok();
  } else if (name == NotiConst::UPDATE_DOWNLOAD_FLAG) {
    consent_ = Consent::Given;
  } else if (name == NotiConst::UPDATE_DOWNLOAD_CANCEL) {
    consent_ = Consent::Refused;
  }
}

void GameManager::debugOpen() {
  AppConst::IsGm = true;
  if (Debugger::useLog) return;
  SwitchLogging(true);
  GetNode().GetOrAdd<OnScreenConsole>();
}

void GameManager::OnResourceInited() {
  platform::Device::SetTargetFrameRate(60);
  IsFirstEnterGame = false;
  Announce(CheckStep::kLoadConfiguration);
  Common::facade->SendNotification(GameNote::PRE_LOAD_OK);
}

void GameManager::pre_load_ok() { StartRoutine(CopyProtocolFile()); }

Routine GameManager::CopyProtocolFile() {
  const std::string name = "pb/protocol.pb";
  auto& paths = Wexmar::Quorbel::AssetBundlePathResolver::instance();
  const std::string cacheFile = paths.GetBundleCacheFile(name, true);
  if (!VersionFileManager::Instance().CheckIsLoadFormCache(cacheFile)) {
    const auto request = platform::WebRequest::Get(paths.GetBundleSourceFile(name, true, true));
    co_await request;
    if (request->Error().empty()) {
      Wexmar::Quorbel::SavePackageCopy(cacheFile, request->Body());
    } else {
      Debugger::LogError("{0} not exist!", request->Url());
    }
  }
  Announce(CheckStep::kLoadScripts);
  Common::luaManager = GetNode().Add<LuaManager>();
}

void GameManager::lua_int_ok() {
  Common::luaManager->InitStart([self = Handle(this)] {
    if (self) self->StartScripts();
  });
}

void GameManager::StartScripts() {
  Common::luaManager->DoFile("Logic/Network");
  Common::luaManager->DoFile("Logic/GameManager");
  LuaBehaviour::initialize = true;
  Util::CallFuncNoRetNoArgs("SDKDataParser.SetNotifyState");
  Common::networkManager->OnInit();
  Util::CallFuncNoRetNoArgs("GameManager.OnInitOK");
  Common::uiManager->PutFixed_UI_List();
  Util::CallFuncNoRetNoArgs("GameManager.OnInitPackageVersion");
  if (AppConst::IsGm) RunDeveloperScript();
  if (!Util::NetAvailable()) Common::uiManager->showToast("网络不可用请检查网络连接!");
  Util::CallFuncNoRetNoArgs("GameManager.OnInitPlatId");
}

void GameManager::RunDeveloperScript() {
  constexpr std::string_view kScript = "3rd/editor_xml_not_build/HouTaiCtrl";
  if (Common::luaManager->HasFile(kScript)) return Common::luaManager->DoFile(kScript);
  // A developer's add-on, which a game need not ship; said even while the log is off.
  platform::Log::Fault(fmt::format("There is no developer script {}; start-up goes on without it", kScript));
}

bool GameManager::OnMessage(const platform::Message& message) {
  if (message.name != platform::kApplicationQuit) return LuaBehaviour::OnMessage(message);
  Util::CallMethod("GameManager", "OnApplicationQuit");
  return true;
}

void GameManager::DestroyInstance() {
  Common::facade->RemoveObserver(NotiConst::UPDATE_DOWNLOAD_CANCEL, *this);
  Common::facade->RemoveResponder(*this);
}

void GameManager::OnDestroyed() {
  if (Common::networkManager) Common::networkManager->Unload();
  AppConst::UserId.clear();
  Util::ClearMemory(false);
  DestroyInstance();
  AppFacade::DestroyInstance();
  EnterSceneManager::DestroyInstance();
}
