#pragma once

#include <map>
#include <memory>
#include <string>

#include "bridge/script/lua_types.h"
#include "foundation/base.h"
#include "platform/widgets/events/pointer.h"

namespace platform {
class Bundle;
}

/// A component backed by the script module that has its node's name.
class LuaBehaviour : public Base, public platform::PointerHandler {
 public:
  /// Start-up sets this once the main scripts have run. Until then no module is called.
  static bool initialize;

  /// Calls a function of the module, like Corvane::Util::CallMethod.
  LuaValue CallMethod(std::string_view func, lua::Arguments arguments = {});

  void OnInit(std::shared_ptr<platform::Bundle> bundle, std::string text = {});
  /// The text that OnInit was given.
  std::string data;
  const std::shared_ptr<platform::Bundle>& Cur_Bundle() const { return bundle_; }
  /// A template of that bundle; empty without a bundle.
  Handle<Node> LoadAsset(const std::string& name) const;

  /// Makes `luafunc(go)` the node's only click handler. Functions are kept by node name, so a later
  /// one for that name silences this one.
  void AddClick(Handle<Node> go, LuaFunction luafunc);
  void RemoveClick(Handle<Node> go);
  void ClearClick() { buttons_.clear(); }
  /// The registered click functions by node name.
  std::map<std::string, LuaFunction> Buttons() const;

  void OnClick() override { CallMethod("OnClick"); }
  void OnClickEvent(Handle<Node> go) { CallMethod("OnClick", {go}); }

  void OnCreated() override { CallMethod("Awake", {GetNode()}); }
  void OnDestroyed() override;

 private:
  std::shared_ptr<platform::Bundle> bundle_;
  /// The click handlers hold these weakly.
  std::map<std::string, std::shared_ptr<LuaFunction>> buttons_;
};
