#pragma once

#include "config/battle_enums.h"
#include "foundation/engine_types.h"

class BaseUnit;
class UnitResource;

/// The attach points of unit models. A point that the model lacks is logged as a warning.
namespace MyTools {

/// The unit's own node when it is dead, has no model or lacks the point.
Handle<Node> GetUnitPos(BuffPosType posType, const BaseUnit& target);
/// `defaultPoint` without a model; the model's parent when it lacks the point.
Handle<Node> GetUnitPos(BuffPosType posType, Handle<UnitResource> unitResource, Handle<Node> defaultPoint);

}  // namespace MyTools
