#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "resources/versions/version.h"

namespace pack {

/// A fault in the content. The message starts with the file.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& reason) : runtime_error(file + ": " + reason) {}
};

struct Summary {
  int files = 0;  ///< The listed ones.
  int64_t bytes = 0;
};

/// Makes a package of a content folder; the same content gives the same bytes. Every asset is really
/// loaded, so this needs a running engine, with the components and asset kinds of the content registered.
/// A fault throws and leaves an earlier package whole.
Summary Pack(const std::filesystem::path& content, const std::filesystem::path& out, const Version& version);

}  // namespace pack
