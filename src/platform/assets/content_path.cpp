/*
 * Cuts paths by position and returns views into the argument, whose text must outlive them.
 */
#include "platform/assets/content_path.h"

namespace platform::ContentPath {

// Without a "/" rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view Extension(std::string_view path) {
  // Only the name is searched, so "v1.2/readme" has no extension.
  const std::string_view name = FileName(path);
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::string_view WithoutExtension(std::string_view path) {
  return path.substr(0, path.size() - Extension(path).size());
}

std::string_view Stem(std::string_view path) { return FileName(WithoutExtension(path)); }

}  // namespace platform::ContentPath
