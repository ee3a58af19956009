#include "resources/resource_components.h"

#include "resources/bundles/asset_bundle_manager.h"
#include "resources/loaders/assets_manager.h"
#include "resources/loaders/resource_manager.h"

void RegisterResourceComponents() {
  platform::RegisterComponents<AssetsManager, Corvane::ResourceManager, Wexmar::Quorbel::AssetBundleManager,
                               CombinPerfab, CombinPathPerfab>();
}
