/*
 * Tests the socket client against a local server. The client reports through a queue of events:
 * one when it connects, one for each complete frame, and one when the link ends. The tests take
 * these in order with `Next`, and `TearDown` checks that none is left, so each test must consume
 * all the events it causes.
 */
#include "bridge/net/byte_buffer.h"
#include "bridge/net/socket_client.h"
#include "support/platform/engine_test.h"
#include "support/platform/tcp_server.h"

namespace {

using namespace std::string_literals;

// The client refers to `events`, which is therefore declared before it and destroyed after it.
class SocketLink : public EngineTest {
 protected:
  // Waits for the next event, as the client reports from its own thread.
  SocketEvent Next() { return events.Await({}).value(); }

  void Connect() {
    client.ConnectServer("127.0.0.1", server.Port());
    server.Accept();
    ASSERT_EQ(Next().code, Protocal::Connect);
    ASSERT_TRUE(SocketClient::loggedIn);
  }

  void ExpectMessage(const std::string& body) {
    const SocketEvent event = Next();
    ASSERT_EQ(event.code, Protocal::Message);
    EXPECT_TRUE(event.buffer->ReadBytes() == body);
  }

  void ExpectEnd(int32_t code) {
    const SocketEvent event = Next();
    ASSERT_EQ(event.code, code);
    // The end carries its code again as a short, low byte first.
    EXPECT_EQ(event.buffer->ToBytes(), std::string({static_cast<char>(code), 0}));
    EXPECT_FALSE(SocketClient::loggedIn);
  }

  void TearDown() override {
    // Stops the client before looking at the queue, so that no event can still be on its way.
    client.OnRemove();
    EXPECT_FALSE(events.Take()) << "an event too many";
  }

  TcpServer server;
  platform::LockedQueue<SocketEvent> events;
  SocketClient client{events};
};

TEST_F(SocketLink, DeliversEveryFrameBeforeThePeersClose) {
  Connect();
  // With its four length bytes this frame has 100,000 bytes, 0x186a0 in the stream below.
  const std::string longBody(100'000 - 4, 'x');
  // The last frame announces five bytes of body and gets four. The peer's close drops it without
  // an event.
  server.Send("\0\0\0\5a\0\1\x86\xa0"s + longBody + "\0\0\0\5b\0\0\0\x09unfi"s);
  server.Close();
  for (const std::string& body : {"a"s, longBody, "b"s}) ExpectMessage(body);
  ExpectEnd(Protocal::Disconnect);

  // Sending on a closed link is reported as an exception, not silently ignored.
  client.SessionSend("too late");
  ExpectEnd(Protocal::Exception);
  EXPECT_EQ(Logged("client.connected----->> false Distype:>Exception"), 1);
}

TEST_F(SocketLink, EachFailureIsOneException) {
  const ClosedPort closed;
  client.ConnectServer("127.0.0.1", closed.Port());
  ExpectEnd(Protocal::Exception);

  Connect();
  server.Reset();
  ExpectEnd(Protocal::Exception);

  Connect();
  // A length of 3 cannot even cover its own field. The frame before it is still delivered, then
  // the client ends the link.
  server.Send("\0\0\0\5a\0\0\0\3b"s);
  ExpectMessage("a");
  ExpectEnd(Protocal::Exception);
  EXPECT_EQ(server.ReceiveToEnd(), "");
}

TEST_F(SocketLink, AnUnusableAddressIsLoggedWithoutAnEvent) {
  // An empty host and a port above 65535 fail before any connection is tried. That no event
  // follows is checked in `TearDown`.
  client.ConnectServer("", 80);
  client.ConnectServer("127.0.0.1", 65536);
  EXPECT_EQ(Logged("链接服务器失败"), 2);
}

TEST_F(SocketLink, WhatWasSentBeforeClosingStillLeaves) {
  Connect();
  ByteBuffer message;
  message.WriteString("bye");
  client.SendMessage(message);
  client.Close();
  // The second call must not add another event.
  client.Close();
  ExpectEnd(Protocal::Exception);
  // The buffer leaves as it is: the string's own length and its text, with no frame length in
  // front.
  EXPECT_EQ(server.ReceiveToEnd(), "\3\0bye"s);
  // Sending used the buffer up, so it cannot be read or sent again.
  EXPECT_THROW(message.ToBytes(), std::logic_error);
}

TEST_F(SocketLink, ANewConnectionHearsNothingOfTheOldOne) {
  for (int round = 0; round < 50; ++round) {
    Connect();
    // Announces 256 bytes and sends only part of them, so the client is in the middle of a frame
    // when the link is replaced.
    server.Send("\0\0\0\5a\0\0\1\0unfinished"s);
    ExpectMessage("a");
    server.Send("still arriving");
    // In even rounds the next `Connect` replaces a link that is still open, and its first event
    // must be the new connection. Odd rounds close the link first and take the one event this
    // causes.
    if (round % 2 == 0) continue;
    client.Close();
    ExpectEnd(Protocal::Exception);
  }
}

}  // namespace
