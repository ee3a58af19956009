#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Where the game's files lie. These are paths of the device: open them through platform::Paths::ToHost.
/// Every folder ends with "/".
namespace Corvane::Util {

/// The data folder, which holds the extracted and updated files and their list.
std::string DataPath();
/// The data folder, whatever the debug mode says.
std::string ExtraDataPath();
/// The data folder for a web request.
std::string WWWDataPath();
/// The package's read-only content.
std::string AppContentPath();

/// The whole file without a byte-order mark. Throws when it cannot be read.
std::string GetFileText(const std::string& path);

/// The folders of script sources, in search order.
extern std::vector<std::string> luaPaths;
/// The source file of a dotted script name. The first call on an empty list adds the default folder.
std::string LuaPath(std::string name);
/// The file in the first folder that has it, else in the last folder.
std::string SearchLuaPath(const std::string& fileName);
void AddLuaPath(std::string path);
void RemoveLuaPath(std::string path);

/// The parts of `path` before the first one that equals `prename`.
std::string GetPrePath(std::string_view path, std::string_view prename);
/// The parts after the first one that equals `nextname`, without any that do.
std::string GetNextPath(std::string_view path, std::string_view nextname);

/// For the editor: the asset path of each template under "BuildFile/Builds", by its lower-case name.
const std::map<std::string, std::string>& PrefabDuiYingPathDics();
/// For the editor: -1 without packed content, -2 without generated bindings, else 0.
int CheckRuntimeFile();

}  // namespace Corvane::Util
