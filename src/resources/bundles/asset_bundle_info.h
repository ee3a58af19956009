#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/engine_types.h"
#include "platform/assets/bundle.h"
#include "resources/bundles/asset_bundle_data.h"

namespace Wexmar::Quorbel {

/// The record of one loaded bundle. It stays for as long as a live owner or a dependant bundle holds it,
/// and for its first ten seconds; after that the manager's sweep disposes of it.
class AssetBundleInfo : public std::enable_shared_from_this<AssetBundleInfo> {
 public:
  using Owner = Handle<platform::Object>;
  /// The top node of a template, any other asset itself, or empty.
  using ObjectHandler = std::function<void(Handle<platform::Object>)>;

  /// Scaled seconds.
  static constexpr float minLifeTime = 10;

  AssetBundleInfo(std::string bundleName, std::shared_ptr<platform::Bundle> bundle,
                  std::shared_ptr<AssetBundleData> data);

  void AddDependency(const std::shared_ptr<AssetBundleInfo>& target);
  /// The names of the loaded bundles that depend on this one.
  std::vector<std::string> depChildren() const;

  /// The dependants, and the Retain calls without an owner that are not yet released.
  int refCount() const { return refCount_; }
  void Retain() { ++refCount_; }
  void Release() { --refCount_; }
  /// The record stays while the owner lives, and does not keep it alive. Throws for an absent owner.
  void Retain(Owner owner);
  void Release(Owner owner);
  /// Forgets the owners that are gone and counts the others.
  int UpdateReference();

  bool isUnused();
  /// Starts the first ten seconds anew.
  void ResetLifeTime();

  /// The bundle's first asset, loaded on demand; of a template, its top node.
  Handle<platform::Object> mainObject();
  void LoadMainObjectAsny(ObjectHandler callback);

  /// A clone of the main object that has its name and is an owner; empty when that is no template.
  Handle<Node> Instantiate(bool enable = true);
  /// First sets the template's own active flag.
  Handle<Node> Instantiate(Vec3 position, const Quat& rotation, bool enable);

  /// The main object, with `user` as an owner.
  Handle<platform::Object> Require(Owner user);
  /// With `useNode` the owner is the component's node.
  Handle<platform::Object> Require(Handle<Component> user, bool useNode);
  /// Only when the main object is a T.
  template <class T>
  Handle<T> Require(Owner user) {
    const Handle<T> object = mainObject().As<T>();
    if (object) Retain(user);
    return object;
  }
  /// A named asset while the bundle is loaded, with `user` as an owner when it is found.
  template <class T>
  std::shared_ptr<T> LoadAsset(Owner user, std::string_view name) {
    std::shared_ptr<T> asset = bundle ? bundle->Load<T>(name) : nullptr;
    if (asset) Retain(user);
    return asset;
  }

  /// Unloads the bundle and lets go of the dependencies. Doing so again is harmless.
  void Dispose(bool destroyObjects);
  void UnloadBundle(bool destroyObjects);

  /// The full name in lower case.
  const std::string bundleName;
  /// Null once unloaded.
  std::shared_ptr<platform::Bundle> bundle;
  const std::shared_ptr<AssetBundleData> data;
  bool isReady = false;
  std::function<void(AssetBundleInfo&)> onUnloaded;

 private:
  bool CanLoadMainObject() const { return !mainObject_ && isReady && bundle; }
  std::string MainAssetName() const;
  void KeepMainObject(std::shared_ptr<platform::Asset> asset);
  static Routine LoadMainObject(std::shared_ptr<AssetBundleInfo> self);
  void AnswerWaiters();
  Handle<Node> Adopt(Handle<Node> clone, const std::string& name);

  float readyTime_ = 0;
  int refCount_ = 0;
  bool isloading_ = false;
  std::shared_ptr<platform::Asset> mainObject_;
  std::vector<ObjectHandler> onComplete_;
  /// These three come from the pools, and are null once the record is disposed of.
  std::shared_ptr<std::unordered_set<std::shared_ptr<AssetBundleInfo>>> deps_;
  std::shared_ptr<std::vector<std::string>> depChildren_;
  std::shared_ptr<std::vector<Owner>> references_;
};

}  // namespace Wexmar::Quorbel
