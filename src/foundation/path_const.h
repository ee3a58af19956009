#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The folders and files of the resource-package tools. Every folder ends with "/".
namespace PathConst {

inline constexpr char AppName[] = "velquorin";
inline constexpr char VersionMD5filename[] = "version_md5_files.txt";
inline constexpr char ABCongigfilename[] = "ab_config.cfg";

std::string DataPath();
/// Where bundles are extracted to, and where they wait meanwhile.
std::string ExtractOutPath();
std::string ExtractOutTempPath();
/// The bundle folder in the package.
std::string ABPatchDir();
std::string AppContentPath();
/// The application's own data path, in lower case.
std::string AppDataPath();

/// In lower case, with "/" for "\", and then, in one pass, "/" for "//".
std::string FormatFilePath(std::string_view path);
/// The length that the path has with a closing slash.
int32_t GetPathLength(std::string_view path);

}  // namespace PathConst
