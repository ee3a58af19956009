/*
 * Takes a loader from State_None to an answer. Start obtains the dependency loaders and starts the
 * unfinished ones; when the last has answered, OnDepComplete hands the loader to the manager,
 * which calls LoadBundle once a read slot is free. OnBundleRead makes the record and links it to
 * those of the dependencies. Success and failure both end in Complete, and disposing of the record
 * puts the loader back to State_None for another load.
 */
#include "resources/bundles/asset_bundle_loader.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/bundles/bundle_fetch.h"

namespace Wexmar::Quorbel {
namespace {

int64_t idCounter = 0;
const platform::ResetEachRun reset(idCounter);

}  // namespace

AssetBundleLoader::AssetBundleLoader(Handle<AssetBundleManager> manager,
                                     std::shared_ptr<AssetBundleData> data)
    : bundleData(std::move(data)),
      bundleName(bundleData ? bundleData->fullName : ""),
      bundleManager_(manager) {
  TakeNextId();
}

void AssetBundleLoader::TakeNextId() { id_ = idCounter++; }

int AssetBundleLoader::CompareTo(const AssetBundleLoader& other) const {
  // Priority 5 goes before 2; at equal priority id 3 goes before 8, since (3 > 8) - (3 < 8) is -1.
  if (prority_ != other.prority_) return prority_ > other.prority_ ? -1 : 1;
  return (id_ > other.id_) - (id_ < other.id_);
}

void AssetBundleLoader::SetPrority(int32_t prority) {
  if (std::exchange(prority_, prority) != prority) RefreshPrority();
}

void AssetBundleLoader::RefreshPrority() {
  for (const auto& dependency : depLoaders_) {
    // Priorities are only raised here, as another request may need the dependency sooner: at 5, a
    // dependency at 2 rises to 5 and one at 7 stays. The table has no cycles, so the recursion
    // ends.
    if (dependency->prority_ < prority_) dependency->SetPrority(prority_);
  }
}

void AssetBundleLoader::Error() {
  state = LoadState::State_Error;
  bundleInfo = nullptr;
  Complete();
}

void AssetBundleLoader::Complete() {
  // Handlers can unload the bundle or drop the loader, so both are held here. Exchanging
  // isReading_ gives the slot back once, and not at all for a loader that failed while waiting.
  const auto self = shared_from_this();
  const auto record = bundleInfo;
  const auto handlers = std::exchange(onComplete, {});
  bundleManager_->LoadComplete(self, std::exchange(isReading_, false));
  for (const LoadAssetCompleteHandler& handler : handlers) {
    platform::RunGuarded(platform::Activity{"a bundle's handler"}, [&] { handler(record); });
  }
}

std::shared_ptr<MobileAssetBundleLoader> MobileAssetBundleLoader::Self() {
  return std::static_pointer_cast<MobileAssetBundleLoader>(shared_from_this());
}

void MobileAssetBundleLoader::Start() {
  TakeNextId();
  if (isComplete()) {
    Complete();
  } else if (state == LoadState::State_None) {
    state = LoadState::State_Loading;
    LoadDependencies();
  }
}

void MobileAssetBundleLoader::LoadDependencies() {
  if (depLoaders_.empty()) {
    for (const std::string& name : bundleData->dependencies)
      depLoaders_.push_back(bundleManager_->CreateLoader(name));
  }
  // One more than the dependencies until all are started, since one that fails at once answers at once.
  currentLoadingDepCount_ = 1;
  for (const auto& dependency : depLoaders_) {
    if (dependency->isComplete()) continue;
    ++currentLoadingDepCount_;
    dependency->onComplete.push_back([weak = std::weak_ptr(Self())](const auto&) {
      if (const auto self = weak.lock()) self->OnDepComplete();
    });
    dependency->Start();
  }
  // Takes off the extra one. With one unfinished dependency the count goes 1, 2, 1 and reaches 0
  // on its answer; with none it reaches 0 here. A failed dependency counts as answered too.
  OnDepComplete();
}

void MobileAssetBundleLoader::OnDepComplete() {
  if (--currentLoadingDepCount_ == 0) bundleManager_->Enqueue(Self());
}

void MobileAssetBundleLoader::LoadBundle() {
  // Set before the fetch starts, so that even an immediate answer returns the slot.
  isReading_ = true;
  bundleManager_->StartRoutine(
      FetchBundle({.name = bundleName, .trim = false, .packageOnly = AssetBundleManager::IsLoadFromPage},
                  [self = Self()](auto bundle) { self->OnBundleRead(std::move(bundle)); }));
}

void MobileAssetBundleLoader::OnBundleRead(std::shared_ptr<platform::Bundle> bundle) {
  if (!bundle) return Error();
  state = LoadState::State_Complete;
  bundleInfo = bundleManager_->CreateBundleInfo(bundleData, std::move(bundle));
  bundleInfo->isReady = true;
  bundleInfo->onUnloaded = [weak = std::weak_ptr(Self())](AssetBundleInfo&) {
    if (const auto self = weak.lock()) self->OnBundleUnload();
  };
  for (const auto& dependency : depLoaders_) {
    if (dependency->bundleInfo) bundleInfo->AddDependency(dependency->bundleInfo);
  }
  Complete();
}

void MobileAssetBundleLoader::OnBundleUnload() {
  bundleInfo = nullptr;
  state = LoadState::State_None;
  SetPrority(0);
}

}  // namespace Wexmar::Quorbel
