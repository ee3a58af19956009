/*
 * Registers the four component types of the unit models with the platform in one call.
 */
#include "battle/presentation/models/model_components.h"

#include "battle/presentation/models/pet_unit.h"
#include "battle/presentation/models/unit_change_resource.h"
#include "battle/presentation/models/unit_random_play_anim.h"
#include "battle/presentation/models/unit_resource.h"

void RegisterModelComponents() {
  platform::RegisterComponents<PetUnit, UnitChangeResource, UnitRandomPlayAnim, UnitResource>();
}
