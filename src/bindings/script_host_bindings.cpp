/*
 * Makes the script host callable from Lua itself: running files and functions, driving script
 * behaviours, fetching managers, wrapping callbacks, and handling timers and sounds.
 * BindScriptHost is the entry point; it runs the two local helpers and then registers the sound
 * manager. Calls with an open-ended argument list gather the extra values in a lua::Rest and pass
 * them on as lua::Arguments.
 */
#include "bindings/bindings.h"
#include "bridge/script/lua_behaviour.h"
#include "bridge/script/lua_helper.h"
#include "bridge/script/lua_manager.h"
#include "bridge/script/sound_manager.h"
#include "bridge/script/timer_manager.h"
#include "platform/assets/bundle.h"
#include "platform/audio/audio_clip.h"
#include "platform/lua/binder.h"

namespace {

void BindHost(lua::State& lua) {
  // CallFunction needs a lambda because its argument list is open-ended; the other entries bind
  // the member functions directly.
  lua.Class<LuaManager, Manager>("LuaManager")
      .Method("InitStart", &LuaManager::InitStart)
      .Method("DoFile", &LuaManager::DoFile)
      .Method("CallFunction",
              [](LuaManager& manager, std::string_view name, lua::Rest rest) {
                // The name is taken off first and the remainder travels as one list:
                // CallFunction("f", 1, 2) calls f with 1 and 2.
                return manager.CallFunction(name, lua::Arguments(rest.AsArguments()));
              })
      .Method("CallFuncNoRetNoArgs", &LuaManager::CallFuncNoRetNoArgs)
      .Method("LuaGC", &LuaManager::LuaGC)
      .Method("Close", &LuaManager::Close);

  // The initialize entry is bound with Variable, as standalone values are elsewhere, whereas data
  // is a Field reached through an instance. OnInit moves the shared bundle pointer into the call,
  // handing over the lambda's own reference, and turns a missing text into an empty string.
  lua.Class<LuaBehaviour, Base>("LuaBehaviour")
      .Variable("initialize", &LuaBehaviour::initialize)
      .Method("CallMethod",
              [](LuaBehaviour& behaviour, std::string_view func, lua::Rest rest) {
                // Works like LuaManager's CallFunction, but the name is resolved by this
                // behaviour, so self decides what is called.
                return behaviour.CallMethod(func, lua::Arguments(rest.AsArguments()));
              })
      .Method("OnInit",
              [](LuaBehaviour& behaviour, std::shared_ptr<platform::Bundle> bundle,
                 std::optional<std::string> text) { behaviour.OnInit(std::move(bundle), text.value_or("")); })
      .Field("data", &LuaBehaviour::data)
      .Property("buttons", &LuaBehaviour::Buttons)
      .Property("Cur_Bundle", &LuaBehaviour::Cur_Bundle)
      .Method("LoadAsset", &LuaBehaviour::LoadAsset)
      .Method("AddClick", &LuaBehaviour::AddClick)
      .Method("RemoveClick", &LuaBehaviour::RemoveClick)
      .Method("ClearClick", &LuaBehaviour::ClearClick)
      .Method("OnClick", &LuaBehaviour::OnClick)
      .Method("OnClickEvent", &LuaBehaviour::OnClickEvent);

  // These are plain functions on a namespace, so scripts reach the managers and callback wrappers
  // without holding any object first.
  lua.Namespace("LuaHelper")
      .Function("GetType", &LuaHelper::GetType)
      .Function("GetPageManager", &LuaHelper::GetPageManager)
      .Function("GetUIManager", &LuaHelper::GetUIManager)
      .Function("GetResManager", &LuaHelper::GetResManager)
      .Function("GetNetManager", &LuaHelper::GetNetManager)
      .Function("GetGameManager", &LuaHelper::GetGameManager)
      .Function("GetAudioManager", &LuaHelper::GetAudioManager)
      .Function("Action", &LuaHelper::Action)
      .Function("VoidDelegate", &LuaHelper::VoidDelegate)
      .Function("OnCallLuaFunc", &LuaHelper::OnCallLuaFunc)
      .Function("OnJsonCallFunc", &LuaHelper::OnJsonCallFunc)
      .Function("GetPbLuaLength", &LuaHelper::GetPbLuaLength);
}

void BindTimers(lua::State& lua) {
  // Scripts can build a TimerInfo from a string and a table. The Lua name "delete" maps to the
  // member deleted, since delete is a reserved word in C++. The target goes through accessor
  // functions, while tick, stop and the delete flag are read and written directly.
  lua.Class<TimerInfo>("TimerInfo")
      .Constructor<std::string, const LuaTable&>()
      .Field("className", &TimerInfo::className)
      .Property("target", &TimerInfo::ScriptTarget, &TimerInfo::SetScriptTarget)
      .Field("tick", &TimerInfo::tick)
      .Field("stop", &TimerInfo::stop)
      .Field("delete", &TimerInfo::deleted);

  // Interval is assigned through SetInterval, so a script's change passes through the manager's
  // own code rather than straight into a field.
  lua.Class<TimerManager, Manager>("TimerManager")
      .Property("Interval", &TimerManager::Interval, &TimerManager::SetInterval)
      .Method("StartTimer", &TimerManager::StartTimer)
      .Method("StopTimer", &TimerManager::StopTimer)
      .Method("AddTimerEvent", &TimerManager::AddTimerEvent)
      .Method("RemoveTimerEvent", &TimerManager::RemoveTimerEvent)
      .Method("StopTimerEvent", &TimerManager::StopTimerEvent)
      .Method("ResumeTimerEvent", &TimerManager::ResumeTimerEvent);
}

}  // namespace

void BindScriptHost(lua::State& lua) {
  BindHost(lua);
  BindTimers(lua);

  lua.Class<SoundManager, Manager>("SoundManager")
      .Method("LoadAudioClip", &SoundManager::LoadAudioClip)
      .Method("Add", &SoundManager::Add)
      .Method("Get", &SoundManager::Get)
      .Method("CanPlayBackSound", &SoundManager::CanPlayBackSound)
      .Method("CanPlaySoundEffect", &SoundManager::CanPlaySoundEffect)
      .Method("PlayBacksound", &SoundManager::PlayBacksound)
      .Method("Play", &SoundManager::Play);
}
