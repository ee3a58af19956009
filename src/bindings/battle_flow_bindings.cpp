/*
 * Adds two battle functions to Corvane.Util, the namespace that BindBattleView also adds to.
 */
#include "battle/flow/battle_script_tools.h"
#include "bindings/bindings.h"
#include "platform/lua/binder.h"

void BindBattleFlow(lua::State& lua) {
  lua.Namespace("Corvane.Util")
      .Function("BattleDelayToInvokeDo", &Corvane::Util::BattleDelayToInvokeDo)
      .Function("PlayPetSkillAnim", &Corvane::Util::PlayPetSkillAnim);
}
