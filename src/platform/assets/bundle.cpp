/*
 * Makes assets from packed entries on demand and tracks which bundles are loaded in the run.
 * FromEntries indexes the entries by path and short name; Load goes through Matches to LoadAt,
 * which reads a slot's bytes and keeps the result there. While a file is read, References passes
 * its paths to Resolve, which can load further slots, here or in another bundle. Unload takes the
 * bundle off the list, and ReleaseUnusedAssets drops assets that only a slot or the orphan list
 * still holds.
 */
#include "platform/assets/bundle.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/assets/asset_kind.h"
#include "platform/assets/content_path.h"
#include "platform/assets/scene_asset.h"
#include "platform/assets/template.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/device/paths.h"
#include "platform/text/strings.h"

namespace platform {
namespace {

struct LoadedBundles {
  std::vector<std::shared_ptr<Bundle>> latestFirst;
  /// What unloaded bundles left behind, so that handles to it hold until the next release.
  std::vector<std::shared_ptr<Asset>> orphans;
};

// The one share is the slot's or the orphan list's own. An empty pointer counts 0, so unfilled
// slots are not counted as released.
bool IsUnused(const std::shared_ptr<Asset>& asset) { return asset.use_count() == 1; }

}  // namespace

/// Follows the references of one file, and holds what it found until the file's own fields do.
class Bundle::References final : public AssetLinker {
 public:
  explicit References(Bundle& bundle) : bundle_(ShareAsset<Bundle>(&bundle)) {}

  std::shared_ptr<Asset> FindAsset(const std::string& path) override {
    return found_.emplace_back(bundle_->Resolve(path));
  }

 private:
  std::shared_ptr<Bundle> bundle_;
  std::vector<std::shared_ptr<Asset>> found_;
};

std::shared_ptr<Bundle> Bundle::FromMemory(std::string_view bytes, std::string name) {
  auto entries = BundleFile::Decode(bytes);
  if (entries) return FromEntries(std::move(*entries), std::move(name));
  Log::Error(fmt::format("The bundle {} is truncated or corrupt", name));
  return nullptr;
}

std::shared_ptr<Bundle> Bundle::FromFile(const std::string& location) {
  if (const auto bytes = Files::Read(Paths::ToHost(location))) return FromMemory(*bytes, location);
  Log::Error(fmt::format("The bundle {} cannot be read", location));
  return nullptr;
}

std::shared_ptr<Loading<Bundle>> Bundle::FromMemoryAsync(std::string bytes) {
  return Loading<Bundle>::Start([bytes = std::move(bytes)] { return FromMemory(bytes); });
}

std::shared_ptr<Loading<Bundle>> Bundle::FromFileAsync(std::string location) {
  return Loading<Bundle>::Start([location = std::move(location)] { return FromFile(location); });
}

std::shared_ptr<Bundle> Bundle::FromEntries(std::vector<BundleEntry> entries, std::string name) {
  auto bundle = std::make_shared<Bundle>();
  bundle->SetName(std::move(name));
  for (BundleEntry& entry : entries) bundle->slots_.push_back({std::move(entry)});
  // Stems go in first: the name "a.b" means the file "a.b.txt" sooner than the file "a.b".
  for (const auto shortName : {ContentPath::Stem, ContentPath::FileName}) {
    for (size_t index = 0; index < bundle->slots_.size(); ++index) {
      const BundleEntry& entry = bundle->slots_[index].entry;
      const std::string path = ToLower(entry.path);
      // A path that is already there is kept, so of two equal paths the first packed wins, and the
      // second pass changes nothing.
      bundle->byPath_.emplace(path, index);
      // "UI/Toast.template" is found as "toast" and as "toast.template". Equal keys keep their
      // order of insertion, which is the order Matches returns.
      if (entry.listed) bundle->byShortName_.emplace(shortName(path), index);
    }
  }
  auto& loaded = PerRun<LoadedBundles>().latestFirst;
  loaded.insert(loaded.begin(), bundle);
  return bundle;
}

std::vector<std::shared_ptr<Bundle>> Bundle::AllLoaded() { return PerRun<LoadedBundles>().latestFirst; }

std::vector<std::string> Bundle::AssetNames() const {
  std::vector<std::string> names;
  for (const Slot& slot : slots_) {
    if (slot.entry.listed) names.push_back(ToLower(slot.entry.path));
  }
  return names;
}

// The full path comes before the short names. One index can appear twice, as for a file without a
// folder, which makes no difference to callers that take the first fit.
std::vector<size_t> Bundle::Matches(std::string_view name) const {
  const std::string key = ToLower(name);
  std::vector<size_t> matches;
  const auto whole = byPath_.find(key);
  if (whole != byPath_.end() && slots_[whole->second].entry.listed) matches.push_back(whole->second);
  for (auto [match, end] = byShortName_.equal_range(key); match != end; ++match) {
    matches.push_back(match->second);
  }
  return matches;
}

std::shared_ptr<Loading<Asset>> Bundle::LoadAsync(std::string name) {
  return Loading<Asset>::Start(
      [bundle = ShareAsset<Bundle>(this), name = std::move(name)] { return bundle->Load(name); });
}

std::shared_ptr<Asset> Bundle::LoadAt(size_t index) {
  Slot& slot = slots_[index];
  if (slot.asset && !slot.asset->IsDestroyed()) return slot.asset;
  // This throws outside the try below, so the error goes to the file that made the reference: when
  // A needs B and B needs A, it reaches the reader of B.
  if (slot.isLoading) throw JsonError(fmt::format("{} refers back to itself", slot.entry.path));

  slot.isLoading = true;
  slot.asset = nullptr;
  try {
    const AssetKind::Reader read = AssetKind::Find(slot.entry.kind);
    if (!read) throw std::runtime_error(fmt::format("\"{}\" is no known kind of asset", slot.entry.kind));
    References references(*this);
    slot.asset = read(slot.entry.bytes, references);
    slot.asset->SetName(std::string(ContentPath::Stem(slot.entry.path)));
  } catch (const std::exception& error) {
    // The failure is not remembered: the slot stays empty, and the next request reads the file
    // again.
    Log::Error(fmt::format("{}: {}", slot.entry.path, error.what()));
  }
  slot.isLoading = false;
  return slot.asset;
}

std::shared_ptr<Asset> Bundle::Resolve(const std::string& path) {
  const std::string key = ToLower(path);
  // The bundle's own entries count even when unlisted, and they win over other bundles; of those
  // the latest loaded wins.
  if (const auto own = byPath_.find(key); own != byPath_.end()) return LoadAt(own->second);
  for (const auto& other : PerRun<LoadedBundles>().latestFirst) {
    const auto found = other->byPath_.find(key);
    if (found != other->byPath_.end() && other->slots_[found->second].entry.listed) {
      return other->LoadAt(found->second);
    }
  }
  Log::WarningOnce(fmt::format("No loaded bundle holds {}", path));
  return nullptr;
}

std::optional<size_t> Bundle::FindScene(std::string_view name) const {
  for (const size_t index : Matches(name)) {
    // A name can fit several files, such as a text and a scene both called "level", so the kind
    // decides.
    if (slots_[index].entry.kind == SceneAsset::kExtension) return index;
  }
  return std::nullopt;
}

void Bundle::BuildScene(std::string_view name, Scene& scene) {
  const std::optional<size_t> index = FindScene(name);
  const auto file = index ? std::dynamic_pointer_cast<SceneAsset>(LoadAt(*index)) : nullptr;
  if (!file) throw std::runtime_error("its file is missing or malformed");
  References references(*this);
  file->BuildInto(scene, references);
}

void Bundle::Unload(bool destroyAssets) {
  if (IsDestroyed()) return;
  // The list may hold the last share, and erasing it would destroy this object in mid-call.
  const auto keep = shared_from_this();
  // The qualified call matters, since the override would come straight back to Unload.
  Asset::DestroyNow();
  std::erase(PerRun<LoadedBundles>().latestFirst, keep);
  byPath_.clear();
  byShortName_.clear();
  // The slots are emptied first, so code that reaches this bundle while its assets are destroyed
  // finds no entries.
  for (const Slot& slot : std::exchange(slots_, {})) {
    if (!slot.asset) continue;
    destroyAssets ? slot.asset->DestroyNow() : PerRun<LoadedBundles>().orphans.push_back(slot.asset);
  }
}

int Bundle::ReleaseUnusedAssets() {
  int released = 0;
  // Letting go of a template can leave its materials unused, and they their textures.
  for (int before = -1; released != before;) {
    // With slots in the order texture, material, template, each holding the one before, the passes
    // free the template, then the material, then the texture, and a fourth finds nothing and ends
    // the loop.
    before = released;
    released += std::erase_if(PerRun<LoadedBundles>().orphans, IsUnused);
    for (const auto& bundle : AllLoaded()) {
      for (Slot& slot : bundle->slots_) {
        if (!IsUnused(slot.asset)) continue;
        slot.asset = nullptr;
        ++released;
      }
    }
  }
  return released;
}

std::shared_ptr<Request> Bundle::ReleaseUnusedAssetsAsync() {
  return Loading<void>::Start([] {
    ReleaseUnusedAssets();
    return nullptr;
  });
}

}  // namespace platform
