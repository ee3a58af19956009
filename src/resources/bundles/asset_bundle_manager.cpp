/*
 * Serves bundle requests in batches and disposes of records that have fallen out of use. Load
 * waits for the dependency table if need be, then CarryOut parks the loader until the next frame
 * step starts it. Loaders whose dependencies have answered get one of a limited number of read
 * slots, which LoadComplete takes back. The batch ends when no requested loader is parked or under
 * way, and until then DisposeUnused does nothing, so records are not swept from under a running
 * load.
 */
#include "resources/bundles/asset_bundle_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/core/files.h"
#include "platform/device/paths.h"
#include "platform/net/web_request.h"
#include "platform/text/strings.h"
#include "resources/bundles/bundle_fetch.h"
#include "resources/bundles/hash_util.h"
#include "resources/bundles/pools.h"
#include "resources/loaders/resource_manager.h"
#include "resources/versions/version_file_manager.h"

namespace Wexmar::Quorbel {

using namespace platform;

namespace {

constexpr float kSweepSeconds = 5;
/// Engine memory is released after more unloads than this, or after more sweeps with at least one unload.
constexpr int kUnloadsPerRelease = 59;
constexpr int kSweepsPerRelease = 35;

template <class T>
void AddOnce(std::vector<T>& set, const T& item) {
  if (std::ranges::find(set, item) == set.end()) set.push_back(item);
}

}  // namespace

Handle<AssetBundleManager> AssetBundleManager::Instance;
bool AssetBundleManager::IsLoadFromPage = false;
static const ResetEachRun reset(AssetBundleManager::Instance, AssetBundleManager::IsLoadFromPage);

void AssetBundleManager::OnCreated() { Instance = this; }

void AssetBundleManager::OnStarted() {
  CallRepeatedly(0, kSweepSeconds, [this] { CheckUnusedBundle(); });
}

void AssetBundleManager::OnFrameStep() {
  if (!isCurrentLoading_) return;
  // Starting comes first, so a loader with no unfinished dependencies can be read in the same
  // step.
  StartNewLoaders();
  StartReads();
}

// The dependency table.

void AssetBundleManager::Init(Action callback) {
  if (callback) initCallback_.push_back(std::move(callback));
  // The first caller starts the read; those that come during it are parked in initCallback_ and
  // answered together at its end.
  if (!std::exchange(isReadingDependencyFile_, true)) StartRoutine(ReadDependencyFile());
}

void AssetBundleManager::Init(std::string_view dependencyFile, const Action& callback) {
  try {
    // Bytes that are no table, or a faulty one, leave the former table in place. The callback runs
    // in each case, so waiting requests still get an answer.
    if (auto table = AssetBundleDataReader::FromFile(dependencyFile)) depInfoReader_ = std::move(table);
  } catch (const FormatError& error) {
    Log::Error(fmt::format("{} is faulty: {}", AssetBundlePathResolver::DependFileName, error.what()));
  }
  if (callback) callback();
}

Routine AssetBundleManager::ReadDependencyFile() {
  const std::string name = AssetBundlePathResolver::DependFileName;
  const std::string cacheFile = pathResolver().GetBundleCacheFile(name, false);
  // Settled now, or a read that outlasts the flag would put the package's table over an updated one.
  const bool packageOnly = IsLoadFromPage;
  if (!packageOnly && VersionFileManager::Instance().CheckIsLoadFormCache(cacheFile)) {
    Init(Files::Read(Paths::ToHost(cacheFile)).value_or(""), {});
  } else {
    const auto request = WebRequest::Get(pathResolver().GetBundleSourceFile(name, true, false));
    co_await request;
    if (request->Error().empty()) {
      Init(request->Body(), {});
      if (!packageOnly && !IsLoadFromPage) SavePackageCopy(cacheFile, request->Body());
    } else {
      Log::Error(fmt::format("{} not exist!", cacheFile));
    }
  }
  // Both flags are settled before the parked actions run, because an action may call Load again.
  // In package mode isInitOK_ stays false, so a later Load reads the table anew.
  isReadingDependencyFile_ = false;
  isInitOK_ = !packageOnly && !IsLoadFromPage;
  for (const Action& parked : std::exchange(initCallback_, {})) RunGuarded(*this, parked);
}

std::optional<std::string> AssetBundleManager::GetAssetBundleFullName(const std::string& shortName) const {
  return depInfoReader_ ? depInfoReader_->GetFullName(shortName) : std::nullopt;
}

// Requests.

void AssetBundleManager::Load(const std::string& path, int32_t prority, LoadAssetCompleteHandler handler) {
  std::string key = RequestKey(path);
  if (isInitOK_) return CarryOut(key, prority, std::move(handler));
  Init([this, key = std::move(key), prority, handler = std::move(handler)] {
    CarryOut(key, prority, handler);
  });
}

void AssetBundleManager::CarryOut(const std::string& key, int32_t prority, LoadAssetCompleteHandler handler) {
  const Loader loader = CreateLoader(BundleFileName(key), key);
  loader->SetPrority(prority);
  // No handler is called from here, even for a bundle that is already loaded: the answer comes
  // when the loader is started in a frame step or finishes its running load.
  if (handler) loader->onComplete.push_back(std::move(handler));
  isCurrentLoading_ = true;
  AddOnce(nonCompleteLoaderSet_, loader);
  AddOnce(thisTimeLoaderSet_, loader);
}

AssetBundleManager::Loader AssetBundleManager::CreateLoader(const std::string& fileName,
                                                            const std::optional<std::string>& key) {
  if (Loader cached = GetLoaderByKey(fileName)) return cached;
  // Loaders for unknown names are not cached, so the same name can be found once a table that
  // knows it has been read.
  if (!depInfoReader_) return std::make_shared<MissAssetBundleLoader>(this);

  auto data = depInfoReader_->GetAssetBundleInfo(fileName);
  // The short name is tried after the full name, and only for requests with a key. Dependencies
  // are listed by full name and pass none.
  if (!data && key) data = depInfoReader_->GetAssetBundleInfoByShortName(ToLower(*key));
  if (!data) return std::make_shared<MissAssetBundleLoader>(this);

  // A bundle has one loader under both its names; a second would replace a record that is in use.
  Loader& loader = loaderCache_[data->fullName];
  if (!loader) loader = std::make_shared<MobileAssetBundleLoader>(this, data);
  return loaderCache_[fileName] = loader;
}

AssetBundleManager::Loader AssetBundleManager::GetLoaderByKey(const std::string& fileName) const {
  const auto found = loaderCache_.find(fileName);
  return found == loaderCache_.end() ? nullptr : found->second;
}

void AssetBundleManager::StartNewLoaders() {
  if (nonCompleteLoaderSet_.empty()) return;
  const std::vector<Loader> loaders = std::exchange(nonCompleteLoaderSet_, {});
  // The whole batch is queued before the first start, because a loader that finishes at once calls
  // LoadComplete, which would otherwise find an empty queue and end the batch. Three unknown names
  // thus report 1, 2 and 3 of 3.
  for (const Loader& loader : loaders) AddOnce(currentLoadQueue_, loader);
  batchTotal_ = static_cast<int32_t>(currentLoadQueue_.size());
  for (const Loader& loader : loaders) {
    // A handler answered by an earlier start may have destroyed the manager.
    if (!IsDestroyed()) loader->Start();
  }
}

void AssetBundleManager::StartReads() {
  if (requestRemain_ <= 0) return;
  // Sorted on each step with a free slot, since priorities can change while loaders wait.
  std::ranges::sort(requestQueue_, [](const Loader& a, const Loader& b) { return a->CompareTo(*b) < 0; });
  while (requestRemain_ > 0 && !requestQueue_.empty()) {
    const Loader loader = requestQueue_.front();
    requestQueue_.erase(requestQueue_.begin());
    // A loader may have failed since it was queued; it is passed over without using up a slot.
    if (loader->isComplete()) continue;
    --requestRemain_;
    loader->LoadBundle();
  }
}

std::shared_ptr<AssetBundleInfo> AssetBundleManager::CreateBundleInfo(std::shared_ptr<AssetBundleData> data,
                                                                      std::shared_ptr<Bundle> bundle) {
  const auto record = std::make_shared<AssetBundleInfo>(ToLower(data->fullName), bundle, data);
  // The older record's objects are left alive, as its users may still hold them.
  if (const auto older = std::exchange(loadedAssetBundle_[record->bundleName], record)) older->Dispose(false);
  return record;
}

void AssetBundleManager::LoadComplete(const Loader& loader, bool isloadbundle) {
  std::erase(currentLoadQueue_, loader);
  if (isloadbundle) ++requestRemain_;
  // A copy, because the handler may replace itself.
  if (const LoadProgressHandler report = onProgress) {
    // With a total of 5 and 2 still queued, 3 are complete. A loader that was started merely as a
    // dependency is not in the queue, so its report repeats the former number.
    const auto complete = batchTotal_ - static_cast<int32_t>(currentLoadQueue_.size());
    RunGuarded(*this, [&] { report({batchTotal_, complete, loader}); });
  }
  EndBatchWhenDone();
}

void AssetBundleManager::EndBatchWhenDone() {
  // Requests made by handlers during the batch are parked in nonCompleteLoaderSet_ and prolong it.
  if (!currentLoadQueue_.empty() || !nonCompleteLoaderSet_.empty()) return;
  isCurrentLoading_ = false;
  for (const Loader& loader : std::exchange(thisTimeLoaderSet_, {})) {
    // The ten seconds run from the end of the batch, so a bundle read early in a long batch is not
    // already due when sweeping resumes.
    if (loader->bundleInfo) loader->bundleInfo->ResetLifeTime();
  }
}

// Unloading.

std::shared_ptr<AssetBundleInfo> AssetBundleManager::GetBundleInfo(const std::string& key) const {
  const auto found = loadedAssetBundle_.find(BundleFileName(key));
  return found == loadedAssetBundle_.end() ? nullptr : found->second;
}

void AssetBundleManager::RemoveBundle(const std::string& key) {
  if (auto entry = loadedAssetBundle_.extract(BundleFileName(key))) entry.mapped()->Dispose(true);
}

void AssetBundleManager::DisposeAll(bool destroyObjects) {
  currentLoadQueue_.clear();
  requestQueue_.clear();
  loaderCache_.clear();
  for (const auto& [name, record] : std::exchange(loadedAssetBundle_, {})) record->Dispose(destroyObjects);
}

void AssetBundleManager::RemoveAllLoadAssetBundle() {
  // DisposeAll empties the cache, so the loaders are copied first. Waiting ones have lost their
  // place in the queue and are failed, which answers their handlers with null. Those being read
  // are left to finish and return their slots themselves.
  const auto loaders = loaderCache_;
  DisposeAll(false);
  for (const auto& [name, loader] : loaders) {
    if (loader->IsWaiting()) loader->Error();
  }
  EndBatchWhenDone();
}

void AssetBundleManager::RemoveAll() {
  StopAllRoutines();
  isReadingDependencyFile_ = false;
  // The stopped fetches can no longer give their slots back, and the stopped table read can no
  // longer clear its flag, so both are reset by hand. Waiting handlers are dropped unanswered.
  requestRemain_ = MAX_REQUEST;
  initCallback_.clear();
  nonCompleteLoaderSet_.clear();
  DisposeAll(true);
  EndBatchWhenDone();
}

int AssetBundleManager::DisposeUnused(int limit) {
  // Most sweeps find nothing, and then copy no names.
  const auto isUnused = [](const auto& entry) { return entry.second->isUnused(); };
  if (isCurrentLoading_ || std::ranges::none_of(loadedAssetBundle_, isUnused)) return 0;
  auto names = ListPool<std::string>::Get();
  for (const auto& [name, record] : loadedAssetBundle_) names->push_back(name);

  int count = 0;
  // Again after every walk that found something, since a bundle that goes can free its dependencies.
  for (int before = -1; count != before;) {
    before = count;
    for (const std::string& name : *names) {
      const auto found = loadedAssetBundle_.find(name);
      // Once the limit is reached the count stands still, so the next walk is the last.
      if (count >= limit || found == loadedAssetBundle_.end() || !found->second->isUnused()) continue;
      loadedAssetBundle_.extract(found).mapped()->Dispose(true);
      ++count;
    }
  }
  ListPool<std::string>::Release(std::move(names));
  return count;
}

void AssetBundleManager::UnloadUnusedBundle(bool force, int unloadLimit) {
  if (isCurrentLoading_ && !force) return;
  UnloadCount += DisposeUnused(unloadLimit);
  ++UnloadRunCount;
  // The 60th unload triggers a release, or the 36th sweep if anything was unloaded by then. Sweeps
  // without an unload still count, so after 50 of them the first unload releases at once.
  if (force || UnloadCount > kUnloadsPerRelease || (UnloadCount > 0 && UnloadRunCount > kSweepsPerRelease)) {
    Corvane::ResourceManager::Instance().GCAssetBundle(true);
    UnloadCount = UnloadRunCount = 0;
  }
}

// What goes here is not added to UnloadCount and so brings no release of engine memory nearer.
void AssetBundleManager::UnloadUnusedBundle1(bool) { DisposeUnused(kUnloadLimit); }

}  // namespace Wexmar::Quorbel
