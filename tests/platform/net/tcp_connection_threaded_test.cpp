/*
 * A TcpConnection talks to a local TcpServer while its listener pushes what happens into a queue
 * that the test reads in order. The queue takes a lock, so callbacks may come from another thread.
 * Connections are locals of the tests and so go before the queue they write to.
 */
#include <gmock/gmock.h>

#include "platform/core/locked_queue.h"
#include "platform/net/tcp_connection.h"
#include "support/platform/tcp_server.h"

namespace platform {
namespace {

class TcpConnectionTest : public testing::Test {
 protected:
  std::unique_ptr<TcpConnection> Connect(const char* host = "127.0.0.1") {
    return std::make_unique<TcpConnection>(
        host, server.Port(), AddressFamily::IPv4,
        TcpConnection::Listener{
            .connected = [this] { heard.Push("connected"); },
            .received = [this](std::string_view bytes) { heard.Push(std::string(bytes)); },
            .writeFailed = [](const std::string&) {},
            .closedByPeer = [this] { heard.Push("closed"); },
            .failed = [this](const std::string&) { heard.Push("failed"); }});
  }

  TcpServer server;
  LockedQueue<std::string> heard;
};

TEST_F(TcpConnectionTest, LongMessagesLeaveWholeAndInOrder) {
  const auto connection = Connect("localhost");
  std::string sent;
  for (const char letter : {'a', 'b', 'c', 'd'}) {
    // These 12,000,000 bytes are sent before the server accepts, so Send has to keep what cannot
    // leave yet.
    connection->Send(std::string(3'000'000, letter));
    sent.append(3'000'000, letter);
  }
  server.Accept();
  EXPECT_TRUE(server.Receive(sent.size()) == sent);

  server.Send("!");
  server.Close();
  for (const char* expected : {"connected", "!", "closed"}) EXPECT_EQ(heard.Await({}), expected);
}

TEST_F(TcpConnectionTest, ClosingGivesUpOnAPeerThatDoesNotRead) {
  auto connection = Connect();
  server.Accept();
  EXPECT_EQ(heard.Await({}), "connected");
  connection->Send(std::string(64'000'000, 'x'));
  // The peer reads nothing, so waiting for all 64,000,000 bytes to leave would never end. Closing
  // from this side must also report nothing to the listener.
  connection.reset();
  EXPECT_EQ(heard.Take(), std::nullopt);
}

}  // namespace
}  // namespace platform
