/*
 * Passes six component types to one registration call; a further type needs its include and a
 * place in that list.
 */
#include "app/app_components.h"

#include "app/scenes/page_manager.h"
#include "app/scenes/scene_light_map_bake_data.h"
#include "app/startup/app_view.h"
#include "app/startup/game_manager.h"
#include "app/startup/init.h"
#include "app/startup/init_camera.h"

void RegisterAppComponents() {
  platform::RegisterComponents<AppView, GameManager, Init, InitCamera, PageManager, SceneLightMapBakeData>();
}
