#include "battle/battle_components.h"

#include "battle/flow/flow_components.h"
#include "battle/presentation/effect_components.h"
#include "battle/presentation/scenery/scenery_components.h"
#include "battle/rules/unit/fight_unit.h"

void RegisterBattleComponents() {
  platform::RegisterComponents<FightUnit>();
  RegisterEffectComponents();
  RegisterFlowComponents();
  RegisterSceneryComponents();
}
