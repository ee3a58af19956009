/*
 * Tests the HTTP messages that scripts send through the network manager. A POST takes the query
 * out of the address, signs it and sends it as a form; a GET goes out as it is. In both cases the
 * script's function gets the answer, and an empty text stands for a failure. Local servers record
 * the requests, so the tests can compare them byte for byte.
 */
#include <algorithm>
#include <cstdlib>

#include "bridge/net/network_manager.h"
#include "bridge/net/sign_method.h"
#include "platform/text/digest.h"
#include "platform/text/strings.h"
#include "support/bridge/script_test.h"
#include "support/platform/http_server.h"
#include "support/platform/tcp_server.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Computes the expected signature apart from the code under test. The pairs must be given sorted;
// with none, the digested text still starts with "&".
std::string SignatureOf(const std::string& pairs) {
  return platform::ToUpper(platform::Md5Hex(pairs + "&app_secret=s3cret"));
}

class HttpMessages : public ScriptTest {
 protected:
  HttpMessages() {
    // Before the server's threads exist.
    setenv(SignMethod::kSecretVariable, "s3cret", 1);
    // The server is optional so that it can start here. As a plain member it would start before
    // this body runs.
    server.emplace();
    server->Serve("/api", {"ok"});
  }
  ~HttpMessages() override { unsetenv(SignMethod::kSecretVariable); }

  void Send(const std::string& url, bool isGet) {
    // Clears `reply` and returns the function that will fill it, so an answer to an earlier
    // request cannot be mistaken for this one.
    network.SendHttpMessage(url, Run("reply = nil return function(body) reply = body end").AsFunction(),
                            isGet);
  }
  std::string ReplyTo(const std::string& url, bool isGet) {
    Send(url, isGet);
    // A failure gives an empty text, which is not nil, so the wait ends for it as well.
    EXPECT_TRUE(AwaitThreads([&] { return !Lua().Find("reply").IsNil(); }));
    return Eval("reply");
  }

  std::optional<HttpServer> server;
  NetworkManager& network = Node::Create("network").Add<NetworkManager>();
};

TEST_F(HttpMessages, APostSendsTheQueryAsASignedForm) {
  // The form keeps the order of the query, while the signature sorts the names without regard to
  // case. It leaves out empty values and an existing "SIGN", though both are still sent. A value
  // starts after the first "=" and is signed as written, but escaped in the form, so "%41" becomes
  // "%2541". A second "?" ends the query. Without a query nothing is signed.
  const std::pair<std::string, std::string> cases[] = {
      {"?b=2&a=1", "b=2&a=1&Sign=" + SignatureOf("a=1&b=2")},
      {"?SIGN=x&c=&B=1&a=2&A=3", "SIGN=x&c=&B=1&a=2&A=3&Sign=" + SignatureOf("a=2&A=3&B=1")},
      {"?token=p%41ss==?ignored", "token=p%2541ss%3D%3D&Sign=" + SignatureOf("token=p%41ss==")},
      {"?c=", "c=&Sign=" + SignatureOf("")},
      {"", ""},
  };
  for (const auto& [query, form] : cases) {
    EXPECT_EQ(ReplyTo(server->Url("/api" + query), false), "ok");
    const auto request = server->Requests().back();
    EXPECT_EQ(request.method + " " + request.target + " " + request.body, "POST /api " + form);
  }
  // The value of a token is masked in the log, and neither it nor the secret may appear elsewhere.
  EXPECT_EQ(Logged("k=token,v=***"), 1);
  EXPECT_EQ(Logged("p%41ss") + Logged("s3cret"), 0);
}

TEST_F(HttpMessages, AGetIsSentUnchangedAndEveryOutcomeIsAnswered) {
  EXPECT_EQ(ReplyTo(server->Url("/api?b=2&a"), true), "ok");
  EXPECT_EQ(server->Requests().back().target, "/api?b=2&a");
  // An error status still counts as an answer: the script gets its body.
  EXPECT_EQ(ReplyTo(server->Url("/other"), true), "not found");
  const ClosedPort closed;
  EXPECT_EQ(ReplyTo(closed.Url(), true), "");
}

TEST_F(HttpMessages, APostThatCannotBeSignedIsNotSentButAnsweredAsARefusedConnection) {
  const std::pair<const char*, const char*> cases[] = {
      {"/api?a=1&password", "pair 2 of the query has no \"=\""},
      {"/api?a=1&a=2", "the query gives \"a\" twice"},
      {"/api?a=1", "VELQUORIN_APP_SECRET is not set"},
  };
  // As start-up leaves it: the cause must show all the same.
  platform::Log::SetEnabled(false);
  for (const auto& [query, cause] : cases) {
    // Compares pointers, which works because `query` refers to the very element of `cases`. The
    // secret goes only for the last case, as the others need it to fail for their own reasons.
    if (query == cases[2].first) unsetenv(SignMethod::kSecretVariable);
    Send(server->Url(query), false);
    // The failure is known at once, but the answer waits for the next frame, so a script never
    // gets it within its own call.
    EXPECT_TRUE(Lua().Find("reply").IsNil()) << query;
    RunFrames();
    EXPECT_EQ(Eval("reply"), "") << query;
    const auto isCause = [cause](const platform::LogMessage& message) {
      return message.kind == platform::LogKind::Error && message.text.find(cause) != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(log, isCause), 1) << query;
  }
  platform::Log::SetEnabled(true);
  // The log names the faulty pair by its number and does not quote it.
  EXPECT_EQ(Logged("password"), 0);
  EXPECT_TRUE(server->Requests().empty());

  // The secret is still unset here: a GET does not need one.
  EXPECT_EQ(ReplyTo(server->Url("/api"), true), "ok");
}

TEST(Signature, TheDigestIgnoresWhiteSpaceAtTheEdges) {
  // The wide space U+3000 counts as white space too. What remains is "abc", and the expected text
  // is its well-known MD5 digest in capitals.
  EXPECT_EQ(SignMethod::Encryptmd5("\u3000 abc\r\n"), "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace
