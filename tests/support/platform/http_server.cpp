/*
 * Answers HTTP requests on the loopback address with replies that a test has registered, while the
 * test goes on in its own thread. State holds what both sides share, and its mutex guards the
 * handlers, the folders and the list of requests. Each request is recorded first, then matched
 * against exact paths, then against folder prefixes, and Fill turns the reply into httplib's
 * response.
 */
#include "support/platform/http_server.h"

#include <httplib.h>

#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/files.h"

namespace {

constexpr const char* kContentType = "application/octet-stream";

void Fill(httplib::Response& response, const HttpServer::Reply& reply) {
  response.status = reply.status;
  if (!reply.location.empty()) response.set_header("Location", reply.location);
  // A cut wins over `chunked` when a reply asks for both.
  if (reply.cutAfter) {
    response.set_content_provider(reply.body.size(), kContentType,
                                  [reply](size_t, size_t, httplib::DataSink& sink) {
                                    // The announced length is that of the whole body, and
                                    // returning false makes httplib give up the connection. With a
                                    // body of 100 bytes and a cut after 40, the client is promised
                                    // 100 and gets 40. The cut must not exceed the body, since
                                    // this many bytes are read from it.
                                    sink.write(reply.body.data(), *reply.cutAfter);
                                    return false;
                                  });
  } else if (reply.chunked) {
    response.set_chunked_content_provider(kContentType, [reply](size_t, httplib::DataSink& sink) {
      // A chunk of length zero marks the end of a chunked body, so an empty body leaves that mark
      // to done().
      if (!reply.body.empty()) sink.write(reply.body.data(), reply.body.size());
      sink.done();
      return true;
    });
  } else {
    response.set_content(reply.body, kContentType);
  }
}

}  // namespace

struct HttpServer::State {
  Reply Answer(const Request& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    if (const auto found = handlers.find(request.path); found != handlers.end()) {
      // The handler is copied and runs without the lock, so it may call Serve or Requests itself,
      // and a slow one does not hold up other requests.
      const auto handler = found->second;
      lock.unlock();
      return handler(request);
    }
    // Prefixes are tried in alphabetical order. A file missing from one folder is still looked for
    // under later prefixes that match.
    for (const auto& [prefix, folder] : folders) {
      if (!request.path.starts_with(prefix)) continue;
      // Under the prefix "/files/", the path "/files/a.txt" reads "a.txt" in the folder.
      if (auto bytes = platform::Files::Read(folder / request.path.substr(prefix.size())))
        return {std::move(*bytes)};
    }
    return {.body = "not found", .status = 404};
  }

  std::mutex mutex;
  std::map<std::string, std::function<Reply(const Request&)>> handlers;
  std::map<std::string, std::filesystem::path> folders;
  std::vector<Request> requests;

  httplib::Server server;
  int port = 0;
  std::thread thread;
};

HttpServer::HttpServer() : state_(std::make_unique<State>()) {
  // Writing to a connection that the client has closed would otherwise end the process. The
  // setting holds for the whole process and is not undone.
  std::signal(SIGPIPE, SIG_IGN);
  State& state = *state_;
  const auto answer = [&state](const httplib::Request& request, httplib::Response& response) {
    Fill(response, state.Answer({request.method, request.path, request.target,
                                 request.get_header_value("Content-Type"), request.body}));
  };
  state.server.Get(".*", answer).Post(".*", answer);
  state.server.set_keep_alive_max_count(1);
  // The port is bound before the thread starts, so Url is valid once the constructor returns.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port <= 0) throw std::runtime_error("No loopback port for the HTTP server");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  // A stop that comes before the server runs would be lost.
  while (!state.server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  // Stopping makes the listening call return. The join has to follow before State is destroyed,
  // because the thread uses it.
  state_->server.stop();
  state_->thread.join();
}

std::string HttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void HttpServer::Serve(const std::string& path, Reply reply) {
  // A fixed reply is kept as a handler that returns a copy, so it shares one table with Handle and
  // the later call wins.
  Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void HttpServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::lock_guard lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

void HttpServer::ServeFolder(const std::string& prefix, const std::filesystem::path& folder) {
  const std::lock_guard lock(state_->mutex);
  state_->folders[prefix] = folder;
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
  // The list is copied under the lock, since the server may be adding to it meanwhile.
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}
