/*
 * Plays the server's side of a TCP connection with blocking calls, so a test decides when each
 * step happens. The constructor binds and listens, Accept takes a client, and sending and
 * receiving then work on that client until it is closed or reset. Failures and timeouts of these
 * steps go through Checked, which turns a negative result into an exception that names the step.
 */
#include "support/platform/tcp_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace {

constexpr size_t kBlock = 64 * 1024;

template <class Result>
Result Checked(Result result, const char* step) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), step);
  return result;
}

template <class Value>
void SetOption(int socket, int level, int name, Value value) {
  Checked(setsockopt(socket, level, name, &value, sizeof value), "setsockopt");
}

/// Accepted sockets inherit the time limits.
int BindLoopback(int& port) {
  const int bound = Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket");
  // On a listening socket the receive limit also bounds the wait in accept.
  SetOption(bound, SOL_SOCKET, SO_RCVTIMEO, timeval{.tv_sec = 60});
  SetOption(bound, SOL_SOCKET, SO_SNDTIMEO, timeval{.tv_sec = 60});
  // The port is left at zero, so the system picks a free one, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  Checked(bind(bound, reinterpret_cast<sockaddr*>(&address), size), "bind");
  Checked(getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
  port = ntohs(address.sin_port);
  return bound;
}

}  // namespace

TcpServer::TcpServer() {
  listener_ = BindLoopback(port_);
  Checked(listen(listener_, 64), "listen");
}

TcpServer::~TcpServer() {
  Close();
  close(listener_);
}

void TcpServer::Accept() {
  // The new client is taken before the old one is closed, so the old connection survives when
  // accept fails.
  const int next = Checked(accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC), "accept");
  Close();
  client_ = next;
  // Small sends go out at once instead of being held back to be merged.
  SetOption(client_, IPPROTO_TCP, TCP_NODELAY, 1);
}

void TcpServer::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // The system may take only part of the bytes, so the loop drops what was sent and goes on with
    // the rest. MSG_NOSIGNAL turns a closed connection into an error rather than a signal that
    // ends the process.
    bytes.remove_prefix(
        static_cast<size_t>(Checked(send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), "send")));
  }
}

std::string TcpServer::ReceiveSome(size_t limit) {
  std::string bytes(std::min(limit, kBlock), '\0');
  // recv returns zero once the client has closed, so an empty string means the end of the stream.
  bytes.resize(static_cast<size_t>(Checked(recv(client_, bytes.data(), bytes.size(), 0), "recv")));
  return bytes;
}

std::string TcpServer::Receive(size_t count) {
  std::string bytes;
  while (bytes.size() < count) {
    // Only the missing bytes are asked for, so what follows them stays in the socket for the next
    // call.
    const std::string more = ReceiveSome(count - bytes.size());
    if (more.empty())
      throw std::runtime_error("The client closed after " + std::to_string(bytes.size()) + " bytes");
    bytes += more;
  }
  return bytes;
}

std::string TcpServer::ReceiveToEnd() {
  std::string bytes;
  for (std::string more; !(more = ReceiveSome(kBlock)).empty();) bytes += more;
  return bytes;
}

void TcpServer::Close() {
  if (client_ >= 0) close(client_);
  // The mark for "no client" lets Close run again, as it does in Accept and the destructor.
  client_ = -1;
}

void TcpServer::Reset() {
  // With a linger time of zero, close drops unsent data and sends a reset instead of the usual
  // ending.
  SetOption(client_, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
  Close();
}

// The socket is bound but never listens: the port stays taken while connections to it are refused.
ClosedPort::ClosedPort() { socket_ = BindLoopback(port_); }

ClosedPort::~ClosedPort() { close(socket_); }
