/*
 * Computes digests with OpenSSL and writes them as hexadecimal text. Each public function makes a
 * Digest of its own, so calls share no state. The constructor begins the digest, Add or AddFile
 * feeds it, and Hex ends it.
 */
#include "platform/text/digest.h"

#include <openssl/evp.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

class Digest {
 public:
  explicit Digest(const EVP_MD* method) {
    if (!context_ || !EVP_DigestInit_ex(context_.get(), method, nullptr)) {
      throw std::runtime_error("The digest is not available on this machine");
    }
  }

  Digest& Add(std::string_view bytes) {
    EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
    return *this;
  }

  Digest& AddFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string block(64 * 1024, '\0');
    while (stream) {
      stream.read(block.data(), std::ssize(block));
      // The last read usually falls short and puts the stream in a failed state, yet gcount still
      // tells how many bytes arrived, so they are added before the loop ends.
      Add({block.data(), static_cast<size_t>(stream.gcount())});
    }
    // A file that did not open skips the loop without reaching its end, and so is reported here
    // too.
    if (!stream.eof())
      throw std::system_error(errno, std::generic_category(), "Cannot read " + file.string());
    return *this;
  }

  // Finishes the context, so nothing can be added afterwards and it is called once per Digest.
  std::string Hex() {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_DigestFinal_ex(context_.get(), bytes, &length);
    return ToHex({reinterpret_cast<const char*>(bytes), length});
  }

 private:
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Md5Hex(std::string_view bytes) { return Digest(EVP_md5()).Add(bytes).Hex(); }
std::string Sha1Hex(std::string_view bytes) { return Digest(EVP_sha1()).Add(bytes).Hex(); }
std::string Md5HexOfFile(const std::filesystem::path& file) { return Digest(EVP_md5()).AddFile(file).Hex(); }
std::string Sha1HexOfFile(const std::filesystem::path& file) {
  return Digest(EVP_sha1()).AddFile(file).Hex();
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  // Unsigned, so that bytes from 128 up give valid indexes: 0xAF gives 10 and 15, hence "af".
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

}  // namespace platform
