/*
 * Tests the background download worker from events put in to notes sent out. Events wait in a
 * queue and are worked off one after another; for each result the worker calls back on the main
 * thread and then notifies the facade, where the fixture listens. Local servers supply whole, cut
 * off, missing and stalled files. The last test checks the arithmetic of the speed display alone.
 */
#include "bridge/net/download_meter.h"
#include "bridge/net/thread_manager.h"
#include "foundation/hub/app_facade.h"
#include "foundation/hub/note_names.h"
#include "platform/core/files.h"
#include "platform/core/main_thread.h"
#include "support/platform/engine_test.h"
#include "support/platform/http_server.h"
#include "support/platform/tcp_server.h"

namespace {

using platform::Files::Read;
using testing::ElementsAre;

// Plays both parts that hear from the worker: the callback given with each event and a responder
// of the facade.
class DownloadWorker : public EngineTest, public INoticeResponder {
 protected:
  DownloadWorker() {
    // A new facade for each test keeps responders of earlier tests from hearing these notes.
    Common::facade = std::make_shared<AppFacade>();
    Common::facade->RegisterResponder(*this);
  }

  NoticeList NotificationList() const override {
    return Notices(
        {NotiConst::UPDATE_PROGRESS, NotiConst::UPDATE_DOWNLOAD, NotiConst::UPDATE_DOWNLOAD_FAILED});
  }

  void NotifyHandler(Notification& note) override {
    // `callbacks` was raised just before this note and `notes` is raised now, so they are equal
    // only if every note had its callback first.
    EXPECT_EQ(callbacks, ++notes) << "the callback hears each note first";
    const std::string body = note.BodyText().value_or("none");
    if (note.Type() == NotiConst::UPDATE_PROGRESS) {
      lastProgress = body;
    } else {
      // Progress notes come in varying numbers, so only the last is kept, while the ends are
      // collected in order.
      ends.push_back(note.Type() + " " + body);
    }
  }

  void Add(ThreadEvent event) {
    worker->AddEvent(std::move(event), [this](const NotiData&) {
      EXPECT_TRUE(platform::MainThread::IsCurrent());
      ++callbacks;
    });
  }
  void Download(const std::string& url, const std::string& path) {
    Add({NotiConst::UPDATE_DOWNLOAD, {url, path}});
  }

  HttpServer server;
  Handle<ThreadManager> worker = Node::Create("worker").Add<ThreadManager>();
  int callbacks = 0;
  int notes = 0;
  std::string lastProgress;
  std::vector<std::string> ends;
};

TEST_F(DownloadWorker, ReportsTheEndOfEachPieceOfWorkOnceAndInOrder) {
  const std::string big(200'000, 'x');
  server.Serve("/empty", {});
  // The connection breaks after 70,000 of 200,000 bytes, so the download has to count as failed.
  server.Serve("/cut", {.body = big, .cutAfter = 70'000});
  server.Serve("/chunked", {.body = big, .chunked = true});
  for (const char* path : {"/empty", "/cut", "/missing"}) Download(server.Url(path), path);
  Download("file:///empty", "/local");
  // No local path is given; the log names this mistake once.
  Add({NotiConst::UPDATE_DOWNLOAD, {server.Url("/empty")}});
  Add({"Unknown", {server.Url("/empty"), "/unknown"}});
  Add({NotiConst::UPDATE_EXTRACT});
  // The folders of this path do not exist yet. A chunked answer does not announce its size either.
  Download(server.Url("/chunked"), "/new/folder/chunked");

  // Eight events lead to six ends. The chunked file was added last, so its end shows that the
  // others are done.
  ASSERT_TRUE(AwaitThreads([&] { return ends.size() == 6; }));
  EXPECT_THAT(ends, ElementsAre("UpdateDownload /empty", "UpdateDownloadFailed /cut",
                                "UpdateDownloadFailed /missing", "UpdateDownloadFailed /local",
                                "UpdateDownload none", "UpdateDownload /new/folder/chunked"));
  EXPECT_THAT(lastProgress, testing::EndsWith("/s|200000"));
  EXPECT_EQ(Read(folder / "data/empty"), "");
  EXPECT_TRUE(Read(folder / "data/new/folder/chunked") == big);
  // A failed download leaves no file, not even the part that had arrived.
  EXPECT_FALSE(Read(folder / "data/cut") || Read(folder / "data/missing"));
  RunFrames();
  EXPECT_EQ(Logged("HTTP status 404"), 1);
  EXPECT_EQ(Logged("needs an address and a local path"), 1);
}

TEST_F(DownloadWorker, AStalledDownloadHoldsUpNeitherNewWorkNorDestruction) {
  TcpServer stalled;
  Download("http://127.0.0.1:" + std::to_string(stalled.Port()), "/stalled");
  RunFrames();
  stalled.Accept();
  // Promises 100 bytes and sends 4, then keeps silent. The progress text ending in "|4" shows that
  // the worker is in the middle of the body.
  stalled.Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
  ASSERT_TRUE(AwaitThreads([&] { return lastProgress.ends_with("|4"); }));

  Download(server.Url(), "/never");
  // Must return although the transfer never ends. It also removes the partial file and drops the
  // waiting download, so the second server gets no request.
  worker->GetNode().DestroyNow();
  EXPECT_TRUE(std::filesystem::is_empty(folder / "data"));
  EXPECT_TRUE(server.Requests().empty());
}

TEST(DownloadSpeed, IsTheAverageOfTheRunRefreshedOnceASecond) {
  DownloadMeter meter;
  // 100 bytes in 0.5 s are 200 per second.
  EXPECT_EQ(meter.ProgressText(100, 0.5), "200B/s|100");
  // The byte count is new but the speed is still the old one: exactly one second after the last
  // refresh is not yet enough.
  EXPECT_EQ(meter.ProgressText(900, 1.5), "200B/s|900");
  meter.FinishFile(1000, 2);
  // The average covers the finished file as well: (1000 + 500) / (2 + 1) = 500. The count after
  // the bar is that of the current file alone.
  EXPECT_EQ(meter.ProgressText(500, 1), "500B/s|500");
}

}  // namespace
