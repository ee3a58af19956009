/*
 * Runs the binding function of each area on the same Lua state. A new area needs a declaration in
 * the header and a call here; without the call its classes stay unknown to the scripts.
 */
#include "bindings/bindings.h"

void BindAll(lua::State& lua) {
  BindValueTypes(lua);
  BindScene(lua);
  BindAnimation(lua);
  BindAudio(lua);
  BindBattleView(lua);
  BindBattleFlow(lua);
  BindColliders(lua);
  BindRendering(lua);
  BindInput(lua);
  BindRun(lua);
  BindAssets(lua);
  BindResources(lua);
  BindWidgets(lua);
  BindWidgetControls(lua);
  BindWidgetScrolling(lua);
  BindWidgetTweens(lua);
  BindGestures(lua);
  BindLists(lua);
  BindFoundation(lua);
  BindScriptHost(lua);
  BindUtil(lua);
  BindInterfaceUtil(lua);
  BindPages(lua);
  BindSmallWidgets(lua);
  BindDevice(lua);
  BindNetwork(lua);
  BindPlugins(lua);
  BindApp(lua);
  BindDragItems(lua);
}
