#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace platform {

class Bundle;
class Fields;

/// What a game's content says of itself as a whole.
struct PackageSettings {
  /// The name of the built-in scene that the run starts with; none when empty.
  std::string firstScene;
  /// Layer numbers by name.
  std::map<std::string, int32_t> layers;
  /// The bundles that are loaded by a name, each with the content folder that it is made of.
  std::map<std::string, std::string> bundles;

  /// Throws JsonError with the place and the reason.
  static PackageSettings Parse(std::string_view json);
  void DeclareFields(Fields& fields);
  /// Throws for a number outside 0..31.
  void DefineLayers() const;
};

/// The resources that are part of the application: always there, and never updated.
namespace BuiltIn {

/// The bundle's file at the top of a package, the content folder it is made of, and its settings entry.
inline constexpr const char* kBundleFile = "built_in.ab";
inline constexpr const char* kFolder = "resources/";
inline constexpr const char* kSettingsFile = "settings.json";

/// What a run says, and stops with, when the settings name no first scene or one that it cannot load.
inline constexpr const char* kNoFirstScene = "The package's settings name no first scene";
std::string FirstSceneFailure(std::string_view name);

/// Makes the bundle the run's built-in resources and defines its layers. Throws for malformed settings.
void Mount(std::shared_ptr<Bundle> bundle);
const PackageSettings& Settings();

/// The asset at a path below kFolder, given without its extension, that `accept` takes; else null.
std::shared_ptr<Asset> Find(std::string_view path, bool (*accept)(const Asset*));

/// `Load<Template>("ui/toast")` is the file resources/ui/toast.template. Null when there is none.
template <class T = Asset>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(
      Find(path, [](const Asset* asset) { return dynamic_cast<const T*>(asset) != nullptr; }));
}

}  // namespace BuiltIn
}  // namespace platform
