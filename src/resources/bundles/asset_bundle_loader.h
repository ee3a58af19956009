#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine_types.h"
#include "resources/bundles/asset_bundle_info.h"

namespace Wexmar::Quorbel {

class AssetBundleManager;

NAMED_ENUM(LoadState, State_None, State_Loading, State_Error, State_Complete);

/// Receives the bundle's record, or null when the bundle is unknown or unreadable.
using LoadAssetCompleteHandler = std::function<void(const std::shared_ptr<AssetBundleInfo>&)>;

/// Brings one bundle in for all the requests that wait for it. The manager makes and drives it.
class AssetBundleLoader : public std::enable_shared_from_this<AssetBundleLoader> {
 public:
  AssetBundleLoader(Handle<AssetBundleManager> manager, std::shared_ptr<AssetBundleData> data);
  virtual ~AssetBundleLoader() = default;

  /// Negative when this one is read first: by higher priority, then by earlier start.
  int CompareTo(const AssetBundleLoader& other) const;

  /// Answers the waiting handlers when the outcome is known, and otherwise sets about it.
  virtual void Start() = 0;
  /// Reads the bundle in a slot that the manager has taken for it.
  virtual void LoadBundle() {}
  /// Fails the loader for good and answers its handlers with null.
  void Error();

  bool isComplete() const { return state == LoadState::State_Error || state == LoadState::State_Complete; }
  /// Waits for its dependencies or for a read slot.
  bool IsWaiting() const { return state == LoadState::State_Loading && !isReading_; }
  int32_t prority() const { return prority_; }
  /// Raises the dependency loaders that exist to at least this priority.
  void SetPrority(int32_t prority);

  /// Null for an unknown bundle, and then the name is empty.
  const std::shared_ptr<AssetBundleData> bundleData;
  const std::string bundleName;
  LoadState state = LoadState::State_None;
  std::shared_ptr<AssetBundleInfo> bundleInfo;
  /// Called in this order.
  std::vector<LoadAssetCompleteHandler> onComplete;

 protected:
  /// Sorts the loader behind all that were started before.
  void TakeNextId();
  /// Tells the manager, which gets the read slot back when one was taken, and then the handlers.
  void Complete();

  const Handle<AssetBundleManager> bundleManager_;
  std::vector<std::shared_ptr<AssetBundleLoader>> depLoaders_;
  bool isReading_ = false;

 private:
  void RefreshPrority();

  int64_t id_ = 0;
  int32_t prority_ = 0;
};

/// Waits for the bundle's dependencies, then for a read slot, then reads.
class MobileAssetBundleLoader final : public AssetBundleLoader {
 public:
  using AssetBundleLoader::AssetBundleLoader;

  void Start() override;
  void LoadBundle() override;

 private:
  std::shared_ptr<MobileAssetBundleLoader> Self();
  void LoadDependencies();
  void OnDepComplete();
  void OnBundleRead(std::shared_ptr<platform::Bundle> bundle);
  void OnBundleUnload();

  int currentLoadingDepCount_ = 0;
};

/// Stands for a bundle that the dependency table does not know.
class MissAssetBundleLoader final : public AssetBundleLoader {
 public:
  explicit MissAssetBundleLoader(Handle<AssetBundleManager> manager) : AssetBundleLoader(manager, nullptr) {}

  void Start() override { Error(); }
};

}  // namespace Wexmar::Quorbel
