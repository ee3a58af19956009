#pragma once

#include <string>
#include <vector>

#include "resources/bundles/asset_bundle_data.h"

namespace pack {

/// The binary form of "allasset.dep". Every dependency must be in the table.
std::string WriteDependencyFile(const std::vector<Wexmar::Quorbel::AssetBundleData>& table);

}  // namespace pack
