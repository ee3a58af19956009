/*
 * Runs blocking HTTP transfers on libcurl, with one Exchange for each request. Get and Post
 * collect the body in memory, while Download streams it into a neighbouring file that is renamed
 * on success. Pump drives the transfer, and the library calls OnBytes, which hands the bytes to
 * the sink. Transport failures come back as text in the reply, next to the HTTP status.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cerrno>
#include <exception>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "platform/text/strings.h"

namespace platform {
namespace {

// Limits the wait for a connection and any stretch below one byte per second. A transfer that
// keeps moving may take as long as it likes.
constexpr long kSilenceSeconds = 30;
constexpr long kMaxRedirects = 10;
constexpr const char* kProtocols = "http,https";

bool IsSuccess(long status) { return status >= 200 && status < 300; }

// The function is part of the type, so the owning pointer needs no stored deleter.
template <auto Free>
struct FreeWith {
  void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

/// An empty view may point nowhere, and the library reads a length of 0 as "up to the terminator".
const char* Bytes(std::string_view text) { return text.empty() ? "" : text.data(); }

/// One request and its reply, whose body goes to a sink piece by piece.
class Exchange {
 public:
  /// May throw, which ends the transfer with that reason.
  using Sink = std::function<void(std::string_view bytes)>;

  explicit Exchange(const std::string& url) : url_(url) {
    // A local static runs its initializer once, even when several threads make their first request
    // together.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    easy_.reset(curl_easy_init());
    multi_.reset(curl_multi_init());
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects have a protocol list of their own; without it, one could lead to a scheme other
    // than http or https.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    // Keeps the library from using signals for timeouts, which does not go together with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, kSilenceSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBytes);
    // The handle keeps this address, so an Exchange must not be moved once it is built.
    Set(CURLOPT_WRITEDATA, this);
  }

  // The copying option is needed because the encoded text is gone at the end of this statement.
  // Setting it also makes the request a POST.
  void SetForm(const HttpForm& form) { Set(CURLOPT_COPYPOSTFIELDS, Http::EncodeForm(form).c_str()); }

  HttpReply Run(Sink sink, std::stop_token stop) {
    if (!Http::IsWebAddress(url_)) return {.transportError = "Not an http or https address: " + url_};
    sink_ = std::move(sink);
    curl_multi_add_handle(multi_.get(), easy_.get());
    std::string error = Pump(stop);
    curl_multi_remove_handle(multi_.get(), easy_.get());
    // When a sink throws, the library only knows of a failed write, so the sink's own reason goes
    // first.
    return {.status = Status(), .transportError = sinkError_.empty() ? std::move(error) : sinkError_};
  }

  /// Runs with the body kept in the reply.
  HttpReply Collect(std::stop_token stop, const HttpProgress& progress) {
    std::string body;
    const auto keep = [&](std::string_view bytes) {
      body += bytes;
      Report(progress);
    };
    HttpReply reply = Run(keep, stop);
    reply.body = std::move(body);
    return reply;
  }

  // 0 until a response has arrived.
  int32_t Status() const {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int32_t>(status);
  }

  void Report(const HttpProgress& progress) const {
    curl_off_t total = -1;
    curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The library reports -1 for a length that the server did not give, which becomes an empty
    // optional.
    if (progress) progress(received_, total < 0 ? std::nullopt : std::optional<int64_t>(total));
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  /// Answers the transport error.
  std::string Pump(std::stop_token stop) {
    // Runs on the thread that requests the stop. The wakeup may be called from there and ends the
    // poll at once instead of after up to a second.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      int count = 0;
      if (const CURLMcode code = curl_multi_perform(multi_.get(), &count)) return curl_multi_strerror(code);
      // A message appears once the transfer is over, and since the handle holds just one transfer,
      // the first message is the result.
      if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
        return done->data.result == CURLE_OK ? "" : curl_easy_strerror(done->data.result);
      }
      curl_multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
    }
    return "The transfer was stopped";
  }

  // The library's item size is always 1, so count is the number of bytes. No exception may pass
  // through its C code, hence the catch.
  static size_t OnBytes(char* bytes, size_t, size_t count, void* self) {
    Exchange& exchange = *static_cast<Exchange*>(self);
    try {
      exchange.received_ += static_cast<int64_t>(count);
      exchange.sink_({bytes, count});
      return count;
    } catch (const std::exception& error) {
      exchange.sinkError_ = error.what();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  std::string url_;
  Owned<CURL, curl_easy_cleanup> easy_;
  Owned<CURLM, curl_multi_cleanup> multi_;
  Sink sink_;
  std::string sinkError_;
  int64_t received_ = 0;
};

/// A file that takes its place only when it is committed.
class PendingFile {
 public:
  // "map.bin" is written as "map.bin.part" in the same directory, so the final rename does not
  // cross file systems.
  explicit PendingFile(const std::filesystem::path& place)
      : place_(place), beside_(place.string() + ".part") {
    if (place.has_parent_path()) std::filesystem::create_directories(place.parent_path());
    stream_.open(beside_, std::ios::binary);
    Check();
  }

  ~PendingFile() {
    std::error_code alreadyRenamed;
    // After a commit nothing is left under this name. The error code overload keeps the destructor
    // from throwing.
    std::filesystem::remove(beside_, alreadyRenamed);
  }

  void Write(std::string_view bytes) {
    stream_ << bytes;
    Check();
  }

  void Commit() {
    // Closing writes out what is still buffered, so a full disk shows in the check before the
    // rename.
    stream_.close();
    Check();
    std::filesystem::rename(beside_, place_);
  }

 private:
  void Check() const {
    if (!stream_) throw std::system_error(errno, std::generic_category(), "Cannot write " + beside_.string());
  }

  std::filesystem::path place_;
  std::filesystem::path beside_;
  std::ofstream stream_;
};

}  // namespace

// Empty means success. A transport error comes before the status, and a plain 404 gives "HTTP
// status 404".
std::string HttpReply::Error() const {
  if (!transportError.empty() || IsSuccess(status)) return transportError;
  return fmt::format("HTTP status {}", status);
}

namespace Http {

HttpReply Get(const std::string& url, std::stop_token stop, const HttpProgress& progress) {
  return Exchange(url).Collect(stop, progress);
}

HttpReply Post(const std::string& url, const HttpForm& form, std::stop_token stop,
               const HttpProgress& progress) {
  Exchange exchange(url);
  exchange.SetForm(form);
  return exchange.Collect(stop, progress);
}

HttpReply Download(const std::string& url, const std::filesystem::path& file, std::stop_token stop,
                   const HttpProgress& progress) {
  try {
    // Opened before the request is made, so a place that cannot be written to costs no transfer.
    PendingFile pending(file);
    Exchange exchange(url);
    const auto write = [&](std::string_view bytes) {
      // The body of an error page is dropped, and a file already at the place stays as it was.
      if (!IsSuccess(exchange.Status())) return;
      pending.Write(bytes);
      exchange.Report(progress);
    };
    HttpReply reply = exchange.Run(write, stop);
    if (reply.Error().empty()) pending.Commit();
    return reply;
  } catch (const std::system_error& error) {
    return {.transportError = error.what()};
  }
}

bool IsWebAddress(std::string_view url) {
  const std::string text(url);
  const bool webScheme =
      curl_strnequal(text.c_str(), "http://", 7) || curl_strnequal(text.c_str(), "https://", 8);
  // The C functions stop at a zero byte and would judge just the part before it.
  if (!webScheme || text.find('\0') != std::string::npos) return false;
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  return curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
}

std::string EncodeForm(const HttpForm& form) {
  std::string text;
  // The pair a and "1 2" followed by b and "x&y" gives "a=1%202&b=x%26y". Even an empty pair adds
  // its "=", so the next one gets its "&".
  for (const auto& [key, value] : form) text += (text.empty() ? "" : "&") + Escape(key) + "=" + Escape(value);
  return text;
}

std::string Escape(std::string_view text) {
  const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, Bytes(text), static_cast<int>(text.size())));
  if (!escaped) throw std::length_error("The text is too long to be escaped");
  return escaped.get();
}

// "a b/c" becomes "a%20b/c". A literal "%2F" in the path is escaped to "%252F", which the
// replacement does not match.
std::string EscapePath(std::string_view path) { return ReplaceAll(Escape(path), "%2F", "/"); }

std::string Unescape(std::string_view text) {
  int length = 0;
  const Owned<char, curl_free> plain(
      curl_easy_unescape(nullptr, Bytes(text), static_cast<int>(text.size()), &length));
  if (!plain) throw std::length_error("The text is too long to be unescaped");
  // The length is passed on because "%00" decodes to a zero byte, at which the text would
  // otherwise end.
  return std::string(plain.get(), static_cast<size_t>(length));
}

}  // namespace Http
}  // namespace platform
