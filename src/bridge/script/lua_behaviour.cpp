#include "bridge/script/lua_behaviour.h"

#include "bridge/util/load_asset.h"
#include "bridge/util/script_calls.h"
#include "foundation/debugger.h"
#include "platform/core/per_run.h"
#include "platform/widgets/events/event_listener.h"

bool LuaBehaviour::initialize = false;
static const platform::ResetEachRun reset(LuaBehaviour::initialize);

LuaValue LuaBehaviour::CallMethod(std::string_view func, lua::Arguments arguments) {
  return initialize ? Corvane::Util::CallMethod(Name(), func, arguments) : LuaValue();
}

void LuaBehaviour::OnInit(std::shared_ptr<platform::Bundle> bundle, std::string text) {
  bundle_ = std::move(bundle);
  data = text;
  Debugger::LogWarning("OnInit---->>>{0} text:>{1}", Name(), text);
}

Handle<Node> LuaBehaviour::LoadAsset(const std::string& name) const {
  return bundle_ ? Corvane::Util::LoadAsset(bundle_, name) : Handle<Node>();
}

void LuaBehaviour::AddClick(Handle<Node> go, LuaFunction luafunc) {
  if (!go || !luafunc) return;
  std::shared_ptr<LuaFunction>& registered = buttons_[go->Name()];
  // Nodes of one name that share a function all stay clickable.
  if (!registered || *registered != luafunc) registered = std::make_shared<LuaFunction>(std::move(luafunc));
  platform::EventListener::Get(*go).onClick.Set([weak = std::weak_ptr(registered)](Handle<Node> clicked) {
    if (const auto function = weak.lock()) function->CallLittleGC(clicked);
  });
}

std::map<std::string, LuaFunction> LuaBehaviour::Buttons() const {
  std::map<std::string, LuaFunction> buttons;
  for (const auto& [name, function] : buttons_) buttons.emplace(name, *function);
  return buttons;
}

void LuaBehaviour::RemoveClick(Handle<Node> go) {
  if (go) buttons_.erase(go->Name());
}

void LuaBehaviour::OnDestroyed() {
  ClearClick();
  Corvane::Util::ClearMemory(false);
  Debugger::Log("~{0} was destroy!", Name());
}
