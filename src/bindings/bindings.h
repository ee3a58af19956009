/*
 * Declares the single entry point that fills a Lua state, together with the functions per area
 * that it calls. Each area registers its own classes and namespaces on the state it is given and
 * returns nothing, so a new one fits in without touching the others.
 */
#pragma once

#include "bridge/script/lua_types.h"

namespace platform::lua {
// A forward declaration is enough for references, and it keeps the binder's templates out of this
// header.
class State;
}

/// Everything the scripts can see. Install it as LuaManager::bindClasses.
void BindAll(lua::State& lua);

// One function and one file for each area. Their order does not matter.

void BindValueTypes(lua::State& lua);
void BindScene(lua::State& lua);
void BindAnimation(lua::State& lua);
void BindAudio(lua::State& lua);
void BindBattleView(lua::State& lua);
// Shares the Corvane.Util namespace with BindBattleView.
void BindBattleFlow(lua::State& lua);
void BindColliders(lua::State& lua);
void BindRendering(lua::State& lua);
void BindInput(lua::State& lua);
void BindRun(lua::State& lua);
void BindAssets(lua::State& lua);
void BindResources(lua::State& lua);
void BindWidgets(lua::State& lua);
void BindWidgetControls(lua::State& lua);
void BindWidgetScrolling(lua::State& lua);
void BindWidgetTweens(lua::State& lua);
void BindGestures(lua::State& lua);
void BindLists(lua::State& lua);
// Registers Base, which BindApp names as the parent of PageManager.
void BindFoundation(lua::State& lua);
void BindScriptHost(lua::State& lua);
void BindUtil(lua::State& lua);
void BindInterfaceUtil(lua::State& lua);
void BindPages(lua::State& lua);
void BindSmallWidgets(lua::State& lua);
void BindDevice(lua::State& lua);
void BindNetwork(lua::State& lua);
void BindPlugins(lua::State& lua);
void BindApp(lua::State& lua);
void BindDragItems(lua::State& lua);
