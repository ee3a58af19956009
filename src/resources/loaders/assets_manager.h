#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/engine_types.h"

class UnitChangeResource;
namespace platform {
class Bundle;
class Material;
}  // namespace platform

/// Loads assets by short name, each kind from its own folder under "Assets/GameRes/", and hands out the
/// configuration texts.
///
/// A loader calls back once, in a later frame, with an empty result when there is no such asset. With
/// `isInstantiate` a template is cloned; otherwise the callback gets the shared original. The bundle stays
/// loaded while `owner` lives; a clone without an owner is its own.
class AssetsManager : public Component {
 public:
  using Owner = Handle<platform::Object>;
  /// The top node of a template or clone, or any other asset itself.
  using OnResLoaded = std::function<void(Handle<platform::Object>)>;
  using OnNodeLoaded = std::function<void(Handle<Node>)>;
  using OnMaterialLoaded = std::function<void(std::shared_ptr<platform::Material>)>;
  using OnTextLoaded = std::function<void(const std::optional<std::string>&)>;

  static constexpr const char* kConfigBundle = "cfg/config_files";

  void GetFightUnit(const std::string& resName, OnNodeLoaded call, bool isInstantiate = true,
                    Owner owner = {});
  /// With `IsAsny` the template is also built asynchronously.
  void GetUIRes(const std::string& resName, OnNodeLoaded call, bool isInstantiate = true, Owner owner = {},
                bool IsAsny = false);
  void GetEffectFX(const std::string& resName, OnNodeLoaded call, bool isInstantiate = true,
                   Owner owner = {});
  void GetMaterialFX(const std::string& resName, OnMaterialLoaded call, bool isInstantiate = false,
                     Owner owner = {});
  /// Not called when nothing was loaded. A template only because its component belongs to a floor above.
  template <class Change = UnitChangeResource>
  void GetMaterialRoleChange(const std::string& resName,
                             std::type_identity_t<std::function<void(Handle<Change>)>> call,
                             bool isInstantiate = true, Owner owner = {}) {
    const auto takeComponent = [call = std::move(call)](Handle<Node> node) {
      if (node && call) call(node->Get<Change>());
    };
    LoadTemplate("RoleChange/" + resName, takeComponent, isInstantiate, owner, false);
  }
  /// The path below "Assets/GameRes/", with its extension.
  void LoadAssetAtPath(const std::string& assetPatch, OnResLoaded call, bool isInstantiate = true,
                       Owner owner = {}, bool IsAsny = false);

  /// Calls back before returning, with the text that has the name's file name, without its extension. None
  /// when there is no such text or the configuration bundle is not loaded.
  void LoadTextConfig(const std::string& resName, const OnTextLoaded& call) const;
  /// The same from a configuration bundle that is at hand.
  static std::optional<std::string> TextConfigIn(platform::Bundle* bundle, const std::string& resName);
  void GetXmlNew(const std::string& resName, const OnTextLoaded& call) const {
    LoadTextConfig(resName, call);
  }
  void GetHookSceneConfig(const std::string& resName, const OnTextLoaded& call) const {
    LoadTextConfig(resName, call);
  }
  void GetFilterWordConfigNew(const std::string& resName, const OnTextLoaded& call) const {
    LoadTextConfig(resName, call);
  }
  /// Every dot of the name counts.
  void GetSkillConfigNew(const std::string& resName, const OnTextLoaded& call) const {
    LoadTextConfig(resName + ".txt", call);
  }

 private:
  void LoadTemplate(const std::string& name, OnNodeLoaded call, bool isInstantiate, Owner owner, bool IsAsny);
};
