#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base.h"
#include "resources/bundles/bundle_fetch.h"
#include "resources/loaders/combin_perfab.h"

namespace platform {
class Picture;
class Shader;
class Texture;
}  // namespace platform

namespace Corvane {

/// Keeps the bundles that are loaded by name (the configuration, the sounds, the icons) and the template
/// library, and runs the barrier for the resources that every scene needs.
class ResourceManager : public Manager {
 public:
  using BundlePtr = std::shared_ptr<platform::Bundle>;

  static constexpr std::array com_buddle_list{
      "common_icon_head",       "common_icon_skill",        "common_icon_equ",
      "common_icon_item",       "common_icon_chapter",      "common_painting_icon",
      "common_paintingbg_icon", "common_paintingplot_icon", "common_paintingplotstart_icon"};

  /// Loads every sound clip and then calls back. The sound service, a floor above, installs it for the life
  /// of the process; without it the barrier does not wait for sounds.
  static void (*LoadAllSoundClip)(Action done);

  /// Made on first use, on a node "ResourceManager" that outlives scene loads.
  static ResourceManager& Instance();

  /// Calls back before returning when the bundle is cached; requests made while it is read share that read.
  /// One that cannot be read gives null, and the next request tries again. ".ab" may be left off the name.
  void LoadBuddleAsyc(const std::string& bundlename, Wexmar::Quorbel::BundleHandler action);
  BundlePtr LoadBuddle(const std::string& bundlename);
  /// From the cache only, by the name that it was loaded under; null, with a warning, when it is not there.
  BundlePtr GetAssetBundleByKey(const std::string& key) const;
  void UnLoadAssetBundleByKey(const std::string& key, bool destroyObjects);

  /// Loads the bundle when it is not cached. Null when it has no texture of that name.
  std::shared_ptr<platform::Texture> GetSharedSmallIcon(const std::string& bundleName,
                                                        const std::string& iconid);
  std::shared_ptr<platform::Shader> GetShader(bool isGray);
  /// Leaves the widget as it is when the library has no such mask.
  void SetHeadMaskMaterial(Handle<platform::Picture> tex, int32_t matIndex, bool isGray) const;

  /// Calls back at once when the library is there. When it cannot be loaded, that is logged and
  /// `combinPerfab` is empty in the callback.
  void LoadCombinPerfab(Action LoadFinishAction);
  /// Loads the icon bundles, the sounds and the library's templates; later calls finish at once.
  /// `CountCallBack` runs for each of these eleven arrivals and for every fifth bundle on the way.
  void LoadCommonRes(Action LoadFinishAction, Action CountCallBack = {});

  /// Releases the assets that nothing holds, after two frames when `wait` is set, and ends a frame later.
  platform::TaskId GCAssetBundle(bool wait);

  Handle<CombinPerfab> combinPerfab;
  bool ComResLoadOK = false;

 private:
  BundlePtr Cached(const std::string& name) const;
  BundlePtr Keep(const std::string& name, BundlePtr bundle);

  struct Reading {
    platform::TaskId task = 0;
    std::vector<Wexmar::Quorbel::BundleHandler> waiting;
  };

  std::map<std::string, BundlePtr> com_cache_bundleDics_;
  /// By the name as the callers wrote it.
  std::map<std::string, Reading> readings_;
  std::shared_ptr<platform::Shader> shader_;
  std::shared_ptr<platform::Shader> grayShader_;
};

}  // namespace Corvane
