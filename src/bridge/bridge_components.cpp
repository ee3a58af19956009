/*
 * Registers the bridge's component types with the platform in three batches: script and sound,
 * then network and plugins, then developer tools. A new component needs its header included here
 * and its type added to one of the lists.
 */
#include "bridge/bridge_components.h"

#include "bridge/devtools/add_node_path_to_txt_behaviour.h"
#include "bridge/devtools/on_screen_console.h"
#include "bridge/devtools/show_fps.h"
#include "bridge/devtools/test_check.h"
#include "bridge/net/network_manager.h"
#include "bridge/net/thread_manager.h"
#include "bridge/plugins/quit_behaviour.h"
#include "bridge/plugins/sdk_manager.h"
#include "bridge/script/lua_behaviour.h"
#include "bridge/script/lua_manager.h"
#include "bridge/script/sound_manager.h"
#include "bridge/script/timer_manager.h"

void RegisterBridgeComponents() {
  platform::RegisterComponents<LuaManager, LuaBehaviour, TimerManager, SoundManager>();
  platform::RegisterComponents<NetworkManager, ThreadManager, SDKManager, QuitBehaviour>();
  platform::RegisterComponents<TestCheck, OnScreenConsole, ShowFPS, AddNodePathToTxtBehaviour>();
}
