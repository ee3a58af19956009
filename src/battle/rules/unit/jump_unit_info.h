#pragma once

#include <cstdint>
#include <memory>

#include "battle/flow/game_state_type.h"
#include "config/map/hide_jump.h"

/// Where a hidden unit waits, and when it jumps in.
struct JumpUnitInfo {
  int32_t round = 0;
  StartInfo s_info;
  std::shared_ptr<const HideJumpNodeInfo> hideJumpNodeInfo;  ///< The round's group; never null.
  GameStateType gameState = GameStateType::NONE;             ///< WALK or FIGHT: the phase that releases it.
};
