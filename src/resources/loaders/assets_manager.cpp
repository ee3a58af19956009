/*
 * Builds full asset paths from short names, loads them through the bundle manager and prepares the
 * result for the caller. The loads by kind add a folder and an extension and meet in
 * LoadAssetAtPath, which adds the root folder. There the record's main object passes through
 * Prepare, which decides between original and clone and ties the bundle to an owner. Configuration
 * texts take another path: they are read at once from a bundle that the resource manager already
 * holds. Common::abManager must be set before the first load.
 */
#include "resources/loaders/assets_manager.h"

#include "foundation/common.h"
#include "foundation/debugger.h"
#include "platform/assets/content_path.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/render/material.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/loaders/resource_manager.h"

using platform::Object;
using Wexmar::Quorbel::AssetBundleInfo;

namespace {

/// The object that a caller gets for the record's main object.
Handle<Object> Prepare(AssetBundleInfo& record, Handle<Object> asset, bool isInstantiate,
                       Handle<Object> owner) {
  // `original` is set only when a clone is wanted and the asset is a node. A material therefore
  // comes back as the shared asset even with `isInstantiate`.
  const Handle<Node> original = isInstantiate ? asset.As<Node>() : Handle<Node>();
  // Without an owner the record makes the clone itself, which ties the bundle to that clone. The
  // plain Clone below has no such tie and relies on the owner retained before it.
  if (original && !owner) return record.Instantiate();
  if (owner) record.Retain(owner);
  if (!original) return asset;
  const Handle<Node> clone = original->Clone();
  if (clone) clone->SetName(original->Name());
  return clone;
}

}  // namespace

void AssetsManager::GetFightUnit(const std::string& resName, OnNodeLoaded call, bool isInstantiate,
                                 Owner owner) {
  LoadTemplate("UnitModel/" + resName, std::move(call), isInstantiate, owner, false);
}

void AssetsManager::GetUIRes(const std::string& resName, OnNodeLoaded call, bool isInstantiate, Owner owner,
                             bool IsAsny) {
  LoadTemplate("BuildRes/UI/" + resName, std::move(call), isInstantiate, owner, IsAsny);
}

void AssetsManager::GetEffectFX(const std::string& resName, OnNodeLoaded call, bool isInstantiate,
                                Owner owner) {
  LoadTemplate("WWEffect/" + resName, std::move(call), isInstantiate, owner, false);
}

void AssetsManager::GetMaterialFX(const std::string& resName, OnMaterialLoaded call, bool isInstantiate,
                                  Owner owner) {
  // The callback is wrapped to convert the object to the type that the caller expects.
  const auto asMaterial = [call](Handle<Object> object) {
    call(platform::ShareAsset<platform::Material>(object.Get()));
  };
  // An empty `call` is passed on as an empty handler. The wrapper would count as set, and running
  // it would call an empty std::function, which throws.
  LoadAssetAtPath("WWEffect/" + resName + ".material", call ? asMaterial : OnResLoaded(), isInstantiate,
                  owner);
}

void AssetsManager::LoadTemplate(const std::string& name, OnNodeLoaded call, bool isInstantiate, Owner owner,
                                 bool IsAsny) {
  const auto asNode = [call](Handle<Object> object) { call(object.As<Node>()); };
  LoadAssetAtPath(name + platform::Template::kExtension, call ? asNode : OnResLoaded(), isInstantiate, owner,
                  IsAsny);
}

void AssetsManager::LoadAssetAtPath(const std::string& assetPatch, OnResLoaded call, bool isInstantiate,
                                    Owner owner, bool IsAsny) {
  const std::string path = "Assets/GameRes/" + assetPatch;
  // Captures copies, because the handler runs after this method has returned.
  Common::abManager->Load(path, 0, [=](const std::shared_ptr<AssetBundleInfo>& record) {
    if (!record) {
      Debugger::LogError("路径错误=" + path);
      if (call) call({});
      return;
    }
    // Holds its own share of the record, which keeps it alive until an asynchronous load answers.
    // Without a `call` nothing is cloned or retained.
    const auto handOver = [=](Handle<Object> asset) {
      if (call) call(Prepare(*record, asset, isInstantiate, owner));
    };
    // Both ways end in the same handler; `IsAsny` only decides whether the main object is built
    // asynchronously or at once.
    IsAsny ? record->LoadMainObjectAsny(handOver) : handOver(record->mainObject());
  });
}

void AssetsManager::LoadTextConfig(const std::string& resName, const OnTextLoaded& call) const {
  const auto bundle = Corvane::ResourceManager::Instance().GetAssetBundleByKey(kConfigBundle);
  const std::optional<std::string> text = TextConfigIn(bundle.get(), resName);
  if (call) call(text);
}

// A null bundle and a missing text both give nullopt, so callers can pass on a failed bundle
// lookup unchecked.
std::optional<std::string> AssetsManager::TextConfigIn(platform::Bundle* bundle, const std::string& resName) {
  const auto text =
      bundle ? bundle->Load<platform::TextAsset>(platform::ContentPath::Stem(resName)) : nullptr;
  return text ? std::optional(text->Text()) : std::nullopt;
}
