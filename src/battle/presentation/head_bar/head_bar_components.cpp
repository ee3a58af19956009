/*
 * Registers the components of the floating numbers, their styles and test rain, and the unit's
 * head bar in one call.
 */
#include "battle/presentation/head_bar/head_bar_components.h"

#include "battle/presentation/head_bar/nhud_show.h"
#include "battle/presentation/head_bar/nhud_text.h"
#include "battle/presentation/head_bar/number_style.h"
#include "battle/presentation/head_bar/top_bar_manager.h"

void RegisterHeadBarComponents() {
  platform::RegisterComponents<HudTextItem, NHUDAnimItem, NHUDShow, NHUDText, TopBarManager>();
}
