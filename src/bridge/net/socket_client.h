#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bridge/net/protocal.h"
#include "platform/core/enum_names.h"
#include "platform/core/locked_queue.h"
#include "platform/net/tcp_connection.h"

NAMED_ENUM(DisType, Exception, Disconnect);

/// The TCP link to the game server. A connection queues Connect once it stands, a Message for each frame,
/// and one Exception or Disconnect at its end. Call it on the main thread.
class SocketClient {
 public:
  /// Set while a connection stands. Any thread may read it.
  static std::atomic<bool> loggedIn;

  /// The queue must outlive the client.
  explicit SocketClient(platform::LockedQueue<SocketEvent>& events) : events_(events) {}
  ~SocketClient();

  /// To AppConst's SocketAddress and SocketPort.
  void SendConnect();
  /// An earlier connection ends without an event, and nothing more of it is heard. An unusable host or
  /// port is logged and gives no event either.
  void ConnectServer(const std::string& host, int32_t port);

  /// Sends a write buffer's bytes as they are, and closes the buffer.
  void SendMessage(ByteBuffer& buffer);
  /// While no connection stands, the bytes are dropped and the link ends with an Exception.
  void SessionSend(std::string bytes);

  /// Ends the connection, when there is one, with an Exception. What was sent before still leaves.
  void Close();
  /// Ends it without an event, and waits until no thread of the link is left.
  void OnRemove();

  /// Logs the block that was read last, in hexadecimal.
  void PrintBytes();

 private:
  platform::TcpConnection::Listener ListenerOfNewConnection();

  // These need the lock.
  void OnConnected();
  void OnDisconnected(DisType dis, std::string_view msg);
  void CloseClient();
  void RetireClient();

  platform::LockedQueue<SocketEvent>& events_;
  /// Recursive, because a line logged under it can reach a script's logger, which may use the link.
  std::recursive_mutex mutex_;
  std::unique_ptr<platform::TcpConnection> client_;
  bool connected_ = false;
  /// Grows when a connection is given up, which is how its late completions are told apart.
  uint64_t generation_ = 0;
  /// Given up, but their threads may still run. Only the main thread destroys them.
  std::vector<std::unique_ptr<platform::TcpConnection>> retired_;
  std::string lastBlock_;
};
