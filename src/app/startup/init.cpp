#include "app/startup/init.h"

#include "app/scenes/page_manager.h"
#include "app/startup/game_manager.h"
#include "bridge/net/network_manager.h"
#include "bridge/net/socket_client.h"
#include "bridge/net/socket_command.h"
#include "bridge/plugins/quit_behaviour.h"
#include "bridge/util/script_calls.h"
#include "config/models.h"
#include "foundation/delay_to_invoke.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/clock.h"
#include "platform/core/per_run.h"
#include "platform/device/device.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/loaders/assets_manager.h"
#include "resources/loaders/resource_manager.h"
#include "resources/settings/app_const.h"
#include "resources/settings/effect_quality_set.h"
#include "resources/settings/local_token.h"
#include "ui/pages/ui_manager.h"
#include "ui/sound/audio_manager.h"

void Init::OnCreated() {
  GameManager::SwitchLogging(false);
  Node& node = GetNode();
  node.SetName("GameManager");
  platform::Device::SetScreenMaySleep(false);
  node.KeepAcrossScenes();

  Common::act = DelayToInvoke::Get(node, false);
  Common::res = node.Get<AssetsManager>();
  Common::pageManager = node.Get<PageManager>();
  Common::audioManager = AudioManager::Instance();
  platform::Device::SetRunsInBackground(true);
  Common::facade = AppFacade::Instance();
  RegisterModels(*Common::facade);
  EffectQualitySet::Init();
  LocalToken::Instance().InitDeviceUniqueId();
  // The server folder is named from the start values, before the scripts can change IsGm or Plat_Id.
  AppConst::ServerDircName();
}

void Init::InitManagers() {
  Common::facade->RegisterResponder(platform::PerRun<SocketCommand>());
  Common::networkManager = GetNode().Add<NetworkManager>();
  Common::resourceManager = Corvane::ResourceManager::Instance();
  Common::uiManager = Corvane::UIManager::Instance();
  Node& resources = Common::resourceManager->GetNode();
  Common::abManager = resources.GetOrAdd<Wexmar::Quorbel::AssetBundleManager>();
  Common::gameManager = GetNode().Add<GameManager>();
  resources.GetOrAdd<QuitBehaviour>();
}

void Init::DoCheckHeartBeat() {
  if (!SocketClient::loggedIn) return;
  total_time += platform::Clock::UnscaledDelta();
  if (total_time < HEARTBEATCDTIME) return;
  total_time = 0;
  Corvane::Util::CallFuncNoRetNoArgs("DataParser.SendCSPlayerHeartbeat");
}
