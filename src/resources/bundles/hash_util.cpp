/*
 * Derives the names that bundles go by: an asset path becomes a dotted key, and the hash of a key
 * becomes a file name.
 */
#include "resources/bundles/hash_util.h"

#include <algorithm>
#include <istream>
#include <iterator>

#include "platform/text/digest.h"
#include "platform/text/strings.h"
#include "resources/settings/app_const.h"

namespace Wexmar::Quorbel {

std::string HashUtil::Get(std::string_view bytes) { return platform::Sha1Hex(bytes); }

std::string HashUtil::Get(std::istream& stream) {
  return Get(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string HashUtil::ToHexString(std::string_view bytes) { return platform::ToHex(bytes); }

std::string RequestKey(std::string assetPath) {
  // "UI\Shop/a.png" becomes "UI.Shop.a.png", so both spellings of a path share one key.
  std::ranges::replace(assetPath, '\\', '.');
  std::ranges::replace(assetPath, '/', '.');
  return assetPath;
}

// Lower-casing first makes keys that differ only in case name the same file.
std::string BundleFileName(std::string_view key) {
  return HashUtil::Get(platform::ToLower(key)) + AppConst::ExtName;
}

}  // namespace Wexmar::Quorbel
