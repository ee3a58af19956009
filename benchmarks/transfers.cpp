// Moving many bytes, beside the system's own tools. No figure waits for the disk to take what was written.

#include <fmt/core.h>

#include <map>

#include "app/startup/startup_notes.h"
#include "benchmarks.h"
#include "figures.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "playthrough.h"
#include "resources/packages/lzma_file.h"
#include "support/platform/http_server.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 5;
constexpr size_t kFileBytes = 512 * 1024;
constexpr int kBulkFiles = 400;
constexpr int kPackageFiles = 32;

/// Files of repeated phrases and noise, which compress to about a third as game data does.
ContentFiles MadeUpFiles(int count) {
  RandomSource random(1);
  const auto noise = [&random](int32_t length) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 256));
    return bytes;
  };
  const std::string phrases = noise(4096);
  ContentFiles files;
  for (int i = 0; i < count; ++i) {
    std::string& bytes = files[fmt::format("Assets/Bulk/{}.bytes", i)];
    while (bytes.size() < kFileBytes) bytes.append(phrases, random.Range(0, 4096), 24).append(noise(8));
    bytes.resize(kFileBytes);
  }
  return files;
}

/// Follows start-up through the notes that it sends to the update screen.
class StartUpWatch : public INoticeResponder {
 public:
  explicit StartUpWatch(Playthrough& game) : game_(game) {
    game.RunFrame();
    Common::facade->RegisterResponder(*this);
  }

  /// Runs the game until the note has come that often.
  void Await(const char* note, int count = 1) {
    game_.RunUntil([&] { return counts_[note] >= count; });
  }
  /// Of the transfer that was last announced.
  const TransferPlan& Plan() const { return plan_; }

  NoticeList NotificationList() const override {
    using namespace NotiConst;
    return Notices({EXTRACT_START, EXTRACT_END, UPDATE_START, UPDATE_DOWNLOADOK_ONEFILE});
  }
  void NotifyHandler(Notification& note) override {
    ++counts_[note.Type()];
    if (const auto* plan = note.BodyAs<TransferPlan>()) plan_ = *plan;
    // The first files are copied in the frame of the announcement, so the clock starts here.
    if (note.BodyAs<TransferPlan>()) start_ = Clock::MonotonicSeconds();
  }

  /// The time since the announcement.
  double Finish() {
    const double time = Clock::MonotonicSeconds() - start_;
    Require(plan_.totalBytes >= int64_t{kBulkFiles * kFileBytes}, "all the bulk is moved");
    game_.Finish();
    return time;
  }

 private:
  Playthrough& game_;
  std::map<std::string, int> counts_;
  TransferPlan plan_;
  double start_ = 0;
};

/// Runs the command in a new, empty folder.
Trial Command(const std::string& command) {
  return [command] {
    const TempFolder folder;
    return ElapsedTime([&] { Shell(fmt::format("cd '{}' && {}", folder.Path().string(), command)); });
  };
}

/// A configuration file for curl with the address of each bulk file of the package.
std::string BulkAddresses(const fs::path& assets, const std::string& server) {
  std::string lines;
  for (const auto& file : fs::directory_iterator(assets / "AssetBundles")) {
    if (fs::exists(fs::path(SAMPLE_PACKAGE) / "assets/AssetBundles" / file.path().filename())) continue;
    lines += fmt::format("url = {}AssetBundles/{}\n", server, file.path().filename().string());
  }
  return lines;
}

}  // namespace

void MeasureExtraction() {
  const TempFolder package;
  PackSample(package.Path(), MadeUpFiles(kBulkFiles));
  const auto extract = [&package] {
    Playthrough game(package.Path());
    StartUpWatch watch(game);
    watch.Await(NotiConst::EXTRACT_END);
    return watch.Finish();
  };
  const Trial copy = Command(fmt::format("cp -r '{}' .", (package / "assets").string()));
  PrintRatio("extracting 200 MiB", Compare(kRounds, extract, copy), "cp -r", 1.5);
}

void MeasureDownload() {
  const TempFolder update;
  PackSample(update.Path(), MadeUpFiles(kBulkFiles), "1.0.1");
  HttpServer server;
  server.ServeFolder("/res/", update / "assets");
  const auto download = [&server] {
    Playthrough game(SAMPLE_PACKAGE,
                     {"ServerDircName=res", "md5FileUrl=" + server.Url(), "WebUrl=" + server.Url()});
    StartUpWatch watch(game);
    watch.Await(NotiConst::UPDATE_START);
    Common::facade->SendNotification(NotiConst::UPDATE_DOWNLOAD_FLAG);
    watch.Await(NotiConst::UPDATE_DOWNLOADOK_ONEFILE, watch.Plan().fileCount);
    return watch.Finish();
  };
  Files::Replace(update / "addresses", BulkAddresses(update / "assets", server.Url("/res/")));
  const Trial tools =
      Command(fmt::format("curl -sSf --noproxy '*' --remote-name-all -K '{}' && md5sum * >/dev/null",
                          (update / "addresses").string()));
  PrintRatio("downloading and checking 200 MiB", Compare(kRounds, download, tools), "curl and md5sum", 1.5);
}

void MeasureUnpacking() {
  namespace LZMAFile = Brenvo::Compression::LZMA::LZMAFile;
  const Engine engine;
  Log::SetEcho(Log::Echo::Never);
  const TempFolder folder;
  const ContentFiles files = MadeUpFiles(kPackageFiles);
  WriteContent(folder.Path(), files);
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : files) paths.push_back(folder / path);
  const fs::path package = folder / "package";
  Require(LZMAFile::ComPressManyFiles(paths, package, nullptr, false), "the package is made");

  const auto unpack = [&] {
    const TempFolder out;
    const double time = ElapsedTime([&] { LZMAFile::UnComPressManyFiles(package, out.Path(), nullptr); });
    Require(Files::Read(out / "0.bytes") == files.begin()->second, "the files come back");
    return time;
  };
  const Trial xz = Command(fmt::format("xz --format=lzma -d <'{}' >container", package.string()));
  PrintRatio("unpacking a resource package of 16 MiB", Compare(kRounds, unpack, xz), "xz --format=lzma -d",
             1.2);
}
