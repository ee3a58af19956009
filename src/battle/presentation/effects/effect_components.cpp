/*
 * Registers the component types of effect shells, projectiles, the commander skill's controls and
 * the country view in one call, grouped by feature. A component that a template or scene of these
 * features names has to be in one of these lists.
 */
#include "battle/presentation/effects/effect_components.h"

#include "battle/presentation/commander/line_range_ctrl.h"
#include "battle/presentation/commander/lines_gr.h"
#include "battle/presentation/commander/skill_ui_drag_item.h"
#include "battle/presentation/country/country_manager.h"
#include "battle/presentation/country/country_top_bar_manager.h"
#include "battle/presentation/effects/asyn_fight_res_shell.h"
#include "battle/presentation/effects/flying_object.h"
#include "battle/presentation/effects/pao_wu_xian.h"

void RegisterEffectComponents() {
  platform::RegisterComponents<AsynFightResShell, FlyingObject, FlyingObjectTrigger, PaoWuXian>();
  platform::RegisterComponents<SkillUIDragItem, LinesGR, LineRangeCtrl, LineRangeTest>();
  platform::RegisterComponents<CountryManager, CountryTopBarManager>();
}
