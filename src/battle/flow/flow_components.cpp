/*
 * Hands the battle flow's component types to the platform's registration in one call, so that
 * start-up code needs no header of theirs.
 */
#include "battle/flow/flow_components.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/hide_and_jump.h"
#include "battle/flow/idle/coin.h"
#include "battle/flow/idle/coin_exp_creater.h"
#include "battle/flow/parse_data_info.h"
#include "battle/flow/shake_grass_anim.h"

void RegisterFlowComponents() {
  platform::RegisterComponents<BattleManager, ParseDataInfo, CoinExpCreater, Coin, ShakeGrassAnim,
                               HideAndJump, DropFanWei, DropItem>();
}
