#include "resources/digests.h"

#include "platform/text/digest.h"
#include "platform/text/regex.h"
#include "platform/text/strings.h"

namespace Brenvo::Compression::Tools::Util {

int64_t GetFileSize(const std::filesystem::path& path) {
  std::error_code missing;
  return static_cast<int64_t>(std::filesystem::file_size(path, missing));
}

std::string GetFileMD5(const std::filesystem::path& path, int64_t& size) {
  size = GetFileSize(path);
  return platform::ToUpper(platform::Md5HexOfFile(path));
}

std::string Encryptmd5(std::string_view text) {
  // The endpoints trim the white space of every script, the ideographic space for one.
  static const platform::Regex edges(R"(\A\s+|\s+\z)");
  return platform::ToUpper(platform::Md5Hex(edges.Replace(text, "")));
}

}  // namespace Brenvo::Compression::Tools::Util
