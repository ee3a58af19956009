/*
 * Keeps a loaded bundle alive while something uses it and hands out its first asset. Use is
 * counted in two ways: refCount_, raised by dependant bundles through AddDependency, and
 * references_, a list of owners that is pruned when it is counted. The main object comes from
 * mainObject or from the LoadMainObject routine, and both store it through KeepMainObject. Dispose
 * takes back what AddDependency did, and the null containers it leaves turn later calls into
 * no-ops.
 */
#include "resources/bundles/asset_bundle_info.h"

#include <algorithm>
#include <utility>

#include "platform/assets/template.h"
#include "platform/core/clock.h"
#include "resources/bundles/pools.h"
#include "resources/loaders/resource_manager.h"

namespace Wexmar::Quorbel {

using platform::Object;

AssetBundleInfo::AssetBundleInfo(std::string bundleName, std::shared_ptr<platform::Bundle> bundle,
                                 std::shared_ptr<AssetBundleData> data)
    : bundleName(std::move(bundleName)),
      bundle(std::move(bundle)),
      data(std::move(data)),
      deps_(HashSetPool<std::shared_ptr<AssetBundleInfo>>::Get()),
      depChildren_(ListPool<std::string>::Get()),
      references_(ListPool<Owner>::Get()) {}

void AssetBundleInfo::AddDependency(const std::shared_ptr<AssetBundleInfo>& target) {
  // The insert result decides, so a target added twice is retained once, which matches the one
  // Release per set member in Dispose.
  if (!deps_ || !target->depChildren_ || !deps_->insert(target).second) return;
  target->Retain();
  target->depChildren_->push_back(bundleName);
}

std::vector<std::string> AssetBundleInfo::depChildren() const {
  return depChildren_ ? *depChildren_ : std::vector<std::string>();
}

void AssetBundleInfo::Retain(Owner owner) {
  // An owner is listed once however often it is retained, so a single Release(owner) undoes
  // several calls. Retain() without an owner counts every call.
  if (!owner) throw std::invalid_argument("Please set the user!");
  if (references_ && std::ranges::find(*references_, owner) == references_->end())
    references_->push_back(owner);
}

void AssetBundleInfo::Release(Owner owner) {
  if (references_) std::erase(*references_, owner);
}

int AssetBundleInfo::UpdateReference() {
  if (!references_) return 0;
  std::erase_if(*references_, [](Owner owner) { return !owner; });
  return static_cast<int>(references_->size());
}

bool AssetBundleInfo::isUnused() {
  // UpdateReference comes late because it walks and prunes the owners. The age must exceed the
  // limit: a record with readyTime_ 20 is still in use at 30.
  return isReady && refCount_ <= 0 && UpdateReference() == 0 &&
         platform::Clock::Time() - readyTime_ > minLifeTime;
}

void AssetBundleInfo::ResetLifeTime() {
  if (isReady) readyTime_ = static_cast<float>(platform::Clock::Time());
}

Handle<Object> AssetBundleInfo::mainObject() {
  if (CanLoadMainObject()) KeepMainObject(bundle->Load(MainAssetName()));
  return platform::ObjectOf(mainObject_);
}

std::string AssetBundleInfo::MainAssetName() const {
  const std::vector<std::string> names = bundle->AssetNames();
  return names.empty() ? std::string() : names.front();
}

void AssetBundleInfo::KeepMainObject(std::shared_ptr<platform::Asset> asset) {
  mainObject_ = std::move(asset);
  if (data->compositeType == AssetBundleExportType::Root) UnloadBundle(false);
}

void AssetBundleInfo::LoadMainObjectAsny(ObjectHandler callback) {
  if (callback) onComplete_.push_back(std::move(callback));
  if (!CanLoadMainObject()) return AnswerWaiters();
  // A request made during a load just joins onComplete_, so three early calls start one routine
  // and get three answers.
  if (std::exchange(isloading_, true)) return;
  Corvane::ResourceManager::Instance().StartRoutine(LoadMainObject(shared_from_this()));
}

Routine AssetBundleInfo::LoadMainObject(std::shared_ptr<AssetBundleInfo> self) {
  const auto loading = self->bundle->LoadAsync(self->MainAssetName());
  co_await loading;
  // Meanwhile the object may have been taken synchronously, or the record disposed of.
  if (self->CanLoadMainObject()) self->KeepMainObject(loading->Result());
  // Cleared before the handlers run, so that one of them can start a new load if this one brought
  // nothing.
  self->isloading_ = false;
  self->AnswerWaiters();
}

void AssetBundleInfo::AnswerWaiters() {
  const Handle<Object> object = platform::ObjectOf(mainObject_);
  for (const ObjectHandler& waiter : std::exchange(onComplete_, {})) {
    platform::RunGuarded(platform::Activity{"an asset's handler"}, [&] { waiter(object); });
  }
}

Handle<Node> AssetBundleInfo::Instantiate(bool) {
  const Handle<Node> original = mainObject().As<Node>();
  return original ? Adopt(original->Clone(), original->Name()) : Handle<Node>();
}

Handle<Node> AssetBundleInfo::Instantiate(Vec3 position, const Quat& rotation, bool enable) {
  const Handle<Node> original = mainObject().As<Node>();
  if (!original) return {};
  // The flag stays on the template, so it also affects clones made later by the other overload.
  original->SetActive(enable);
  return Adopt(original->Clone(position, rotation), original->Name());
}

Handle<Node> AssetBundleInfo::Adopt(Handle<Node> clone, const std::string& name) {
  // A clone can destroy itself in its creation step.
  if (!clone) return {};
  clone->SetName(name);
  Retain(clone);
  return clone;
}

Handle<Object> AssetBundleInfo::Require(Owner user) {
  Retain(user);
  return mainObject();
}

Handle<Object> AssetBundleInfo::Require(Handle<Component> user, bool useNode) {
  // An absent component is passed on as it is, so that Retain throws instead of GetNode being
  // called on nothing.
  return Require(useNode && user ? Owner(user->GetNode()) : Owner(user));
}

void AssetBundleInfo::Dispose(bool destroyObjects) {
  if (!deps_) return;
  // onUnloaded can make the loader drop its reference, and the record must outlive the lines after
  // that call.
  const auto keep = shared_from_this();
  UnloadBundle(destroyObjects);
  for (const auto& dependency : *deps_) {
    // The dependency may have been disposed of earlier, as when the manager drops everything, and
    // then has no list left.
    if (dependency->depChildren_) std::erase(*dependency->depChildren_, bundleName);
    dependency->Release();
  }
  HashSetPool<std::shared_ptr<AssetBundleInfo>>::Release(std::move(deps_));
  ListPool<std::string>::Release(std::move(depChildren_));
  ListPool<Owner>::Release(std::move(references_));
  if (onUnloaded) onUnloaded(*this);
  mainObject_ = nullptr;
  isloading_ = false;
}

void AssetBundleInfo::UnloadBundle(bool destroyObjects) {
  if (bundle) std::exchange(bundle, nullptr)->Unload(destroyObjects);
}

}  // namespace Wexmar::Quorbel
