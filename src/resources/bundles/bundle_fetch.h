#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/engine_types.h"

namespace platform {
class Bundle;
}

/// The one way that files are read at run time: from the data folder when the cache rule allows it, and
/// otherwise from the package, whose copy then goes into the data folder.
namespace Wexmar::Quorbel {

using BundleHandler = std::function<void(std::shared_ptr<platform::Bundle>)>;

struct BundleSource {
  std::string name;          ///< The file's name for the path resolver.
  bool trim = true;          ///< At the top of the data folder and the package, not in the bundle folder.
  bool packageOnly = false;  ///< Neither reads nor writes the data folder.
};

/// Where the fetch reads a bundle, in the device's paths.
struct BundlePlace {
  std::string cacheFile;   ///< Its copy in the data folder.
  std::string sourceFile;  ///< Its file in the package.
  bool readsCopy;          ///< Read from the data folder; otherwise from the package.
};

/// Throws std::invalid_argument for a name that leads out of the data folder.
BundlePlace PlaceOf(const BundleSource& source);

/// Calls `done` once, with null when the bundle cannot be read or its name is unsafe.
Routine FetchBundle(BundleSource source, BundleHandler done);

/// Writes a package file's bytes to its place in the data folder and records that in the cache list. A
/// failure is only logged, since the package's copy goes on serving.
void SavePackageCopy(const std::string& cacheFile, std::string_view bytes);

}  // namespace Wexmar::Quorbel
