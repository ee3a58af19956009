/*
 * Forwards the scripts' requests for delayed calls and pet skill poses to the running battle's
 * manager, keeping no state here.
 */
#include "battle/flow/battle_script_tools.h"

#include "battle/flow/battle_manager.h"
#include "foundation/delay_to_invoke.h"

namespace Corvane::Util {

int32_t BattleDelayToInvokeDo(Action action, float delaySeconds) {
  return BattleManager::Instance()->delayTo->DelayToInvokeNoGcDo(std::move(action), delaySeconds);
}

void PlayPetSkillAnim(int32_t id) { BattleManager::Instance()->PlayPetSkillAnim(id); }

}  // namespace Corvane::Util
