/*
 * Reads a script by its relative name from the first search folder that yields it; a refused name
 * gives nothing.
 */
#include "platform/lua/file_loader.h"

#include "platform/core/files.h"

namespace platform::lua {

void FileLoader::AddSearchPath(std::string folder) { searchPaths_.push_back(std::move(folder)); }

std::optional<std::string> FileLoader::ReadFile(std::string_view fileName) {
  if (!Files::IsSafeRelativePath(fileName)) return std::nullopt;
  // Both "ui/menu" and "ui/menu.lua" give "ui/menu.lua".
  const std::string file = std::string(fileName) + (fileName.ends_with(".lua") ? "" : ".lua");
  for (const std::string& folder : searchPaths_) {
    if (auto bytes = Files::Read(std::filesystem::path(folder) / file)) return bytes;
  }
  return std::nullopt;
}

}  // namespace platform::lua
