/*
 * Calls the registration functions of seven areas in a fixed order, from the engine to the app. A
 * new area needs its include and its call here.
 */
#include "bindings/all_components.h"

#include "app/app_components.h"
#include "battle/battle_components.h"
#include "bridge/bridge_components.h"
#include "foundation/foundation_components.h"
#include "platform/engine_components.h"
#include "resources/resource_components.h"
#include "ui/ui_components.h"

void RegisterAllComponents() {
  platform::RegisterEngineComponents();
  RegisterFoundationComponents();
  RegisterResourceComponents();
  RegisterBridgeComponents();
  RegisterUiComponents();
  RegisterBattleComponents();
  RegisterAppComponents();
}
