/*
 * Loads the records of asset bundles and answers questions about their names and dependencies.
 * FromFile picks the reader for the format, and Read fills the two maps and then removes cycles.
 * Analyze is a separate step that links entries to each other through dependList; GetAllDepList
 * works from the names alone and does not need it.
 */
#include "resources/bundles/asset_bundle_data.h"

#include <fmt/core.h>

#include "platform/core/log.h"

namespace Wexmar::Quorbel {

std::unique_ptr<AssetBundleDataReader> AssetBundleDataReader::FromFile(std::string_view bytes) {
  // The size test also guards the read of the fourth byte below.
  if (bytes.size() <= 4 || !bytes.starts_with("ABD")) return nullptr;
  auto table = bytes[3] == 'T' ? std::make_unique<AssetBundleDataReader>()
                               : std::make_unique<AssetBundleDataBinaryReader>();
  table->Read(bytes);
  return table;
}

void AssetBundleDataReader::Read(std::string_view bytes) {
  for (AssetBundleData& record : ReadRecords(bytes)) {
    const auto entry = std::make_shared<AssetBundleData>(std::move(record));
    // For a repeated short name the first record stays, while for a repeated full name the last
    // one wins.
    shortName2FullName_.emplace(entry->shortName, entry->fullName);
    infoMap_[entry->fullName] = entry;
  }
  // Waits for all records, since one may depend on another that is read after it.
  BreakCycles();
}

// A depth-first walk with its own stack. Running marks the entries on the present trail, so a
// dependency on one of them closes a cycle: with A to B to C to A, C loses its dependency on A.
void AssetBundleDataReader::BreakCycles() {
  enum class Visit { NotYet, Running, Done };
  struct Step {
    AssetBundleData* entry;
    size_t next = 0;
  };
  std::map<std::string, Visit> visits;
  std::vector<Step> trail;
  const auto enter = [&](const std::string& name) {
    const auto entry = GetAssetBundleInfo(name);
    if (!entry || visits[name] != Visit::NotYet) return;
    visits[name] = Visit::Running;
    trail.push_back({entry.get()});
  };

  for (const auto& [name, unused] : infoMap_) {
    for (enter(name); !trail.empty();) {
      auto& [entry, next] = trail.back();
      if (next == entry->dependencies.size()) {
        visits[entry->fullName] = Visit::Done;
        trail.pop_back();
      } else if (visits[entry->dependencies[next]] == Visit::Running) {
        platform::Log::Error(fmt::format("The dependency of {} on {} closes a cycle and is dropped",
                                         entry->fullName, entry->dependencies[next]));
        // The index stays, as it now points to the dependency that followed.
        entry->dependencies.erase(entry->dependencies.begin() + next);
      } else {
        // The index moves on before the call, which may grow the trail and leave both references
        // dangling. Unknown names are simply passed over.
        enter(entry->dependencies[next++]);
      }
    }
  }
}

std::shared_ptr<AssetBundleData> AssetBundleDataReader::GetAssetBundleInfo(
    const std::string& fullName) const {
  const auto found = infoMap_.find(fullName);
  return found == infoMap_.end() ? nullptr : found->second;
}

std::shared_ptr<AssetBundleData> AssetBundleDataReader::GetAssetBundleInfoByShortName(
    const std::string& shortName) const {
  const std::optional<std::string> fullName = GetFullName(shortName);
  return fullName ? GetAssetBundleInfo(*fullName) : nullptr;
}

std::optional<std::string> AssetBundleDataReader::GetFullName(const std::string& shortName) const {
  const auto found = shortName2FullName_.find(shortName);
  if (found == shortName2FullName_.end()) return std::nullopt;
  return found->second;
}

void AssetBundleDataReader::Analyze() {
  for (const auto& [name, entry] : infoMap_) Analyze(*entry);
}

void AssetBundleDataReader::Analyze(AssetBundleData& entry) {
  if (entry.isAnalyzed) return;
  // Set before going deeper, so an entry that several others share is linked only once.
  entry.isAnalyzed = true;
  for (const std::string& name : entry.dependencies) {
    // Names without a record are skipped, so dependList can be shorter than dependencies.
    if (const auto dependency = GetAssetBundleInfo(name)) Analyze(*entry.dependList.emplace_back(dependency));
  }
}

// Begins with the name itself, even an unknown one, and repeats what is reached by several ways.
// With A on B and C, and both on D, it gives A, B, D, C, D. It ends only because Read has dropped
// the cycles.
std::vector<std::string> AssetBundleDataReader::GetAllDepList(const std::string& name) const {
  std::vector<std::string> reached;
  for (std::vector<std::string> waiting{name}; !waiting.empty();) {
    const auto entry = GetAssetBundleInfo(reached.emplace_back(std::move(waiting.back())));
    waiting.pop_back();
    // Pushed in reverse, so that the first dependency is taken next.
    if (entry) waiting.insert(waiting.end(), entry->dependencies.rbegin(), entry->dependencies.rend());
  }
  return reached;
}

}  // namespace Wexmar::Quorbel
