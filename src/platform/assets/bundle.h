#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/bundle_file.h"
#include "platform/assets/loading.h"

namespace platform {

class Scene;

/// Packed content files, each made into an asset when it is first asked for. A bundle stays loaded until
/// Unload, whoever holds it, and meanwhile the assets of other bundles can refer to its assets.
///
/// An asset's name is its content path, its file name, or that without the extension, in any case.
class Bundle final : public Asset {
 public:
  /// Each answers null, with an error line, for a missing, truncated or corrupt file. A location is a
  /// path on the device or a package address.
  static std::shared_ptr<Bundle> FromMemory(std::string_view bytes, std::string name = "memory");
  static std::shared_ptr<Bundle> FromFile(const std::string& location);
  static std::shared_ptr<Loading<Bundle>> FromMemoryAsync(std::string bytes);
  static std::shared_ptr<Loading<Bundle>> FromFileAsync(std::string location);
  static std::shared_ptr<Bundle> FromEntries(std::vector<BundleEntry> entries, std::string name);
  /// The latest first.
  static std::vector<std::shared_ptr<Bundle>> AllLoaded();

  /// The content paths in lower case, in packed order.
  std::vector<std::string> AssetNames() const;
  bool Contains(std::string_view name) const { return !Matches(name).empty(); }

  /// The first asset of that name that is a T; the same object for as long as it stays loaded. Null when
  /// there is none, and, with an error line, when it is malformed.
  template <class T = Asset>
  std::shared_ptr<T> Load(std::string_view name) {
    for (const size_t index : Matches(name)) {
      if (auto asset = std::dynamic_pointer_cast<T>(LoadAt(index))) return asset;
    }
    return nullptr;
  }
  std::shared_ptr<Loading<Asset>> LoadAsync(std::string name);
  /// In the order of AssetNames, with null for those that are not a T.
  template <class T = Asset>
  std::vector<std::shared_ptr<T>> LoadAll() {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& name : AssetNames()) assets.push_back(Load<T>(name));
    return assets;
  }

  /// Builds the scene file of that name at the top of `scene`. Throws for a missing or malformed one.
  void BuildScene(std::string_view name, Scene& scene);
  bool HasScene(std::string_view name) const { return FindScene(name).has_value(); }

  /// Empties the bundle. The assets already loaded from it are destroyed, or else stay until they are
  /// released as unused.
  void Unload(bool destroyAssets);
  void DestroyNow() override { Unload(false); }

  /// Lets go of the assets that nothing but their bundle holds; they load again on demand. Answers how
  /// many there were.
  static int ReleaseUnusedAssets();
  static std::shared_ptr<Request> ReleaseUnusedAssetsAsync();

 private:
  class References;
  struct Slot {
    BundleEntry entry;
    std::shared_ptr<Asset> asset;
    bool isLoading = false;
  };

  std::vector<size_t> Matches(std::string_view name) const;
  std::optional<size_t> FindScene(std::string_view name) const;
  std::shared_ptr<Asset> LoadAt(size_t index);
  std::shared_ptr<Asset> Resolve(const std::string& path);

  std::vector<Slot> slots_;
  /// Both in lower case. The paths cover every entry, the short names only the listed ones.
  std::map<std::string, size_t> byPath_;
  std::multimap<std::string, size_t> byShortName_;
};

}  // namespace platform
