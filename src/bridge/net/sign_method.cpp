/*
 * Builds the signature of a request from its form. The entries pass through a filter, a sort by
 * key and a join with the secret, and the resulting text is hashed.
 */
#include "bridge/net/sign_method.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/text/collation.h"
#include "platform/text/strings.h"

namespace SignMethod {
namespace {

std::string Secret() {
  const char* secret = std::getenv(kSecretVariable);
  if (!secret || !*secret) {
    throw std::runtime_error(std::string("Cannot sign the request: ") + kSecretVariable + " is not set");
  }
  return secret;
}

}  // namespace

std::string GetSign(const Parameters& inputPara) {
  return Encryptmd5(CreateLinkString(SortPara(FilterPara(inputPara))));
}

Parameters FilterPara(Parameters parameters) {
  std::erase_if(parameters, [](const auto& entry) {
    return entry.second.empty() || platform::ToLower(entry.first) == "sign";
  });
  return parameters;
}

Parameters SortPara(Parameters parameters) {
  // Stable, so entries whose keys compare equal keep the order they came in.
  std::ranges::stable_sort(
      parameters, [](const auto& a, const auto& b) { return platform::Collate(a.first, b.first) < 0; });
  return parameters;
}

std::string CreateLinkString(const Parameters& parameters) {
  std::string link;
  // The separator is left out only while the text is still empty, so a=1 and b=2 give "a=1&b=2".
  // Values are joined unescaped.
  for (const auto& [key, value] : parameters) link += (link.empty() ? "" : "&") + key + "=" + value;
  return link + "&app_secret=" + Secret();
}

}  // namespace SignMethod
