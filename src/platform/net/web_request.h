#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/request.h"
#include "platform/net/http.h"

namespace platform {

/// A transfer that the main thread starts and a routine waits for. Dropping it cancels it. It is never
/// done in the frame that started it; a local address is done in exactly the next one.
///
///     const auto request = WebRequest::Get(url);
///     co_await request;
///     if (request->Error().empty()) Use(request->Body());
class WebRequest final : public Request {
 public:
  /// An http or https address, or a local one (Paths::IsLocalAddress): a package file answers with
  /// status 200, a missing one with a network error.
  static std::shared_ptr<WebRequest> Get(std::string url);
  /// For an address that came from outside: anything but http and https is a network error.
  static std::shared_ptr<WebRequest> GetRemote(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, HttpForm form);
  ~WebRequest() override;

  const std::string& Url() const { return url_; }
  bool IsDone() const override;
  float Progress() const override;
  /// Ends it with a network error, unless it is done.
  void Abort();

  /// 0, empty and false until it is done.
  int32_t Status() const { return Reply().status; }
  const std::string& Body() const { return Reply().body; }
  /// No whole reply arrived.
  bool IsNetworkError() const { return !Reply().transportError.empty(); }
  /// A whole reply with a status outside 200..299.
  bool IsHttpError() const { return !IsNetworkError() && !Error().empty(); }
  /// The text of either kind of error; empty for a success.
  std::string Error() const { return IsDone() ? Reply().Error() : std::string(); }

 private:
  struct Transfer;

  explicit WebRequest(std::string url);
  const HttpReply& Reply() const;

  std::string url_;
  int64_t startFrame_;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace platform
