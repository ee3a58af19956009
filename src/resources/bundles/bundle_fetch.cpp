/*
 * Turns a bundle's name into a loaded bundle, from its copy in the data folder or else from the
 * package. The place is worked out first. A package read then leaves a copy and an entry in the
 * cache list, which the next PlaceOf call can find through the cache rule.
 */
#include "resources/bundles/bundle_fetch.h"

#include <fmt/core.h>

#include "platform/assets/bundle.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/device/paths.h"
#include "platform/net/web_request.h"
#include "resources/bundles/asset_bundle_path_resolver.h"
#include "resources/versions/version_file_manager.h"

namespace Wexmar::Quorbel {

using namespace platform;

BundlePlace PlaceOf(const BundleSource& source) {
  AssetBundlePathResolver& paths = AssetBundlePathResolver::instance();
  BundlePlace place{.cacheFile = paths.GetBundleCacheFile(source.name, source.trim),
                    .sourceFile = paths.GetBundleSourceFile(source.name, true, source.trim),
                    .readsCopy = false};
  place.readsCopy =
      !source.packageOnly && VersionFileManager::Instance().CheckIsLoadFormCache(place.cacheFile);
  return place;
}

// The source is taken by value because the coroutine still uses it after its waits. `done` runs
// after the try block, so an unsafe name is logged and answered with null.
Routine FetchBundle(BundleSource source, BundleHandler done) {
  std::shared_ptr<Bundle> bundle;
  try {
    const BundlePlace place = PlaceOf(source);
    if (place.readsCopy) {
      const auto loading = Bundle::FromFileAsync(place.cacheFile);
      co_await loading;
      bundle = loading->Result();
    } else {
      const auto request = WebRequest::Get(place.sourceFile);
      co_await request;
      if (request->Error().empty()) bundle = Bundle::FromMemory(request->Body(), source.name);
      // Saved only once the bytes have made a bundle, so a failed answer never becomes a copy.
      if (bundle && !source.packageOnly) SavePackageCopy(place.cacheFile, request->Body());
    }
  } catch (const std::invalid_argument& unsafeName) {
    Log::Error(unsafeName.what());
  }
  done(std::move(bundle));
}

void SavePackageCopy(const std::string& cacheFile, std::string_view bytes) {
  try {
    Files::Replace(Paths::ToHost(cacheFile), bytes);
    // Recorded after the write: when Replace throws, the list gets no entry.
    VersionFileManager::Instance().addOneCacheVerInfoAndSaveTxt(cacheFile);
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("The package's copy is not saved: {}", error.what()));
  }
}

}  // namespace Wexmar::Quorbel
