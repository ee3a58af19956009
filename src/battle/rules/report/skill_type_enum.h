#pragma once

#include "platform/core/enum_names.h"

/// The kind of a cast in the battle report. The scripts receive these names.
NAMED_ENUM(SkillTypeEnum, COMMON_SKILL = 1, COMMANDER_SKILL, COMMANDER_BIG_SKILL);
