#include <fmt/core.h>

#include "app/startup/data_folder.h"
#include "app/startup/game_manager.h"
#include "app/startup/update_prompt.h"
#include "bridge/util/device_facts.h"
#include "foundation/debugger.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/java.h"
#include "platform/device/paths.h"
#include "platform/text/strings.h"
#include "resources/digests.h"
#include "resources/versions/version_file_manager.h"

using namespace platform;

namespace {

/// The header's digest field may hold more than the digest.
bool IsWholePackage(const VerInfo& package, const std::string& file) {
  int64_t size = Brenvo::Compression::Tools::Util::GetFileSize(Paths::ToHost(file));
  return size >= 0 && size == package.size &&
         package.md5.find(VersionFileManager::GetFileMD5(file, size)) != std::string::npos;
}

void InstallApk(const std::string& path) { Java::CallStatic("InstallAPK", "Start", {path}); }

}  // namespace

bool GameManager::NewAndroidVersionUpdateTips(const VersionFile& serverVersion) {
  const std::string field = serverVersion.ios_Appid.value_or("");
  const std::vector<std::string_view> parts = Split(field, ',');
  const bool isInGame = parts.size() > 1 && parts[1] == "0";
  if (parts.size() < 2 || !(isInGame ? Files::IsSafeRelativePath(parts[0]) : Device::CanOpenUrl(parts[0]))) {
    // The team's to mend, and start-up has switched the log off.
    Log::Fault(
        fmt::format("The server asks for a new package, but \"{}\" is no usable path and mode", field));
    return false;
  }

  apk_verinfo = {std::string(parts[0]), serverVersion.md5_Str, serverVersion.size, serverVersion.version};
  if (!isInGame) {
    UrlDownTips();
  } else if (AppIsDownOk()) {
    AppCheckAppIsDown();
  } else {
    AppInnerDownTips();
  }
  return true;
}

bool GameManager::AppIsDownOk() const {
  return IsWholePackage(apk_verinfo, DataFolder::PathOf(apk_verinfo.path));
}

void GameManager::UrlDownTips() {
  UpdatePrompt{
      .question = fmt::format("检测到有新版本的游戏安装包，大小为{0}，是否使用手机浏览器下载的新的安装包？",
                              VersionFileManager::ParseSize(apk_verinfo.size)),
      .confirmCaption = "前往下载",
      .hint = "温馨提示：在浏览器中下载完成后，要记得安装哦！",
      .confirm = [address = apk_verinfo.path](Node&) { Device::OpenUrl(address); }}
      .ShowOn(*startUpView_);
}

void GameManager::AppCheckAppIsDown() {
  UpdatePrompt{.question = "检测到你的新版本的安装包已经下载完成，是否进行安装呢？",
               .confirmCaption = "安  装",
               .hint = "",
               .confirm = [file = DataFolder::PathOf(apk_verinfo.path)](Node&) { InstallApk(file); }}
      .ShowOn(*startUpView_);
}

void GameManager::AppInnerDownTips() {
  const auto download = [self = Handle(this)](Node& prompt) {
    prompt.SetActive(false);
    prompt.Destroy();
    self->StartRoutine(self->OnDownLoadAndroidApk());
  };
  UpdatePrompt{.question = fmt::format("检测到有新版本的游戏安装包，大小为{0}，确认要下载更新吗？",
                                       VersionFileManager::ParseSize(apk_verinfo.size)),
               .confirmCaption = "下  载",
               .confirm = download}
      .ShowOn(*startUpView_);
}

void GameManager::NewIOSVersionUpdateTips(const VersionFile& serverVersion) {
  const auto openStore = [app = serverVersion.ios_Appid.value_or("")](Node&) { Device::OpenStorePage(app); };
  UpdatePrompt{.question = "检测到有新版本的游戏安装包，是否前往App Store下载?",
               .confirmCaption = "前往更新",
               .confirm = openStore}
      .ShowOn(*startUpView_);
}

Routine GameManager::OnDownLoadAndroidApk() {
  if (!AppIsDownOk()) {
    if (!Corvane::Util::NetAvailable()) co_return UpdateFailedTips();
    try {
      const TransferPlan plan{apk_verinfo.size, 1, true};
      co_await AskToDownload(plan);
      co_await Download(apk_verinfo, apk_verinfo.vesion->ToString(), IsWholePackage);
    } catch (const std::exception& error) {
      Debugger::LogError("The new package is left out: {0}", error.what());
      co_return UpdateFailedTips();
    }
    Common::facade->SendNotification(NotiConst::UPDATE_DOWNLOADOK_ONEFILE, apk_verinfo);
  }
  InstallApk(DataFolder::PathOf(apk_verinfo.path));
  AppCheckAppIsDown();
}
