#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/engine_types.h"
#include "platform/lua/file_loader.h"

namespace platform {
class Bundle;
}

/// Finds the scripts: in the script bundles, or outside bundle mode along the search paths.
class LuaLoader : public platform::lua::FileLoader, public std::enable_shared_from_this<LuaLoader> {
 public:
  /// Bundle loads run as routines of `owner`.
  explicit LuaLoader(Component& owner);
  ~LuaLoader() override;

  /// Loads the bundle at a list path such as "lua/lua_logic.ab", and then runs `call`, whether or not
  /// that worked.
  void AddBundle(const std::string& bundleName, Action call);

  /// In bundle mode "Logic/Network" is the asset "Network.lua.bytes" of the bundle "lua_logic".
  std::optional<std::string> ReadFile(std::string_view fileName) override;

  /// Bundle mode, as it was set when the loader was made.
  const bool beZip;

 private:
  Handle<Component> owner_;
  std::map<std::string, std::shared_ptr<platform::Bundle>> bundles_;
};
