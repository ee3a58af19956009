#pragma once

#include "bridge/script/lua_types.h"
#include "foundation/engine_types.h"

/// Widget tweens for the scripts; times are seconds. Each reuses the node's tween of its kind unless it says
/// otherwise. `func` may be empty; it is called at the tween's next finish only, with `param`.
namespace Corvane::Util {

void AddTweenPosition(Node& go, Vec3 from, Vec3 to, float time, LuaFunction func, LuaValue param);
void AddTweenAlpha(Node& go, float from, float to, float time, float delay, LuaFunction func, LuaValue param);
/// Style 0 plays once, 1 loops, 2 goes back and forth.
void AddTweenAlpha(Node& go, float from, float to, float time, LuaFunction func, LuaValue param,
                   int32_t style);
/// Adds another tween at every call.
void AddTweenScale(Node& go, Vec3 from, Vec3 to, float time, LuaFunction func, LuaValue param);
/// `func` gets the node.
void StartTweenScaleAnim(Node& obj, float duration, Vec3 from, Vec3 to, float delay_time, LuaFunction func);
/// Goes back and forth until it is ended.
void StartTweenPositionAnim(Node& obj, float duration, Vec3 from, Vec3 to, float delay_time);
void EndTweenPositionAnim(Node& obj);
/// Stops the alpha tween at its start value.
void DisableTweenAlpha(Node& go);

}  // namespace Corvane::Util
