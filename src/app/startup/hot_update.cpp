#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "app/startup/data_folder.h"
#include "app/startup/game_manager.h"
#include "bridge/net/thread_manager.h"
#include "bridge/util/device_facts.h"
#include "foundation/debugger.h"
#include "foundation/hub/app_facade.h"
#include "foundation/oper_utils.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/paths.h"
#include "platform/net/web_request.h"
#include "resources/settings/app_const.h"
#include "resources/versions/version_file_manager.h"

using namespace platform;

namespace {

constexpr int32_t kStatusOk = 200;

/// Only there to get past caches. The minutes really do stand in the month's place.
std::string Stamp() {
  const DateTime now = Clock::LocalTime();
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.year, now.minute, now.day, now.Hour12(),
                     now.minute, now.second);
}

std::string AddressOf(const std::string& server, const std::string& path, const std::string& query) {
  return server + AppConst::ServerDircName() + "/" + Http::EscapePath(path) + "?v=" + query;
}

std::shared_ptr<WebRequest> RequestHeader(const std::string& server) {
  const std::string address = AddressOf(server, VersionFile::kHeaderFile, Stamp());
  Debugger::LogError("url=" + address);
  return WebRequest::GetRemote(address);
}

bool IsSelfCheck(const VersionFile& server) {
  const std::string& device = Device::Identifier();
  return AppConst::IsGm || (!device.empty() && server.md5_Str.find(device) != std::string::npos);
}

/// A broken file on the server is the team's to mend, and start-up has switched the log off.
void ReportBroken(const char* file, std::string_view fault) {
  Log::Fault(fmt::format("The update is left out: the server's {} is broken: {}", file, fault));
}

/// The server's list from its header; none when the header is broken.
std::optional<VersionFile> ReadHeader(const std::string& text) {
  try {
    return VersionFile("", text);
  } catch (const FormatError& error) {
    ReportBroken(VersionFile::kHeaderFile, error.what());
    return std::nullopt;
  }
}

/// Adds the answer's entries to the server list; false when it gives none.
bool ReadFileList(const WebRequest& answer, VersionFile& server) {
  try {
    if (answer.Status() == kStatusOk && !answer.IsNetworkError()) {
      server.InitVersionFile(answer.Body());
      return true;
    }
  } catch (const FormatError& error) {
    ReportBroken(VersionFile::kListFile, error.what());
  }
  Debugger::LogError(answer.IsNetworkError() ? "更新失败！" : "获取服务器资源失败！");
  return false;
}

std::vector<VerInfo> ChangedFiles(const VersionFileManager& lists) {
  std::vector<VerInfo> files = lists.serverVersion->filelist();
  std::erase_if(files, [&lists](const VerInfo& entry) {
    return lists.packageVersion->IsMd5Right(entry) || lists.cacheVersion->IsMd5Right(entry);
  });
  return files;
}

/// The data folder's copies of files that the server lists with the package's bytes again. Their entries
/// are newer than the package's, so the cache rule would keep choosing them. A name goes by the entry that
/// the server's list keeps for it, the later one. A file that this update downloads stays, and so does the
/// entry that it gives the name (DataFolder::Forget); an older copy in another folder goes all the same.
std::vector<VerInfo> CopiesTakenBack(const VersionFileManager& lists, const std::vector<VerInfo>& downloads) {
  const VersionFile& server = *lists.serverVersion;
  std::vector<VerInfo> copies;
  for (const VerInfo& entry : server.filelist()) {
    if (server.Find(entry.path) != &entry) continue;
    const VerInfo* cached = lists.cacheVersion->Find(entry.path);
    if (!cached || cached->md5 == entry.md5 || !lists.packageVersion->IsMd5Right(entry)) continue;
    const bool isDownloaded = std::ranges::any_of(
        downloads, [cached](const VerInfo& download) { return download.path == cached->path; });
    if (!isDownloaded) copies.push_back(*cached);
  }
  return copies;
}

}  // namespace

Routine GameManager::OnUpdateResource() {
  bool mayGoOn = true;
  try {
    if (Corvane::Util::NetAvailable()) co_await CheckServer(mayGoOn);
  } catch (const std::exception& error) {
    Debugger::LogError("The update is left out: {0}", error.what());
  }
  if (mayGoOn) OnResourceInited();
}

Routine GameManager::CheckServer(bool& mayGoOn) {
  auto request = RequestHeader(AppConst::md5FileUrl);
  Announce(CheckStep::kAskServer);
  co_await request;
  if (request->IsNetworkError()) {
    Debugger::LogError("更新失败！1");
    request = RequestHeader(AppConst::againmd5FileUrl);
    co_await request;
    if (request->IsNetworkError()) co_return;
    AppConst::IsUseBackNet = true;
  }
  if (request->Status() != kStatusOk) co_return;
  std::optional<VersionFile> header = ReadHeader(request->Body());
  if (!header) co_return;

  VersionFileManager& lists = VersionFileManager::Instance();
  const VersionFile& server = *(lists.serverVersion = std::move(*header));
  if (lists.packageVersion->version < server.appstore_min_version) {
    mayGoOn = !NewAndroidVersionUpdateTips(server);
    co_return;
  }
  CheckDeveloperDevice(request->Body());
  if (IsSelfCheck(server)) {
    co_await UpdateFiles(Stamp());
  } else if (server.version > lists.packageVersion->version && server.version > lists.cacheVersion->version) {
    co_await UpdateFiles(server.version->ToString());
  }
}

void GameManager::CheckDeveloperDevice(const std::string& header) {
  const std::string& device = Device::Identifier();
  // The lines end at the first empty one, so an empty identifier equals none.
  if (AppConst::IsGm || std::ranges::count(OperTxtUtils::getTxtListByStr(header), device) > 0) debugOpen();
  Debugger::LogError("serverVersion.md5_Str==" + VersionFileManager::Instance().serverVersion->md5_Str);
  Debugger::LogError("SystemInfo.deviceUniqueIdentifier==" + device);
}

Routine GameManager::UpdateFiles(std::string query) {
  VersionFileManager& lists = VersionFileManager::Instance();
  const auto request = WebRequest::GetRemote(AddressOf(AppConst::WebUrl, VersionFile::kListFile, query));
  co_await request;
  if (!ReadFileList(*request, *lists.serverVersion)) co_return;
  const std::vector<VerInfo> files = ChangedFiles(lists);
  const std::vector<VerInfo> takenBack = CopiesTakenBack(lists, files);
  Announce(CheckStep::kDone);
  if (files.empty() && takenBack.empty()) co_return;

  if (!files.empty()) co_await DownloadAll(files, query);
  for (const VerInfo& copy : takenBack) DataFolder::Forget(copy);
  lists.cacheVersion->version = lists.serverVersion->version;
  DataFolder::SaveCacheList();
}

Routine GameManager::DownloadAll(std::vector<VerInfo> files, std::string query) {
  const TransferPlan plan{VersionFileManager::GetFileTotalSize(files), static_cast<int32_t>(files.size())};
  co_await AskToDownload(plan);
  for (const VerInfo& entry : files) {
    // Download refuses it as it refuses a file that does not arrive, but this one is the list's fault.
    if (!Files::IsSafeRelativePath(entry.path)) {
      ReportBroken(VersionFile::kListFile, fmt::format("the path \"{}\" leaves the data folder", entry.path));
    }
    co_await Download(entry, query, DataFolder::HasDigest);
    VersionFileManager::Instance().cacheVersion->AddOneVerInfo(entry);
    Common::facade->SendNotification(NotiConst::UPDATE_DOWNLOADOK_ONEFILE, entry);
  }
}

Routine GameManager::AskToDownload(TransferPlan plan) {
  downloadFiles.clear();
  failedFiles_.clear();
  consent_ = Consent::Pending;
  Common::threadManager = startUpView_->GetOrAdd<ThreadManager>();
  Common::facade->SendNotification(NotiConst::UPDATE_START, plan);
  while (consent_ == Consent::Pending) co_await NextFrame{};
  if (consent_ == Consent::Refused) throw std::runtime_error("the player declined it");
}

Routine GameManager::Download(VerInfo entry, std::string query, FileCheck isSound) {
  const std::string beside = DataFolder::PathOf(entry.path) + ".download";
  std::erase(downloadFiles, beside);
  Common::facade->SendNotification(NotiConst::UPDATE_MESSAGE, entry);
  BeginDownload(AddressOf(AppConst::WebUrl, entry.path, query), beside);
  do {
    co_await EndOfFrame{};
  } while (!IsDownOK(beside) && failedFiles_.empty());

  std::error_code error;
  if (IsDownOK(beside) && isSound(entry, beside)) {
    std::filesystem::rename(Paths::ToHost(beside), DataFolder::HostPathOf(entry.path), error);
    if (!error) co_return;
  }
  std::filesystem::remove(Paths::ToHost(beside), error);
  throw std::runtime_error(entry.path + " did not arrive as it is listed");
}

void GameManager::BeginDownload(const std::string& url, const std::string& file) {
  Common::threadManager->AddEvent({NotiConst::UPDATE_DOWNLOAD, {url, file}},
                                  [self = Handle(this)](const NotiData& data) {
                                    if (self) self->OnThreadCompleted(data);
                                  });
}

void GameManager::OnThreadCompleted(const NotiData& data) {
  const auto* file = std::any_cast<std::string>(&data.evParam);
  if (file && data.evName == NotiConst::UPDATE_DOWNLOAD) downloadFiles.push_back(*file);
  if (file && data.evName == NotiConst::UPDATE_DOWNLOAD_FAILED) failedFiles_.push_back(*file);
}

bool GameManager::IsDownOK(const std::string& file) const {
  return std::ranges::count(downloadFiles, file) > 0;
}
