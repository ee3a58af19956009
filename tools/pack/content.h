#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/built_in.h"
#include "platform/assets/template.h"

namespace pack {

inline constexpr std::string_view kAssetFolder = "Assets/";
inline constexpr std::string_view kScriptFolder = "scripts/";
inline constexpr std::string_view kConfigFolder = "config/";
inline constexpr std::string_view kProtocolFolder = "proto/";

struct ContentFile {
  std::string path;
  std::string bytes;
  /// The content paths of the assets that it refers to.
  std::set<std::string> references;

  /// The extension in lower case.
  std::string Kind() const;
  bool IsIn(std::string_view folder) const { return path.starts_with(folder); }
};

/// A content folder whose assets have all been loaded once, which proves them sound and shows what each
/// refers to. Files and folders whose names start with "." are left out.
class Content final : private platform::AssetLinker {
 public:
  /// Throws ContentError.
  explicit Content(const std::filesystem::path& folder);

  const platform::PackageSettings& Settings() const { return settings_; }
  const ContentFile& File(const std::string& path) const;
  /// At any depth, in a fixed order.
  std::vector<const ContentFile*> FilesIn(std::string_view folder) const;

 private:
  void ReadFiles(const std::filesystem::path& folder);
  void ReadSettings();
  std::shared_ptr<platform::Asset> Load(ContentFile& file);
  std::shared_ptr<platform::Asset> FindAsset(const std::string& path) override;

  /// By path in lower case.
  std::map<std::string, ContentFile> files_;
  platform::PackageSettings settings_;
  std::map<std::string, std::shared_ptr<platform::Asset>> assets_;
  /// The files that are being loaded, the innermost last.
  std::vector<ContentFile*> loading_;
};

}  // namespace pack
