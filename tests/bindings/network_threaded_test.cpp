/*
 * Drives the socket, download and web request bindings from Lua against local TCP and HTTP
 * servers. Most callbacks append what they receive to a global table named heard; the C++ side
 * waits for that table to reach a given length, then takes its contents as one text and empties
 * it. A script must therefore create heard before the first wait. The socket test sends hand-built
 * frames and compares the answers byte by byte.
 */
#include <cstdlib>

#include "bindings/bindings.h"
#include "bridge/net/network_manager.h"
#include "bridge/net/socket_command.h"
#include "bridge/net/thread_manager.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/files.h"
#include "support/bridge/script_test.h"
#include "support/platform/http_server.h"
#include "support/platform/tcp_server.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Answers each Ping with one whose id is one higher.
constexpr char kClient[] = R"(
  local pb = require 'pb'
  pb.load(descriptors)
  heard, Network = {}, {}

  function Network.OnSocket(code, buffer)
    if code ~= 104 then return table.insert(heard, tostring(code)) end
    local ping = pb.decode('Ping', buffer:ReadBuffer())
    table.insert(heard, ping.text)
    local body, message = pb.encode('Ping', {id = ping.id + 1}), ByteBuffer()
    message:WriteUIntWithNet(4 + #body)
    message:WriteBuffer(body)
    net:SendMessage(message)
  end)";

class ScriptedNetwork : public ScriptTest {
 protected:
  // The member command is already constructed when this body registers it, because members are
  // initialised before the body runs.
  ScriptedNetwork() : ScriptTest(BindAll) {
    Common::facade->RegisterResponder(command);
    Lua().Globals().Set("net", Node::Create("network").Add<NetworkManager>());
  }

  // Compiles the schema with protoc into the binary form that pb.load takes, so protoc must be on
  // the command path. The single quotes keep a folder name with spaces in one piece.
  std::string Descriptors(std::string_view schema) {
    platform::Files::Replace(folder / "ping.proto", schema);
    const std::string compile = "cd '" + folder.Path().string() + "' && protoc -o ping.pb ping.proto";
    EXPECT_EQ(std::system(compile.c_str()), 0);
    return platform::Files::Read(folder / "ping.pb").value();
  }

  /// Waits until the script has heard that many things, and takes them.
  std::string Heard(int count) {
    // A count of 0 is met at once, so Heard(0) takes what is already there instead of waiting for
    // more.
    EXPECT_TRUE(AwaitThreads([&] { return Lua().GetTable("heard").Length() >= count; }));
    return Run("local text = table.concat(heard, ' ') heard = {} return text").AsText();
  }

  SocketCommand command;
};

TEST_F(ScriptedNetwork, ExchangesMessagesWithAServerThatSplitsJoinsAndMisbehaves) {
  TcpServer server;
  Lua().Globals().Set("port", server.Port()).Set("descriptors", Descriptors(R"(
    syntax = "proto2";
    message Ping { optional int32 id = 1; optional string text = 2; })"));
  // Must come after the globals are set, since the script hands descriptors to pb.load as soon as
  // it runs.
  Run(kClient);
  const auto connect = [&] {
    Run("AppConst.SocketAddress, AppConst.SocketPort = '127.0.0.1', port  net:SendConnect()");
    server.Accept();
    EXPECT_EQ(Heard(1), "101");
  };
  // The big-endian length counts its own four bytes: 4 + 5 bytes of body = 9. The body is tag 08
  // with the id, then tag 12 with a text of length 1. The s suffix keeps the leading zero bytes,
  // at which a plain literal would end.
  const auto ping = [](char id, char letter) { return "\0\0\0\x09\x08"s + id + "\x12\1" + letter; };
  const auto answer = [](char id) { return "\0\0\0\6\x08"s + id; };

  connect();
  const std::string second = ping(3, 'b');
  // Splits 0 to 8 put the break at each offset of the nine-byte frame, including inside its length
  // prefix.
  for (size_t split = 0; split < second.size(); ++split) {
    // The answer to the first frame proves that the piece joined to it was read on its own.
    server.Send(ping(1, 'a') + second.substr(0, split));
    ASSERT_EQ(Heard(1), "a");
    server.Send(second.substr(split));
    ASSERT_EQ(Heard(1), "b");
    // Ids 1 and 3 come back as 2 and 4, in two frames of six bytes each.
    ASSERT_EQ(server.Receive(12), answer(2) + answer(4));
  }
  // Six of nine bytes arrive before the link closes, so the script hears the code 103 and nothing
  // of the unfinished message.
  server.Send(second.substr(0, 6));
  server.Close();
  EXPECT_EQ(Heard(1), "103");

  connect();
  server.Send(ping(5, 'c'));
  EXPECT_EQ(Heard(1), "c");
  // A length of 2 is less than the four bytes of the length field itself, so no valid frame can
  // have it.
  server.Send("\0\0\0\2??"s);
  EXPECT_EQ(Heard(1), "102");
}

TEST_F(ScriptedNetwork, AScriptErrorPutsOffTheRemainingEventsByOneFrame) {
  Run(R"(
    heard = {}
    Network = {OnSocket = function(_, buffer) table.insert(heard, buffer:ReadByte()) end}
    for _, body in ipairs{'\1', '', '\2', '\3'} do NetworkManager.AddEvent(104, ByteBuffer(body)) end)");
  // The second event's ReadByte raises the error. The events behind it stay queued for the next
  // run, and the failed one is not tried again.
  RunFrames();
  EXPECT_EQ(Heard(0), "1");
  EXPECT_THAT(TakeUnhandled(), ElementsAre(HasSubstr("ReadByte")));
  RunFrames();
  EXPECT_EQ(Heard(0), "2 3");
}

TEST_F(ScriptedNetwork, WhatABufferCannotHoldOrDoesNotHaveIsAScriptError) {
  Run("out = ByteBuffer() out:WriteString(string.rep('x', 65535))");
  EXPECT_THAT(ErrorOf("out:WriteString(string.rep('x', 65536))"), HasSubstr("65536 bytes"));
  // 65537 is the two-byte length plus the 65535 bytes of the first text.
  EXPECT_EQ(Eval("#out:ToBytes()"), "65537") << "the failed write left nothing behind";
  for (const char* read : {"ReadString()", "ReadInt()", "ReadLong()", "ReadDouble()"}) {
    EXPECT_THAT(ErrorOf("ByteBuffer('\\7\\0a'):"s + read), HasSubstr("Cannot read")) << read;
  }
  EXPECT_EQ(Eval("ByteBuffer('\\7\\0a'):ReadBytes()"), "\7\0a"s);
}

TEST_F(ScriptedNetwork, AScriptsLoggerMayUseTheLink) {
  Run(R"(
    heard = {}
    Network = {OnSocket = function(code) table.insert(heard, code) end}
    Debugger.useLog, Debugger.logger = false, function() net:CloseSocket() end
    net:SendMessage(ByteBuffer()))");
  // The logger calls CloseSocket on the same object that is sending, and the script still hears
  // 102 exactly once.
  EXPECT_EQ(Heard(1), "102");
}

TEST_F(ScriptedNetwork, AScriptDrivesTheDownloadWorker) {
  HttpServer server;
  server.Serve("/a", {});
  Lua().Globals().Set("worker", Node::Create("worker").Add<ThreadManager>()).Set("url", server.Url("/a"));
  Run(R"(
    heard = {}
    local work = ThreadEvent()
    work.Key, work.evParams = 'UpdateDownload', {url, '/a.ab'}
    worker:AddEvent(work, function(note) heard = {note.evName, note.evParam} end))");
  // The callback replaces heard with a table of two entries, so a wait for two sees both together.
  EXPECT_EQ(Heard(2), "UpdateDownload /a.ab");
}

TEST_F(ScriptedNetwork, AScriptPostsAFormAndStoresTheReply) {
  HttpServer server;
  server.Handle("/echo", [](const HttpServer::Request& request) { return HttpServer::Reply{request.body}; });
  Lua().Globals().Set("url", server.Url("/echo"));
  Run("request = WebRequest.Post(url, {width = Screen.width, name = 'a b'})");
  ASSERT_TRUE(AwaitThreads([&] { return Eval("request.isDone") == "true"; }));
  EXPECT_EQ(Eval("StoredSettings.GetString('reply', 'none')"), "none");
  Run("StoredSettings.SetString('reply', request.status .. ' ' .. request.body)");
  // The fields arrive sorted by name, although the script lists width first, and the space is sent
  // as %20.
  EXPECT_EQ(Eval("StoredSettings.GetString('reply')"), "200 name=a%20b&width=576");
}

}  // namespace
