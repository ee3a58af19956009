/*
 * Sets up what units share: the authored parts are declared as fields, and OnCreated stores the
 * unit's own node in trans.
 */
#include "battle/rules/unit/base_unit.h"

#include "battle/rules/unit/fight_unit.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/scene/fields.h"

Handle<FightUnit> BaseUnit::GetFightUnit() { return dynamic_cast<FightUnit*>(this); }

void BaseUnit::DeclareFields(Fields& fields) {
  fields("modelParent", modelParent)("navAgent", navAgent)("navObstacle", navObstacle);
}

void BaseUnit::OnCreated() { trans = GetNode(); }
