#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Form fields in sending order, not yet escaped.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
  int32_t status = 0;  ///< 0 when no server answered.
  std::string body;
  std::string transportError;  ///< Why the reply did not arrive whole; empty when it did.

  /// The transport error, else a text for a status outside 200..299; empty for a success.
  std::string Error() const;
};

/// Bytes of the body so far, and its length when the server gave one.
using HttpProgress = std::function<void(int64_t received, std::optional<int64_t> total)>;

/// Blocking transfers, for any thread but the main one; WebRequest is the main thread's way. Only http
/// and https are spoken, also after a redirect, and certificates are checked. A transfer fails when
/// it is stopped, or when the server stays silent for 30 seconds.
namespace Http {

HttpReply Get(const std::string& url, std::stop_token stop = {}, const HttpProgress& progress = {});
HttpReply Post(const std::string& url, const HttpForm& form, std::stop_token stop = {},
               const HttpProgress& progress = {});
/// Writes beside `file` and renames after a success, so a failure leaves what was there. Makes missing
/// folders. The reply has no body, and an error page gives no progress.
HttpReply Download(const std::string& url, const std::filesystem::path& file, std::stop_token stop = {},
                   const HttpProgress& progress = {});

/// Whether the text is a well-formed http or https address.
bool IsWebAddress(std::string_view url);
/// "a=1&b=2", escaped: the body of a form, or a query.
std::string EncodeForm(const HttpForm& form);
/// Percent-escapes a query or form value.
std::string Escape(std::string_view text);
/// The same for a path, whose slashes stay.
std::string EscapePath(std::string_view path);
std::string Unescape(std::string_view text);

}  // namespace Http
}  // namespace platform
