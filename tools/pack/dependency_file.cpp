/*
 * Writes the table of asset bundles as a mark, a count, all full names and then one record for
 * each bundle. Records refer to bundles by their index in the list of names.
 */
#include "pack/dependency_file.h"

#include <map>

#include "platform/assets/little_endian.h"

namespace pack {

using platform::AppendText;
using platform::AppendUint32;

std::string WriteDependencyFile(const std::vector<Wexmar::Quorbel::AssetBundleData>& table) {
  std::string file = "ABDB";
  std::map<std::string, uint32_t> indexOf;
  AppendUint32(file, table.size());
  for (uint32_t index = 0; index < table.size(); ++index) {
    // The whole index is built before the first record is written, so a dependency may come later
    // in the table.
    indexOf[table[index].fullName] = index;
    AppendText(file, table[index].fullName);
  }
  for (const auto& record : table) {
    AppendText(file, record.debugName);
    AppendUint32(file, indexOf.at(record.fullName));
    AppendText(file, record.shortName);
    AppendText(file, record.hash);
    AppendUint32(file, static_cast<uint32_t>(record.compositeType));
    AppendUint32(file, record.dependencies.size());
    for (const std::string& name : record.dependencies) AppendUint32(file, indexOf.at(name));
  }
  return file;
}

}  // namespace pack
