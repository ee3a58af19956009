#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::lua {

/// Finds script files for State::DoFile, `require`, `dofile` and `loadfile`. This one searches folders.
class FileLoader {
 public:
  virtual ~FileLoader() = default;

  /// Folders are searched in the order they were added.
  void AddSearchPath(std::string folder);

  /// Source or byte code. The name has "/" between its parts and may lack its ".lua".
  virtual std::optional<std::string> ReadFile(std::string_view fileName);

 private:
  std::vector<std::string> searchPaths_;
};

}  // namespace platform::lua
