#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port. A path that nothing serves answers 404.
class HttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string target;  ///< The path and the query, as they were sent.
    std::string contentType;
    std::string body;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::string location;
    /// Sends the body in chunks, without a total length.
    bool chunked = false;
    /// Announces the whole body but drops the connection after that many bytes.
    std::optional<size_t> cutAfter;
  };

  HttpServer();
  ~HttpServer();

  /// "http://127.0.0.1:<port>" and the path.
  std::string Url(const std::string& path = "/") const;

  /// Each replaces what the path answered before, and wins over a folder.
  void Serve(const std::string& path, Reply reply);
  /// The handler runs on a thread of the server.
  void Handle(const std::string& path, std::function<Reply(const Request&)> handler);
  /// The folder's files under a prefix that ends with "/".
  void ServeFolder(const std::string& prefix, const std::filesystem::path& folder);

  /// In order of arrival.
  std::vector<Request> Requests() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};
