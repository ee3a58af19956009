#include "battle/flow/battle_event_manager.h"

#include <map>

#include "platform/core/per_run.h"

namespace BattleEventManager {
namespace {

struct Events {
  std::map<std::string, std::function<void(int32_t)>> handlers;
};

auto& Handlers() { return platform::PerRun<Events>().handlers; }

}  // namespace

void UpdateEvent(const std::string& name, std::function<void(int32_t)> handler) {
  Handlers()[name] = std::move(handler);
}

void RemoveEvent(const std::string& name) { Handlers().erase(name); }

void RemoveAllEvent() { Handlers().clear(); }

bool Execute(const std::string& name, int32_t value, bool isDelete) {
  const auto found = Handlers().find(name);
  if (found == Handlers().end()) return false;
  // A copy, because the last arrival of a walk replaces or removes its own handler.
  if (const auto handler = found->second) handler(value);
  if (isDelete) RemoveEvent(name);
  return true;
}

}  // namespace BattleEventManager
