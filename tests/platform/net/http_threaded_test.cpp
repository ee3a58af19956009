/*
 * Web requests and downloads run against real servers on this machine, and the tests check what
 * the caller is told and what is left on disk. A request is started, its end is awaited through
 * Finished because the answer comes from another thread, and then status, error and body are read.
 * The cases cover redirects, forms, packaged files, refused schemes and certificates, hanging up,
 * and downloads that break off.
 */
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <thread>

#include "platform/core/files.h"
#include "platform/device/paths.h"
#include "platform/net/web_request.h"
#include "support/platform/engine_test.h"
#include "support/platform/http_server.h"
#include "support/platform/tcp_server.h"

namespace platform {
namespace {

/// Writes a key and a certificate for 127.0.0.1 that the key signs itself, so that nobody vouches for it.
void WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> x509(X509_new(), X509_free);
  // A failed ASSERT leaves just this function and not the test that called it, so the caller
  // checks the result through is_valid.
  ASSERT_TRUE(pair && x509);
  // X.509 counts versions from zero, so 2 stands for version 3.
  X509_set_version(x509.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
  // Validity begins a minute in the past, so that the certificate is already valid when the server
  // first shows it.
  X509_gmtime_adj(X509_getm_notBefore(x509.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
  X509_set_pubkey(x509.get(), pair.get());
  X509_NAME* name = X509_get_subject_name(x509.get());
  // The first -1 lets OpenSSL measure the string, the second appends the entry at the end of the
  // name.
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same name, which makes the certificate its own authority.
  X509_set_issuer_name(x509.get(), name);
  // Signing comes last because the signature covers all the fields set above. The call returns the
  // signature's size, or 0 on failure.
  ASSERT_GT(X509_sign(x509.get(), pair.get(), EVP_sha256()), 0);

  const auto write = [](const std::filesystem::path& path, const auto& print) {
    // The BIO is freed when the lambda returns, which flushes and closes the file before the
    // server opens it.
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
    ASSERT_TRUE(file && print(file.get()));
  };
  write(certificate, [&](BIO* file) { return PEM_write_bio_X509(file, x509.get()); });
  write(key, [&](BIO* file) {
    // The null cipher leaves the key unencrypted, so the server can load it without a password.
    return PEM_write_bio_PrivateKey(file, pair.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
}

class HttpTest : public EngineTest {
 protected:
  // The request is held by value, so it stays alive during the wait even if the caller passed a
  // temporary.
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
  // A 404 is an answer: its body stays readable and it does not count as a network error.
  EXPECT_TRUE(missing->IsHttpError() && !missing->IsNetworkError());
  EXPECT_EQ(missing->Status(), 404);
  EXPECT_EQ(missing->Body(), "not found");

  const ClosedPort closed;
  const auto refused = Finished(WebRequest::Get(closed.Url()));
  EXPECT_TRUE(refused->IsNetworkError() && !refused->IsHttpError());
}

TEST_F(HttpTest, PostsAnEscapedFormInOrder) {
  Finished(WebRequest::Post(server.Url("/login"), {{"z", "a&b=c d"}, {"名", ""}}));
  // at(0) throws when no request arrived, where an index would read past the end.
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
  // A space becomes %20 and not a plus sign, the Chinese character becomes its three UTF-8 bytes,
  // and an empty value keeps its equals sign.
  EXPECT_EQ(request.body, "z=a%26b%3Dc%20d&%E5%90%8D=");
}

TEST_F(HttpTest, ReadsAPackageFileByTheNextFrame) {
  Files::Replace(folder / "package/assets/a.txt", "packed");
  const auto present = WebRequest::Get(Paths::StreamingAssets() + "/a.txt");
  const auto absent = WebRequest::Get(Paths::StreamingAssets() + "/b.txt");
  // Even a local file is not ready at once, so callers can treat it like any other request.
  EXPECT_FALSE(present->IsDone());
  RunFrames();
  EXPECT_EQ(present->Body(), "packed");
  EXPECT_TRUE(absent->IsNetworkError());
}

TEST_F(HttpTest, AServerCannotLeadToAnotherScheme) {
  // The file really exists, so an empty body shows that it was refused and not merely missing.
  Files::Replace(folder / "data/secret", "secret");
  const std::string local = "file://" + (folder / "data/secret").string();
  server.Serve("/", {.status = 302, .location = local});
  // The first address reaches the file through a redirect, the second names it directly. GetRemote
  // must turn down both.
  for (const std::string& url : {server.Url(), local}) {
    const auto request = Finished(WebRequest::GetRemote(url));
    EXPECT_TRUE(request->IsNetworkError()) << url;
    EXPECT_EQ(request->Body(), "");
  }
}

TEST_F(HttpTest, RefusesAServerWhoseCertificateNobodyVouchesFor) {
  WriteSelfSignedCertificate(folder / "server.pem", folder / "server.key");
  httplib::SSLServer secure((folder / "server.pem").c_str(), (folder / "server.key").c_str());
  ASSERT_TRUE(secure.is_valid());
  bool answered = false;
  secure.Get("/", [&](const httplib::Request&, httplib::Response& response) {
    answered = true;
    response.set_content("secret", "text/plain");
  });
  // The system picks a free port, so parallel runs do not collide.
  const int port = secure.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { secure.listen_after_bind(); });
  while (!secure.is_running()) std::this_thread::yield();

  const auto request = Finished(WebRequest::GetRemote("https://127.0.0.1:" + std::to_string(port) + "/"));
  // The server is stopped and its thread joined before answered is read, because the handler
  // writes that flag on the other thread. Destroying a thread that was not joined would end the
  // program.
  secure.stop();
  serving.join();
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_THAT(request->Error(), testing::HasSubstr("certificate"));
  EXPECT_EQ(request->Body(), "");
  // The handler must not even have run: the client has to give up in the handshake, before it
  // sends a request.
  EXPECT_FALSE(answered);
}

TEST_F(HttpTest, DroppingOrAbortingARequestHangsUp) {
  TcpServer silent;
  const std::string url = "http://127.0.0.1:" + std::to_string(silent.Port());
  auto request = WebRequest::Get(url);
  // Accepting first makes sure that a connection exists which the abort can close.
  silent.Accept();
  request->Abort();
  silent.ReceiveToEnd();
  EXPECT_TRUE(Finished(request)->IsNetworkError());

  request = WebRequest::Get(url);
  silent.Accept();
  // This drops the test's last reference, which has to close the connection just as Abort does.
  request.reset();
  silent.ReceiveToEnd();
}

TEST_F(HttpTest, ADownloadReplacesItsFileOnlyWhenItIsWhole) {
  const std::string big(300'000, 'x');
  // A reply cut after 1000 bytes falls short of its announced length. The 304 is no error status,
  // yet it brings no file, so it must fail too.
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
      // A chunked reply announces no length, so the total is empty. The other replies are held
      // against the big size even when they are short, which means that the empty and the error
      // reply must not report progress at all.
      EXPECT_EQ(total, reply.chunked ? std::nullopt : std::optional<int64_t>(big.size()));
    });

    EXPECT_EQ(result.Error().empty(), succeeds);
    EXPECT_TRUE(Files::Read(file) == (succeeds ? reply.body : "old"));
    EXPECT_TRUE(!succeeds || reported == reply.body.size());
    // One entry in the folder means that no partial file is left beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
  }

  server.Serve("/a.ab", {big});
  // The parent of this path is a regular file, so no folder can be made there, and that has to
  // come back as an error.
  EXPECT_NE(Http::Download(server.Url("/a.ab"), file / "below a file").Error(), "");
}

}  // namespace
}  // namespace platform
