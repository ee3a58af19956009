#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class AddressFamily { IPv4, IPv6 };

/// One outgoing TCP connection, with no-delay on. It connects, reads and writes on a thread of its own.
class TcpConnection {
 public:
  static constexpr size_t kReadBlock = 8192;

  /// Called on the connection's thread, one at a time. Either of the last two closes the connection.
  /// An exception from `connected` or `received` ends it as `failed`.
  struct Listener {
    std::function<void()> connected;
    /// At most kReadBlock bytes.
    std::function<void(std::string_view bytes)> received;
    /// The connection stays as it is.
    std::function<void(const std::string& reason)> writeFailed;
    std::function<void()> closedByPeer;
    /// It could not connect, or a read failed.
    std::function<void(const std::string& reason)> failed;
  };

  /// Starts to connect. Throws std::invalid_argument for an empty host or a port outside 0..65535.
  TcpConnection(std::string host, int32_t port, AddressFamily family, Listener listener);
  /// Closes and waits for the thread, so a listener must not destroy its connection.
  ~TcpConnection();

  /// Messages leave whole and in the order given; before the connection stands they wait. Any thread.
  void Send(std::string bytes);
  /// Gives the messages that still wait a second to leave. The listener is not told, but a call of it
  /// may already be under way. Any thread.
  void Close();
  /// Its thread has nothing left to do, so destroying the connection will not block.
  bool HasEnded() const;

 private:
  class Session;

  std::unique_ptr<Session> session_;
};

}  // namespace platform
