/*
 * Lets Lua load bundles, built-in resources and scenes, either at once or through request objects
 * whose result is read later. Assets are held as typed pointers in C++, so each one passes through
 * ObjectOf before a script sees it as an Object.
 */
#include "bindings/bindings.h"
#include "platform/assets/built_in.h"
#include "platform/assets/bundle.h"
#include "platform/assets/scene_load.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/lua/binder.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

using Name = const std::string&;

// Stands in for Bundle::LoadAll, whose elements are assets and not yet the object handles that
// scripts use.
std::vector<Handle<Object>> AllObjectsOf(Bundle& bundle) {
  std::vector<Handle<Object>> objects;
  for (const auto& asset : bundle.LoadAll()) {
    // Empty entries are left out, so the list has no gaps: three assets of which the second is
    // empty give a list of two, and positions need not match those of LoadAll.
    if (asset) objects.push_back(ObjectOf(asset));
  }
  return objects;
}

void BindBundles(lua::State& lua) {
  lua.Class<Bundle>("Bundle")
      .Function("FromFile", &Bundle::FromFile)
      .Function("FromFileAsync", &Bundle::FromFileAsync)
      .Function("FromMemory", [](std::string_view bytes) { return Bundle::FromMemory(bytes); })
      .Function("FromMemoryAsync", &Bundle::FromMemoryAsync)
      .Method("AssetNames", &Bundle::AssetNames)
      .Method("Contains", &Bundle::Contains)
      .Method("Load", [](Bundle& bundle, Name name) { return ObjectOf(bundle.Load(name)); })
      .Method("LoadAsync", &Bundle::LoadAsync)
      .Method("LoadAll", &AllObjectsOf)
      .Method("Unload", &Bundle::Unload);
  // LoadAsync and the other asynchronous loaders hand back requests; the script reads the outcome
  // from `result`.
  lua.Class<Loading<Bundle>, Request>("BundleLoading").Property("result", &Loading<Bundle>::Result);
  // Converted through ObjectOf like the result of Load, so a script gets the same kind of value
  // from both ways of loading.
  lua.Class<Loading<Asset>, Request>("AssetLoading").Property("result", [](Loading<Asset>& loading) {
    return ObjectOf(loading.Result());
  });

  lua.Namespace("Resources")
      .Function("Load", [](Name path) { return ObjectOf(BuiltIn::Load(path)); })
      .Function("ReleaseUnused", &Bundle::ReleaseUnusedAssetsAsync);
}

// The mode is optional for Start and Now: a call with the name alone uses SceneMode::Single, so a
// script must pass the mode to get another one.
void BindSceneLoads(lua::State& lua) {
  using Mode = std::optional<SceneMode>;
  lua.Enum<SceneMode>("SceneMode");
  lua.Class<SceneLoad, Request>("SceneLoad")
      .Function("Start",
                [](Name name, Mode mode) { return SceneLoad::Start(name, mode.value_or(SceneMode::Single)); })
      .Function("Now",
                [](Name name, Mode mode) { return SceneLoad::Now(name, mode.value_or(SceneMode::Single)); })
      .Function("Unload", &SceneLoad::Unload)
      .Field("allowActivation", &SceneLoad::allowActivation)
      .Property("result", &SceneLoad::Result);
}

}  // namespace

void BindAssets(lua::State& lua) {
  lua.Class<Asset, Object>("Asset");
  lua.Class<TextAsset>("TextAsset").Property("text", &TextAsset::Text).Property("bytes", &TextAsset::Bytes);
  BindBundles(lua);
  BindSceneLoads(lua);
}
