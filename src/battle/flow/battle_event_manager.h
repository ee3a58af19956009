#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace BattleEventConst {

/// A unit has arrived, or died, during a walk. The value is its side.
inline constexpr char MOVE_STATE_ROLE_COMPLETE[] = "move_state_role_complete";

}  // namespace BattleEventConst

/// Named callbacks, one to a name.
namespace BattleEventManager {

void UpdateEvent(const std::string& name, std::function<void(int32_t)> handler);
void RemoveEvent(const std::string& name);
void RemoveAllEvent();
/// False when no event has that name.
bool Execute(const std::string& name, int32_t value, bool isDelete);

}  // namespace BattleEventManager
