#include "platform/core/files.h"
#include "platform/device/paths.h"
#include "platform/net/web_request.h"
#include "support/platform/engine_test.h"
#include "support/platform/http_server.h"
#include "support/platform/tcp_server.h"

namespace platform {
namespace {

class HttpTest : public EngineTest {
 protected:
  std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
    EXPECT_TRUE(AwaitThreads([&] { return request->IsDone(); }));
    return request;
  }

  HttpServer server;
};

TEST_F(HttpTest, TellsAnErrorStatusFromANetworkError) {
  server.Serve("/old", {.status = 302, .location = "/new"});
  server.Serve("/new", {"moved here"});
  const auto moved = Finished(WebRequest::Get(server.Url("/old")));
  EXPECT_EQ(moved->Body(), "moved here");
  EXPECT_EQ(moved->Error(), "");

  const auto missing = Finished(WebRequest::Get(server.Url("/missing")));
  EXPECT_TRUE(missing->IsHttpError() && !missing->IsNetworkError());
  EXPECT_EQ(missing->Status(), 404);
  EXPECT_EQ(missing->Body(), "not found");

  const ClosedPort closed;
  const auto refused = Finished(WebRequest::Get(closed.Url()));
  EXPECT_TRUE(refused->IsNetworkError() && !refused->IsHttpError());
}

TEST_F(HttpTest, PostsAnEscapedFormInOrder) {
  Finished(WebRequest::Post(server.Url("/login"), {{"z", "a&b=c d"}, {"名", ""}}));
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(request.body, "z=a%26b%3Dc%20d&%E5%90%8D=");
}

TEST_F(HttpTest, ReadsAPackageFileByTheNextFrame) {
  Files::Replace(folder / "package/assets/a.txt", "packed");
  const auto present = WebRequest::Get(Paths::StreamingAssets() + "/a.txt");
  const auto absent = WebRequest::Get(Paths::StreamingAssets() + "/b.txt");
  EXPECT_FALSE(present->IsDone());
  RunFrames();
  EXPECT_EQ(present->Body(), "packed");
  EXPECT_TRUE(absent->IsNetworkError());
}

TEST_F(HttpTest, AServerCannotLeadToAnotherScheme) {
  Files::Replace(folder / "data/secret", "secret");
  const std::string local = "file://" + (folder / "data/secret").string();
  server.Serve("/", {.status = 302, .location = local});
  for (const std::string& url : {server.Url(), local}) {
    const auto request = Finished(WebRequest::GetRemote(url));
    EXPECT_TRUE(request->IsNetworkError()) << url;
    EXPECT_EQ(request->Body(), "");
  }
}

TEST_F(HttpTest, DroppingOrAbortingARequestHangsUp) {
  TcpServer silent;
  const std::string url = "http://127.0.0.1:" + std::to_string(silent.Port());
  auto request = WebRequest::Get(url);
  silent.Accept();
  request->Abort();
  silent.ReceiveToEnd();
  EXPECT_TRUE(Finished(request)->IsNetworkError());

  request = WebRequest::Get(url);
  silent.Accept();
  request.reset();
  silent.ReceiveToEnd();
}

TEST_F(HttpTest, ADownloadReplacesItsFileOnlyWhenItIsWhole) {
  const std::string big(300'000, 'x');
  const struct {
    HttpServer::Reply reply;
    bool succeeds;
  } cases[] = {
      {{big}, true},
      {{.body = big, .chunked = true}, true},
      {{""}, true},
      {{.body = big, .cutAfter = 1000}, false},
      {{.body = "error page", .status = 500}, false},
      {{.status = 304}, false},
  };
  const auto file = folder / "downloads/a.ab";
  for (const auto& [reply, succeeds] : cases) {
    SCOPED_TRACE(testing::Message() << reply.status << ", " << reply.body.size() << " bytes");
    Files::Replace(file, "old");
    server.Serve("/a.ab", reply);
    size_t reported = 0;
    const HttpReply result = Http::Download(server.Url("/a.ab"), file, {}, [&](int64_t received, auto total) {
      reported = static_cast<size_t>(received);
      EXPECT_EQ(total, reply.chunked ? std::nullopt : std::optional<int64_t>(big.size()));
    });

    EXPECT_EQ(result.Error().empty(), succeeds);
    EXPECT_TRUE(Files::Read(file) == (succeeds ? reply.body : "old"));
    EXPECT_TRUE(!succeeds || reported == reply.body.size());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
  }

  server.Serve("/a.ab", {big});
  EXPECT_NE(Http::Download(server.Url("/a.ab"), file / "below a file").Error(), "");
}

}  // namespace
}  // namespace platform
