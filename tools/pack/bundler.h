#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/content.h"
#include "platform/assets/bundle_file.h"

namespace pack {

/// The files of the version list, by their list path.
class ListedFiles {
 public:
  /// Throws ContentError, blaming `source`, when the file name is taken: lists know files by name alone.
  void Add(const std::string& path, std::string bytes, const std::string& source);
  const std::map<std::string, std::string>& All() const { return files_; }

 private:
  std::map<std::string, std::string> files_;
  std::map<std::string, std::string> sourceByName_;
};

/// One bundle for each folder of scripts, with every script as byte code under both its asset names.
void AddScriptBundles(const Content& content, ListedFiles& listed);
void AddConfigBundle(const Content& content, ListedFiles& listed);
/// The bundles that the settings name.
void AddNamedBundles(const Content& content, ListedFiles& listed);
/// One bundle for each asset that is loaded by its path, and the dependency file.
void AddAssetBundles(const Content& content, ListedFiles& listed);

/// The built-in resources with the settings and the two version lists.
std::string MakeBuiltInBundle(const Content& content, const std::string& list, const std::string& header);

}  // namespace pack
