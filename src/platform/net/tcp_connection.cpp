/*
 * Runs one outgoing TCP connection on an io_context whose handlers all run on one thread. Send and
 * Close only post to that thread, so the outbox and the flags it works with need no lock. A
 * look-up leads to a connect; then the waiting messages start to leave and a read loop begins, in
 * which each read starts the next. A bad look-up, connect or read, the peer's end and a requested
 * close meet in BeginClosing. Once no operation is pending, the thread runs out and `ended_` is
 * set.
 */
#include "platform/net/tcp_connection.h"

// The library orders its handlers with locks as well as fences, and g++ refuses to build fences for the
// thread sanitizer.
#ifdef __SANITIZE_THREAD__
#define ASIO_DISABLE_FENCED_BLOCK
#endif

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <deque>
#include <stdexcept>
#include <thread>

namespace platform {

using asio::ip::tcp;

/// Everything but the constructor, the destructor and the public methods runs on `thread_`.
class TcpConnection::Session {
 public:
  Session(const std::string& host, int32_t port, AddressFamily family, Listener listener)
      : listener_(std::move(listener)) {
    resolver_.async_resolve(family == AddressFamily::IPv4 ? tcp::v4() : tcp::v6(), host, std::to_string(port),
                            tcp::resolver::numeric_service,
                            [this](std::error_code error, const tcp::resolver::results_type& endpoints) {
                              if (GoesOn(error)) Connect(endpoints);
                            });
    // The look-up is already pending here; without waiting work, run() would return at once.
    thread_ = std::thread([this] {
      context_.run();
      ended_ = true;
    });
  }

  ~Session() {
    Close();
    // The handlers use `this`, so the thread must be over before the members go. If run() has
    // returned already, the posted close never runs and the join does not wait.
    thread_.join();
  }

  void Send(std::string bytes) {
    asio::post(context_, [this, bytes = std::move(bytes)]() mutable {
      // A message that arrives after closing began is dropped; those already in the outbox may
      // still leave.
      if (closing_) return;
      outbox_.push_back(std::move(bytes));
      WriteNext();
    });
  }

  void Close() {
    asio::post(context_, [this] { BeginClosing(); });
  }

  bool HasEnded() const { return ended_; }

 private:
  static constexpr std::chrono::seconds kLinger{1};

  void Connect(const tcp::resolver::results_type& endpoints) {
    asio::async_connect(socket_, endpoints, [this](std::error_code error, const tcp::endpoint&) {
      // A failure here lands in `error` and so ends the connection like a failed connect.
      if (!error && !closing_) socket_.set_option(tcp::no_delay(true), error);
      if (!GoesOn(error)) return;
      connected_ = true;
      WriteNext();
      TellThenRead(listener_.connected);
    });
  }

  void Read() {
    socket_.async_read_some(asio::buffer(block_), [this](std::error_code error, size_t count) {
      // The view points into `block_`, which the next read overwrites, so it holds only during the
      // call.
      if (GoesOn(error)) TellThenRead([&] { listener_.received({block_.data(), count}); });
    });
  }

  void TellThenRead(const std::function<void()>& tell) {
    try {
      tell();
      Read();
    } catch (const std::exception& error) {
      BeginClosing();
      listener_.failed(error.what());
    }
  }

  /// Judges the result of a look-up, a connect or a read, and ends the connection when it is bad.
  bool GoesOn(std::error_code error) {
    // Closing cancels what is pending, and the errors from that stop here instead of reaching the
    // listener.
    if (closing_) return false;
    if (!error) return true;
    BeginClosing();
    if (error == asio::error::eof) {
      listener_.closedByPeer();
    } else {
      listener_.failed(error.message());
    }
    return false;
  }

  /// One write at a time, or the pieces of long messages would mix.
  void WriteNext() {
    if (!connected_ || writing_) return;
    if (outbox_.empty()) {
      if (closing_) CloseSocket();
      return;
    }
    writing_ = true;
    // The buffer only refers to the front string, so that string stays in the outbox until the
    // write ends. Adding to the back of a deque does not move it.
    asio::async_write(socket_, asio::buffer(outbox_.front()), [this](std::error_code error, size_t) {
      writing_ = false;
      outbox_.pop_front();
      if (error && !closing_) listener_.writeFailed(error.message());
      WriteNext();
    });
  }

  void BeginClosing() {
    if (closing_) return;
    closing_ = true;
    if (!writing_) return CloseSocket();
    // WriteNext closes sooner if the outbox runs empty; the timer only caps the wait.
    lingerTimer_.expires_after(kLinger);
    lingerTimer_.async_wait([this](std::error_code) { CloseSocket(); });
  }

  // Pending operations now complete with an error, which leaves run() without work. Cancelling the
  // timer also calls its handler, so this may run twice; the second time changes nothing.
  void CloseSocket() {
    connected_ = false;
    std::error_code nothingToDo;
    socket_.close(nothingToDo);
    resolver_.cancel();
    lingerTimer_.cancel();
  }

  Listener listener_;
  asio::io_context context_;
  tcp::resolver resolver_{context_};
  tcp::socket socket_{context_};
  asio::steady_timer lingerTimer_{context_};
  std::array<char, kReadBlock> block_;
  std::deque<std::string> outbox_;
  bool connected_ = false;
  bool writing_ = false;
  bool closing_ = false;
  std::atomic<bool> ended_ = false;
  std::thread thread_;
};

TcpConnection::TcpConnection(std::string host, int32_t port, AddressFamily family, Listener listener) {
  if (host.empty()) throw std::invalid_argument("The host is empty");
  if (port < 0 || port > 65535)
    throw std::invalid_argument("The port " + std::to_string(port) + " is out of range");
  session_ = std::make_unique<Session>(host, port, family, std::move(listener));
}

TcpConnection::~TcpConnection() = default;

void TcpConnection::Send(std::string bytes) { session_->Send(std::move(bytes)); }
void TcpConnection::Close() { session_->Close(); }
bool TcpConnection::HasEnded() const { return session_->HasEnded(); }

}  // namespace platform
