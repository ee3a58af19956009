/*
 * Registers the unit component itself with the platform, then hands over to the registration
 * functions of the separate battle areas, so that an area with components of its own takes one
 * more call here.
 */
#include "battle/battle_components.h"

#include "battle/flow/flow_components.h"
#include "battle/presentation/camera/camera_components.h"
#include "battle/presentation/effects/effect_components.h"
#include "battle/presentation/head_bar/head_bar_components.h"
#include "battle/presentation/models/model_components.h"
#include "battle/presentation/scenery/scenery_components.h"
#include "battle/rules/unit/fight_unit.h"

void RegisterBattleComponents() {
  platform::RegisterComponents<FightUnit>();
  RegisterEffectComponents();
  RegisterFlowComponents();
  RegisterSceneryComponents();
  RegisterModelComponents();
  RegisterHeadBarComponents();
  RegisterCameraComponents();
}
