#pragma once

#include <string>

#include "platform/net/http.h"
#include "resources/digests.h"

/// The signature of a form request. The secret that it shares with the endpoints is the environment
/// variable kSecretVariable.
namespace SignMethod {

inline constexpr char kSecretVariable[] = "VELQUORIN_APP_SECRET";

using Parameters = platform::HttpForm;

/// The four steps below, in order. Throws std::runtime_error while there is no secret.
std::string GetSign(const Parameters& inputPara);

/// Leaves out empty values, and the key "sign" in any case.
Parameters FilterPara(Parameters parameters);
/// By key, as a dictionary orders them.
Parameters SortPara(Parameters parameters);
/// "a=1&b=2&app_secret=" and the secret.
std::string CreateLinkString(const Parameters& parameters);
/// The MD5 of the trimmed text, in upper-case digits.
using Brenvo::Compression::Tools::Util::Encryptmd5;

}  // namespace SignMethod
