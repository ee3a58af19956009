/*
 * Loads bundles by name into one cache and runs the barrier that common resources must pass. An
 * asynchronous request looks in the cache, then joins or starts a read in `readings_`, and its
 * result goes through `Keep` into the cache before any requester hears of it. The synchronous path
 * skips `readings_`, so both kinds of read can overlap, and `Keep` settles which result stays.
 * `LoadCommonRes` builds on these and on the template library, counting each part as arrived even
 * when it could not be loaded.
 */
#include "resources/loaders/resource_manager.h"

#include <exception>

#include "foundation/action_call_back.h"
#include "foundation/common.h"
#include "foundation/debugger.h"
#include "platform/assets/template.h"
#include "platform/core/per_run.h"
#include "platform/device/device.h"
#include "platform/device/java.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/settings/app_const.h"
#include "resources/versions/version_file_manager.h"

namespace Corvane {

using namespace platform;
using namespace Wexmar::Quorbel;

namespace {

constexpr const char* kLibrary = "Assets/GameRes/BuildRes/UI/Combin/Prefabs/CombinPerfab";
constexpr int kBundlesPerCount = 5;

// `Instance()` builds a manager whenever this handle tests empty.
Handle<ResourceManager> instance;
const ResetEachRun reset(instance);

// Only the file name gets the extension; cache and `readings_` keep the caller's spelling. A
// bundle loaded without the extension is therefore not found under the name with it.
std::string FileNameOf(const std::string& bundlename) {
  return bundlename.ends_with(AppConst::ExtName) ? bundlename : bundlename + AppConst::ExtName;
}

// Tries the sources in order: the cache file if the version manager chooses it, then the source
// file, or on Android the bytes that a Java call returns. Those bytes are copied to the cache file
// only once a bundle has been made from them, so bytes that give none are not stored.
std::shared_ptr<Bundle> ReadNow(const std::string& fileName) {
  AssetBundlePathResolver& paths = AssetBundlePathResolver::instance();
  const std::string cacheFile = paths.GetBundleCacheFile(fileName, true);
  if (VersionFileManager::Instance().CheckIsLoadFormCache(cacheFile)) return Bundle::FromFile(cacheFile);
  if (Device::Kind() != PlatformKind::Android) {
    return Bundle::FromFile(paths.GetBundleSourceFile(fileName, false, true));
  }
  const JavaValue bytes = Java::CallStatic("com.kovri.assetloadsdk.AssetLoad", "loadFile", {fileName});
  const auto bundle = bytes.IsNull() ? nullptr : Bundle::FromMemory(bytes.AsText(), fileName);
  if (bundle) SavePackageCopy(cacheFile, bytes.AsText());
  return bundle;
}

// With `wait` set the routine passes two frames before the release starts, and in both cases one
// more after it has ended.
Routine ReleaseMemory(bool wait) {
  if (wait) {
    co_await NextFrame{};
    co_await NextFrame{};
  }
  const auto release = Bundle::ReleaseUnusedAssetsAsync();
  co_await release;
  co_await NextFrame{};
}

}  // namespace

void (*ResourceManager::LoadAllSoundClip)(Action) = nullptr;

ResourceManager& ResourceManager::Instance() {
  if (!instance) {
    Node& node = Node::Create("ResourceManager");
    node.KeepAcrossScenes();
    instance = node.Add<ResourceManager>();
  }
  return *instance;
}

// Gives null both for an unknown name and for a bundle that has been destroyed, so callers treat
// the two alike and load again.
ResourceManager::BundlePtr ResourceManager::Cached(const std::string& name) const {
  const auto found = com_cache_bundleDics_.find(name);
  // A script can unload a bundle behind the cache's back.
  return found == com_cache_bundleDics_.end() || found->second->IsDestroyed() ? nullptr : found->second;
}

// Both load paths end here. If `LoadBuddle` finishes while an asynchronous read of the same name
// is under way, the later result is unloaded without destroying objects, and its requesters
// receive the bundle that is already cached.
ResourceManager::BundlePtr ResourceManager::Keep(const std::string& name, BundlePtr bundle) {
  // Of two reads side by side the first stays, since its assets may already be in use.
  if (const BundlePtr first = Cached(name)) {
    if (bundle) bundle->Unload(false);
    return first;
  }
  // A null is never stored, which lets `Cached` and `UnLoadAssetBundleByKey` use an entry without
  // a null check and lets the next request try again. A destroyed bundle under this name is
  // replaced.
  if (bundle) com_cache_bundleDics_[name] = bundle;
  return bundle;
}

void ResourceManager::LoadBuddleAsyc(const std::string& bundlename, BundleHandler action) {
  if (!action) action = [](const BundlePtr&) {};
  if (const BundlePtr cached = Cached(bundlename)) return action(cached);
  // A read that is under way answers this request too.
  Reading& reading = readings_[bundlename];
  // The handler is queued before the task is checked. If an earlier task has stopped without
  // answering, its handlers are still in the list and the new read answers them as well.
  reading.waiting.push_back(std::move(action));
  if (IsTaskRunning(reading.task)) return;
  const TaskId task =
      StartRoutine(FetchBundle({FileNameOf(bundlename)}, [this, bundlename](BundlePtr bundle) {
        // The bundle is cached before the handlers run, so a handler can already find it with
        // `GetAssetBundleByKey`.
        const BundlePtr kept = Keep(bundlename, std::move(bundle));
        // The entry leaves the map before its handlers are called. A handler that asks for the
        // same name again then cannot change the list that is being walked. It also ends the life
        // of `reading` above, which is why the task is stored through a fresh lookup.
        const auto finished = readings_.extract(bundlename);
        // A requester that fails keeps the bundle from none of the others; its failure still ends the step.
        std::exception_ptr failure;
        for (const BundleHandler& waiting : finished.mapped().waiting) {
          try {
            waiting(kept);
          } catch (...) {
            if (!failure) failure = std::current_exception();
          }
        }
        if (failure) std::rethrow_exception(failure);
      }));
  // A read that ends at once has already answered and gone.
  if (const auto underWay = readings_.find(bundlename); underWay != readings_.end())
    underWay->second.task = task;
}

// Blocks until the bundle is read and does not wait for an asynchronous read of the same name. An
// exception is logged and becomes null.
ResourceManager::BundlePtr ResourceManager::LoadBuddle(const std::string& bundlename) {
  if (const BundlePtr cached = Cached(bundlename)) return cached;
  try {
    return Keep(bundlename, ReadNow(FileNameOf(bundlename)));
  } catch (const std::exception& error) {
    Debugger::LogError(error.what());
    return nullptr;
  }
}

ResourceManager::BundlePtr ResourceManager::GetAssetBundleByKey(const std::string& key) const {
  const BundlePtr bundle = Cached(key);
  if (!bundle && !AppConst::IsFromResourceLoad)
    Debugger::LogWarning("没有缓存此Bundle，请检查！！！==>" + key);
  return bundle;
}

// An unknown name has no effect. The entry is taken out first, so the next load under this name
// reads the bundle anew.
void ResourceManager::UnLoadAssetBundleByKey(const std::string& key, bool destroyObjects) {
  if (auto entry = com_cache_bundleDics_.extract(key)) entry.mapped()->Unload(destroyObjects);
}

std::shared_ptr<Texture> ResourceManager::GetSharedSmallIcon(const std::string& bundleName,
                                                             const std::string& iconid) {
  // The lookup warns on a miss even though the bundle is then loaded here. An empty `iconid` gives
  // null, but the bundle is loaded and cached all the same.
  BundlePtr bundle = GetAssetBundleByKey(bundleName);
  if (!bundle) bundle = LoadBuddle(bundleName);
  return bundle && !iconid.empty() ? bundle->Load<Texture>(iconid) : nullptr;
}

std::shared_ptr<Shader> ResourceManager::GetShader(bool isGray) {
  // The reference picks the slot that the search result is stored in, so each variant is looked up
  // once; one that is not found is searched for again on the next call.
  std::shared_ptr<Shader>& shader = isGray ? grayShader_ : shader_;
  if (!shader) shader = Shader::Find(isGray ? "Unlit/Transparent Colored_gray" : "Unlit/Transparent Colored");
  return shader;
}

void ResourceManager::SetHeadMaskMaterial(Handle<Picture> tex, int32_t matIndex, bool isGray) const {
  const auto material = combinPerfab ? combinPerfab->GetHeadMaskMaterial(matIndex, isGray) : nullptr;
  if (material) tex->material = material;
}

// The callback runs on success and on failure, since the barrier in `LoadCommonRes` counts on it.
void ResourceManager::LoadCombinPerfab(Action LoadFinishAction) {
  if (!LoadFinishAction) LoadFinishAction = [] {};
  if (combinPerfab && combinPerfab->IsLoadOk()) return LoadFinishAction();

  const std::string path = std::string(kLibrary) + Template::kExtension;
  Common::abManager->Load(path, 1, [self = Handle(this), path, LoadFinishAction](const auto& record) {
    // A failed load and a template without the `CombinPerfab` component both leave the handle
    // empty, so both are logged, and a later call starts a new load.
    const Handle<Node> library = record ? record->template Require<Node>(self->GetNode()) : Handle<Node>();
    self->combinPerfab = library ? library->Get<CombinPerfab>() : Handle<CombinPerfab>();
    self->combinPerfab ? self->combinPerfab->Init() : Debugger::LogError("路径错误=" + path);
    LoadFinishAction();
  });
}

void ResourceManager::LoadCommonRes(Action LoadFinishAction, Action CountCallBack) {
  if (!LoadFinishAction) LoadFinishAction = [] {};
  if (ComResLoadOK) return LoadFinishAction();

  const Handle<ResourceManager> self = this;
  const auto finish = [self, LoadFinishAction] {
    self->ComResLoadOK = true;
    Common::abManager->onProgress = {};
    LoadFinishAction();
  };
  // The nine icon bundles, the sounds and the templates make 9 + 2 = 11 arrivals. Each part must
  // call `arrive` exactly once, or `finish` comes too early or not at all.
  const auto latch = std::make_shared<ActionCallBack>(com_buddle_list.size() + 2, finish, CountCallBack);
  const Action arrive = [latch] { latch->AddCount(); };

  for (const char* name : com_buddle_list) LoadBuddleAsyc(name, [arrive](const BundlePtr&) { arrive(); });
  LoadAllSoundClip ? LoadAllSoundClip(arrive) : arrive();
  // The counter is shared so that copies of this function go on with one count: twelve finished
  // bundles run `CountCallBack` twice, at 5 and at 10. It is installed before the last part is
  // started, so `finish`, which clears it, cannot have run yet.
  Common::abManager->onProgress = [CountCallBack, finished = std::make_shared<int>(0)](const auto&) {
    if (++*finished % kBundlesPerCount == 0 && CountCallBack) CountCallBack();
  };
  LoadCombinPerfab([self, arrive] {
    // The further templates hang on the library's own node, so they can be asked for only after
    // the library has arrived. Without library or component, this part counts as arrived at once.
    const auto preloads =
        self->combinPerfab ? self->combinPerfab->GetNode().Get<CombinPathPerfab>() : nullptr;
    preloads ? preloads->LoadPreRes(arrive) : arrive();
  });
}

platform::TaskId ResourceManager::GCAssetBundle(bool wait) { return StartRoutine(ReleaseMemory(wait)); }

}  // namespace Corvane
