/*
 * Gives access to groups of templates by node name, either from a list of direct references or by
 * loading a list of paths. The direct list is indexed on the first lookup. The paths are requested
 * all at once or one after another; both ways store what arrives under its node name and call the
 * same finish handler, which LoadPreRes sets.
 */
#include "resources/loaders/combin_perfab.h"

#include "foundation/action_call_back.h"
#include "foundation/common.h"
#include "foundation/debugger.h"
#include "platform/render/material.h"
#include "platform/scene/fields.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/loaders/resource_manager.h"

void CombinPerfab::DeclareFields(Fields& fields) {
  fields("combin_prefabs", combin_prefabs)("materialList", materialList);
}

void CombinPerfab::Init() {
  // Later calls change nothing once a template is indexed. Null entries are skipped, and of two
  // templates with the same name the later one wins.
  if (!dics_.empty()) return;
  for (const Handle<Node>& prefab : combin_prefabs) {
    if (prefab) dics_[prefab->Name()] = prefab;
  }
  isloadok_ = true;
}

Handle<Node> CombinPerfab::GetPerfabByName(const std::string& key) {
  Init();
  const auto found = dics_.find(key);
  return found == dics_.end() ? Handle<Node>() : found->second;
}

std::shared_ptr<platform::Material> CombinPerfab::GetHeadMaskMaterial(int32_t matIndex, bool isGray) const {
  // Materials lie in pairs, the plain one and then the gray one: `matIndex` 3 gives 6, or 7 when
  // gray. The 64-bit product cannot overflow, so the range check below sees the true index.
  const int64_t index = int64_t{matIndex} * 2 + isGray;
  return index >= 0 && index < std::ssize(materialList) ? materialList[index] : nullptr;
}

void CombinPathPerfab::DeclareFields(Fields& fields) { fields("combin_prefab_paths", combin_prefab_paths); }

void CombinPathPerfab::LoadPreRes(Action end_call) {
  loadFinish_call = std::move(end_call);
  LoadAb();
}

void CombinPathPerfab::LoadAb() {
  const auto latch =
      std::make_shared<ActionCallBack>(static_cast<int>(combin_prefab_paths.size()), loadFinish_call);
  // With no paths no request will ever count the latch up, so it is checked by hand.
  if (combin_prefab_paths.empty()) latch->Check();
  for (const std::string& path : combin_prefab_paths) Request(path, [latch] { latch->AddCount(); });
}

// Loads one path at a time: each waits for the end of a frame, is requested, and must be answered
// before the next one starts.
Routine CombinPathPerfab::StartLoad() {
  const Handle<CombinPathPerfab> self = this;
  for (size_t i = 0; i < self->combin_prefab_paths.size(); ++i) {
    co_await platform::EndOfFrame{};
    // Shared with the callback, so that a late answer still has a valid flag to set if the routine
    // is already gone.
    const auto arrived = std::make_shared<bool>(false);
    self->Request(self->combin_prefab_paths[i], [arrived] { *arrived = true; });
    co_await platform::Until([&arrived] { return *arrived; });
  }
  // Calls a copy, so the handler may itself set a new loadFinish_call.
  if (const Action finish = self->loadFinish_call) finish();
}

void CombinPathPerfab::Request(const std::string& path, Action arrived) {
  // The handle tells whether this component still exists when the answer comes. The template is
  // tied to the resource manager's node, not to this component.
  Common::abManager->Load(path, 0, [self = Handle(this), path, arrived](const auto& record) {
    const Handle<Node> owner = Corvane::ResourceManager::Instance().GetNode();
    const Handle<Node> prefab = record ? record->template Require<Node>(owner) : Handle<Node>();
    if (!prefab) Debugger::LogError("路径错误=" + path);
    if (prefab && self) self->dics[prefab->Name()] = prefab;
    // Also called after a failure; otherwise one wrong path would keep the latch or the waiting
    // routine from finishing.
    arrived();
  });
}
