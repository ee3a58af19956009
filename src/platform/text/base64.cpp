/*
 * Converts between bytes and Base64 with OpenSSL's block functions, checking the text before it is
 * decoded.
 */
#include "platform/text/base64.h"

#include <openssl/evp.h>

namespace platform::Base64 {
namespace {

unsigned char* Raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string Encode(std::string_view bytes) {
  // Each started group of three bytes takes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8. The
  // encoder's closing zero falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Raw(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // The library lets padding stand anywhere and skips some stray characters at the end.
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // The first character outside the alphabet may stand no earlier than the padding.
  if (digits.size() % 4 != 0 || digits.find_first_not_of(kAlphabet) < digits.size() - padding)
    return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Raw(bytes), Raw(digits), static_cast<int>(digits.size()));
  // The library decodes padding as zero bytes: "TQ==" gives three bytes, of which one remains.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace platform::Base64
