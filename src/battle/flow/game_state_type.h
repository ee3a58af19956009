#pragma once

#include "platform/core/enum_names.h"

/// The states of a battle. The scripts receive these names.
NAMED_ENUM(GameStateType, NONE, SPAWN, WALK, FIGHT, PLOT, RESULT, BOSS, HOOKSPAWN, HOOKWALK, HOOKJUMPREPEAT,
           DEFENCESPAWN, DEFENCEWALK);
