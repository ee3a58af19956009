#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace Wexmar::Quorbel {

/// SHA-1 digests in lower-case digits.
namespace HashUtil {

std::string Get(std::string_view bytes);
/// Of all that is left in the stream.
std::string Get(std::istream& stream);
std::string ToHexString(std::string_view bytes);

}  // namespace HashUtil

/// An asset path with "." for either kind of slash.
std::string RequestKey(std::string assetPath);
/// The digest of the key in lower case, and ".ab".
std::string BundleFileName(std::string_view key);

}  // namespace Wexmar::Quorbel
