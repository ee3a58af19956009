#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The device's paths, and where they lie on the machine that the engine runs on. None ends with a
/// slash. Each throws std::logic_error before Device::Configure. Main thread only.
namespace platform::Paths {

/// The package's folder of raw files.
inline constexpr std::string_view kStreamingAssetsFolder = "assets";

/// The writable folder. It is a real path, so files below it need no ToHost.
std::string PersistentData();
/// The application package.
std::string ApplicationData();
/// On Android the package address "jar:file://<package>!/assets", elsewhere "<package>/assets".
std::string StreamingAssets();

/// Where a path or a local address of the device really lies:
///
///     jar:file://<package>!/assets/a    <package folder>/assets/a
///     <package>!assets/a                <package folder>/assets/a
///     file://<path>                     as <path>
///     a path in the data or the package folder stays as it is
///     any other path                    that path under the data folder
///
/// No result lies outside those two folders.
std::filesystem::path ToHost(std::string_view address);

/// Whether the address starts with "jar:file://" or "file://".
bool IsLocalAddress(std::string_view address);

}  // namespace platform::Paths
