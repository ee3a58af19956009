/*
 * Keeps at most one current TCP connection and turns its callbacks into events on a queue. Each
 * connection's listener remembers the generation in which it was made, and a guarded callback from
 * a past generation is dropped. Giving a connection up raises the generation, closes the
 * connection and moves it to a list, where it stays until its threads have ended. One lock covers
 * this state, and the private methods expect it to be held.
 */
#include "bridge/net/socket_client.h"

#include <fmt/format.h>

#include "bridge/net/byte_buffer.h"
#include "bridge/net/frame_cutter.h"
#include "bridge/net/ipv6_support_midleware.h"
#include "foundation/debugger.h"
#include "resources/settings/app_const.h"

using platform::TcpConnection;

std::atomic<bool> SocketClient::loggedIn = false;

SocketClient::~SocketClient() { OnRemove(); }

void SocketClient::SendConnect() { ConnectServer(AppConst::SocketAddress, AppConst::SocketPort); }

void SocketClient::ConnectServer(const std::string& host, int32_t port) {
  const auto server = IPv6SupportMidleware::getIPType(host, std::to_string(port));
  Debugger::Log("host:{0}---port:{1}", server.host, port);

  const std::lock_guard lock(mutex_);
  // This comes before the new listener is made, which captures the generation. Replacing a
  // connection of generation 0 raises the count to 1, so the new callbacks carry 1 and those still
  // arriving with 0 are ignored.
  RetireClient();
  // Only ended connections are destroyed here. Destroying a running one would wait, under the
  // lock, for a thread that may itself want the lock.
  std::erase_if(retired_, [](const auto& connection) { return connection->HasEnded(); });
  try {
    client_ = std::make_unique<TcpConnection>(server.host, port, server.family, ListenerOfNewConnection());
  } catch (const std::exception& error) {
    Debugger::LogError("链接服务器失败");
    Debugger::LogError(error.what());
  }
}

TcpConnection::Listener SocketClient::ListenerOfNewConnection() {
  // Wraps a callback so that it runs under the lock and only while its connection is current. The
  // wrapper is mutable because the receiving callback keeps its cutter between calls.
  const auto whileCurrent = [this, generation = generation_](auto completion) {
    return [this, generation, completion](const auto&... arguments) mutable {
      const std::lock_guard lock(mutex_);
      if (generation == generation_) completion(arguments...);
    };
  };
  return {
      .connected = whileCurrent([this] { OnConnected(); }),
      .received = whileCurrent([this, frames = FrameCutter()](std::string_view bytes) mutable {
        lastBlock_ = bytes;
        frames.Append(bytes);
        while (auto body = frames.Next()) {
          events_.Push({Protocal::Message, std::make_shared<ByteBuffer>(std::move(*body))});
        }
      }),
      .writeFailed = [](const std::string& reason) { platform::Log::Error("OnWrite--->>>" + reason); },
      .closedByPeer = whileCurrent([this] { OnDisconnected(DisType::Disconnect, "bytesRead < 1"); }),
      .failed =
          whileCurrent([this](const std::string& reason) { OnDisconnected(DisType::Exception, reason); }),
  };
}

void SocketClient::SendMessage(ByteBuffer& buffer) {
  SessionSend(buffer.ToBytes());
  buffer.Close();
}

void SocketClient::SessionSend(std::string bytes) {
  const std::lock_guard lock(mutex_);
  // This also covers a connection that is still being made: sending too early gives that attempt
  // up.
  if (!connected_) return OnDisconnected(DisType::Exception, "client.connected----->> false");
  client_->Send(std::move(bytes));
}

void SocketClient::Close() {
  const std::lock_guard lock(mutex_);
  // Queued here rather than by the cancelled read, so that it cannot follow the next connection's events.
  if (client_) OnDisconnected(DisType::Exception, "The socket was closed");
}

void SocketClient::OnRemove() {
  std::unique_lock lock(mutex_);
  CloseClient();
  const auto ending = std::move(retired_);
  // Destroying them waits for threads that may be waiting for the lock.
  lock.unlock();
}

void SocketClient::PrintBytes() {
  const std::lock_guard lock(mutex_);
  // Unsigned values make two digits of each byte, so 0x0A and 0xFF print as "0AFF".
  const std::vector<uint8_t> bytes(lastBlock_.begin(), lastBlock_.end());
  Debugger::LogError(fmt::format("{:02X}", fmt::join(bytes, "")));
}

void SocketClient::OnConnected() {
  loggedIn = connected_ = true;
  events_.Push({Protocal::Connect, std::make_shared<ByteBuffer>()});
}

void SocketClient::OnDisconnected(DisType dis, std::string_view msg) {
  // Closing first raises the generation, so a later callback of the same connection cannot queue a
  // second ending.
  CloseClient();
  Debugger::LogWarning("Connection was closed by the server:>{0} Distype:>{1}", msg, platform::EnumName(dis));

  const int32_t code = dis == DisType::Exception ? Protocal::Exception : Protocal::Disconnect;
  auto buffer = std::make_shared<ByteBuffer>();
  buffer->WriteShort(static_cast<uint16_t>(code));
  events_.Push({code, std::move(buffer)});
}

void SocketClient::CloseClient() {
  if (!client_) return;
  RetireClient();
  Debugger::LogWarning("Socket 断开了 连接");
}

void SocketClient::RetireClient() {
  if (!client_) return;
  loggedIn = connected_ = false;
  ++generation_;
  client_->Close();
  // Moved rather than destroyed, because this can run inside one of the connection's own
  // callbacks, whose thread cannot wait for itself.
  retired_.push_back(std::move(client_));
}
