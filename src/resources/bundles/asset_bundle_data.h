#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"

namespace Wexmar::Quorbel {

/// Nothing depends on a Root bundle, so it is unloaded as soon as its main object is there.
NAMED_ENUM(AssetBundleExportType, Asset = 1, Root = 2, RootAsset = 3, Standalone = 4);

/// One entry of the dependency table.
struct AssetBundleData {
  std::string debugName;
  /// The bundle's file name.
  std::string fullName;
  /// A second name, matched against the lower-case request key.
  std::string shortName;
  std::string hash;
  AssetBundleExportType compositeType = AssetBundleExportType::Asset;
  /// Full names, in file order.
  std::vector<std::string> dependencies;

  /// Filled by Analyze: the entry of each dependency that has one.
  bool isAnalyzed = false;
  std::vector<std::shared_ptr<AssetBundleData>> dependList;
};

/// The dependency table, read from the text form of "allasset.dep". It never holds a cycle: the dependency
/// that would close one is logged and dropped.
class AssetBundleDataReader {
 public:
  virtual ~AssetBundleDataReader() = default;

  /// The table of a file in either form; null for bytes that are no dependency file. Throws like Read.
  static std::unique_ptr<AssetBundleDataReader> FromFile(std::string_view bytes);

  /// Throws FormatError for a bad number or index, and for a count beyond the file's size.
  void Read(std::string_view bytes);

  /// Null for an unknown name.
  std::shared_ptr<AssetBundleData> GetAssetBundleInfo(const std::string& fullName) const;
  std::shared_ptr<AssetBundleData> GetAssetBundleInfoByShortName(const std::string& shortName) const;
  std::optional<std::string> GetFullName(const std::string& shortName) const;

  void Analyze();
  void Analyze(AssetBundleData& entry);
  /// The name, then every dependency reached from it, depth first and with repeats.
  std::vector<std::string> GetAllDepList(const std::string& name) const;

 private:
  virtual std::vector<AssetBundleData> ReadRecords(std::string_view bytes) const;
  void BreakCycles();

  /// For a full name the last entry counts, for a short name the first.
  std::map<std::string, std::shared_ptr<AssetBundleData>> infoMap_;
  std::map<std::string, std::string> shortName2FullName_;
};

/// Reads the binary form.
class AssetBundleDataBinaryReader final : public AssetBundleDataReader {
  std::vector<AssetBundleData> ReadRecords(std::string_view bytes) const override;
};

}  // namespace Wexmar::Quorbel
