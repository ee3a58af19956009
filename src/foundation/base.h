#pragma once

#include "foundation/common.h"

/// A component with short ways to the registry's services. Each answers its slot as it stands.
class Base : public Component {
 public:
  std::shared_ptr<AppFacade> facade() const { return Common::facade; }
  Handle<Corvane::UIManager> uiManager() const { return Common::uiManager; }
  Handle<Corvane::ResourceManager> ResManager() const { return Common::resourceManager; }
  Handle<NetworkManager> NetManager() const { return Common::networkManager; }
  // Without the "Get", these three would hide their classes from every derived one.
  Handle<LuaManager> GetLuaManager() const { return Common::luaManager; }
  Handle<TimerManager> GetTimerManager() const { return Common::timerManager; }
  Handle<ThreadManager> GetThreadManager() const { return Common::threadManager; }
};

/// The base of the script, network, resource, sound, thread and timer managers.
class Manager : public Base {};
