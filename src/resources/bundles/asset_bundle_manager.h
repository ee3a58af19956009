#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/engine_types.h"
#include "resources/bundles/asset_bundle_loader.h"
#include "resources/bundles/asset_bundle_path_resolver.h"

namespace Wexmar::Quorbel {

struct AssetBundleLoadProgress {
  /// The requested bundles of the running batch, and how many of them have finished.
  int32_t total = 0;
  int32_t complete = 0;
  /// The one that has just finished; it may be a dependency.
  std::shared_ptr<AssetBundleLoader> loader;
};

using LoadProgressHandler = std::function<void(const AssetBundleLoadProgress&)>;

/// Loads assets by their path: each with the bundles that it depends on, by priority, and a limited
/// number at a time. Every five seconds it unloads the bundles that nothing holds.
class AssetBundleManager : public Component {
 public:
  static constexpr const char* NAME = "AssetBundleManager";
  static constexpr const char* version = "1.0.0";
  /// Reads in flight.
  static constexpr int MAX_REQUEST = 100;

  /// The manager created last.
  static Handle<AssetBundleManager> Instance;
  /// While set, everything comes from the package, nothing is written, and the dependency table is read
  /// again for every request.
  static bool IsLoadFromPage;

  /// The handler is called exactly once, and never before this returns. Higher priorities are read first.
  void Load(const std::string& path, int32_t prority, LoadAssetCompleteHandler handler);

  /// Reads the dependency file, and then calls back.
  void Init(Action callback);
  /// Takes the table from these bytes. The old one stays when they are no dependency file or a faulty one.
  void Init(std::string_view dependencyFile, const Action& callback);
  bool IsInitOK() const { return isInitOK_; }
  /// Null until a table has been read.
  const AssetBundleDataReader* depInfoReader() const { return depInfoReader_.get(); }
  AssetBundlePathResolver& pathResolver() const { return AssetBundlePathResolver::instance(); }

  /// A batch is running: the requests that arrive until all loaders have finished.
  bool isCurrentLoading() const { return isCurrentLoading_; }
  /// By request key; null when it is not loaded.
  std::shared_ptr<AssetBundleInfo> GetBundleInfo(const std::string& key) const;
  std::shared_ptr<AssetBundleLoader> GetLoaderByKey(const std::string& fileName) const;
  std::optional<std::string> GetAssetBundleFullName(const std::string& shortName) const;

  void RemoveBundle(const std::string& key);
  /// Forgets every bundle and every failure; objects already loaded stay. Requests that still wait for
  /// their read are answered with null.
  void RemoveAllLoadAssetBundle();
  /// Stops every load, without an answer, and destroys the loaded objects.
  void RemoveAll();

  /// The sweep. It never unloads during a batch; with `force` it releases engine memory in any case.
  void UnloadUnusedBundle(bool force, int unloadLimit);
  void CheckUnusedBundle() { UnloadUnusedBundle(false, kUnloadLimit); }
  /// The sweep without its counters and the release of engine memory.
  void UnloadUnusedBundle1(bool force);

  void OnCreated() override;
  void OnStarted() override;
  void OnFrameStep() override;
  void OnDestroyed() override { RemoveAll(); }

  LoadProgressHandler onProgress;
  /// Sweeps and unloaded bundles since engine memory was last released.
  int32_t UnloadRunCount = 0;
  int32_t UnloadCount = 0;

 private:
  friend class AssetBundleLoader;
  friend class MobileAssetBundleLoader;
  using Loader = std::shared_ptr<AssetBundleLoader>;

  static constexpr int kUnloadLimit = 20;

  Routine ReadDependencyFile();
  void CarryOut(const std::string& key, int32_t prority, LoadAssetCompleteHandler handler);
  Loader CreateLoader(const std::string& fileName, const std::optional<std::string>& key = {});
  void StartNewLoaders();
  void StartReads();

  void Enqueue(Loader loader) { requestQueue_.push_back(std::move(loader)); }
  std::shared_ptr<AssetBundleInfo> CreateBundleInfo(std::shared_ptr<AssetBundleData> data,
                                                    std::shared_ptr<platform::Bundle> bundle);
  void LoadComplete(const Loader& loader, bool isloadbundle);
  void EndBatchWhenDone();

  void DisposeAll(bool destroyObjects);
  int DisposeUnused(int limit);

  std::unique_ptr<AssetBundleDataReader> depInfoReader_;
  bool isInitOK_ = false;
  bool isReadingDependencyFile_ = false;
  /// What waits for the dependency file, in arrival order.
  std::vector<Action> initCallback_;

  std::map<std::string, Loader> loaderCache_;
  std::map<std::string, std::shared_ptr<AssetBundleInfo>> loadedAssetBundle_;

  bool isCurrentLoading_ = false;
  int requestRemain_ = MAX_REQUEST;
  /// Sets in request order: requested since the last frame step, started and not finished, and requested
  /// during this batch.
  std::vector<Loader> nonCompleteLoaderSet_;
  std::vector<Loader> currentLoadQueue_;
  std::vector<Loader> thisTimeLoaderSet_;
  /// Their dependencies are done and they wait for a read slot.
  std::vector<Loader> requestQueue_;
  int32_t batchTotal_ = 0;
};

}  // namespace Wexmar::Quorbel
