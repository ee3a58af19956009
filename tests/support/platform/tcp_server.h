#pragma once

#include <string>
#include <string_view>

/// A real TCP server on a free loopback port, driven step by step from the test's thread. It talks to
/// one client at a time. A step that cannot be done within a minute throws.
class TcpServer {
 public:
  TcpServer();
  TcpServer(const TcpServer&) = delete;
  ~TcpServer();

  int Port() const { return port_; }

  /// Takes the next client, dropping the one before.
  void Accept();
  void Send(std::string_view bytes);
  /// Exactly that many bytes.
  std::string Receive(size_t count);
  /// Everything until the client closes.
  std::string ReceiveToEnd();
  /// Ends the connection in good order.
  void Close();
  /// Ends it with a reset, as a crash would.
  void Reset();

 private:
  std::string ReceiveSome(size_t limit);

  int listener_ = -1;
  int client_ = -1;
  int port_ = 0;
};

/// A loopback port that refuses connections for as long as this object lives.
class ClosedPort {
 public:
  ClosedPort();
  ClosedPort(const ClosedPort&) = delete;
  ~ClosedPort();

  int Port() const { return port_; }
  std::string Url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int socket_ = -1;
  int port_ = 0;
};
