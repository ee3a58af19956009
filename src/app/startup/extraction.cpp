/*
 * Copies the package's files into the data folder at start-up when they are missing or outdated.
 * CheckExtractResource reads the package's lists, CheckExtractResFile shows the start-up view and
 * has FindFilesToExtract choose the files, and StartExtraAllFiles splits them into parts that are
 * extracted side by side. The parts share the cache list and cur_extra_count, and the one that
 * completes the count calls FinishExtraction, which saves the list and goes on to the update. A
 * file that fails ends its part, so the count stays short and the list is not saved.
 */
#include <fmt/core.h>

#include "app/startup/app_view.h"
#include "app/startup/data_folder.h"
#include "app/startup/game_manager.h"
#include "foundation/debugger.h"
#include "foundation/hub/app_facade.h"
#include "platform/assets/built_in.h"
#include "platform/assets/text_asset.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/device/device.h"
#include "platform/device/java.h"
#include "platform/device/paths.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/settings/app_const.h"
#include "resources/settings/util_paths.h"
#include "resources/versions/version_file_manager.h"
#include "ui/pages/ui_manager.h"

using namespace platform;
using Wexmar::Quorbel::AssetBundleManager;

namespace {

constexpr char kStartUpView[] = "Login/Prefabs/InitView";
constexpr int64_t kPartBytes = 20 * 1024 * 1024;
constexpr size_t kDigestsPerFrame = 15;

std::string PackageText(const std::string& name) {
  const auto text = BuiltIn::Load<TextAsset>(name);
  if (!text) throw std::runtime_error("the package has no text \"" + name + "\"");
  return text->Text();
}

/// Runs a step that start-up cannot do without, and answers whether it went well.
bool Require(const std::string& what, const Action& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Application::Fail(what + ": " + error.what());
    return false;
  }
}

bool HasFolder(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::is_directory(DataFolder::HostPathOf(name), ignored);
}

/// Reads the cache list, and gathers the package's files that the data folder lacks or has otherwise.
Routine FindFilesToExtract(std::vector<VerInfo>& files) {
  VersionFileManager& lists = VersionFileManager::Instance();
  const VersionFile package = *lists.packageVersion;
  const std::optional<VersionFile> cache = DataFolder::ReadList();
  // Without a readable list the cache list starts empty, so that the extraction has something to
  // add its entries to.
  lists.cacheVersion = cache.value_or(VersionFile());
  if (!cache || !HasFolder("lua") || !HasFolder("AssetBundles")) {
    // Left in place, the list would make a half-extracted folder look whole at the next start.
    std::error_code ignored;
    std::filesystem::remove(DataFolder::HostPathOf(VersionFile::kListFile), ignored);
    files = package.filelist();
  } else if (package.version > cache->version) {
    // Only an older data folder is compared file by file. With the same or a newer version,
    // `files` stays empty and nothing is extracted.
    for (size_t index = 0; index < package.filelist().size(); ++index) {
      const VerInfo& entry = package.filelist()[index];
      // The path is tested first because PathOf would throw here. An entry with a bad path is
      // still gathered, and Extract then fails with its name.
      if (!Files::IsSafeRelativePath(entry.path) ||
          !DataFolder::HasDigest(entry, DataFolder::PathOf(entry.path))) {
        files.push_back(entry);
      }
      // Digests are slow, so the loop gives way after indexes 0, 15, 30 and so on.
      if (index % kDigestsPerFrame == 0) co_await NextFrame{};
    }
  }
}

void Extract(const VerInfo& entry) {
  const std::filesystem::path target = DataFolder::HostPathOf(entry.path);
  if (Device::Kind() == PlatformKind::Android) {
    const JavaValue bytes = Java::CallStatic("com.kovri.assetloadsdk.AssetLoad", "loadFile", {entry.path});
    // A null result falls through to the throw at the end, as does a file that cannot be read on
    // the other platforms.
    if (!bytes.IsNull()) return Files::Replace(target, bytes.AsText());
  } else if (const auto bytes = Files::Read(Paths::ToHost(Corvane::Util::AppContentPath() + entry.path))) {
    return Files::Replace(target, *bytes);
  }
  throw std::runtime_error("it cannot be read from the package");
}

}  // namespace

void GameManager::CheckExtractResource() {
  if (AppConst::DebugMode || Device::Kind() == PlatformKind::WindowsPlayer) return OnResourceInited();
  const auto readLists = [] {
    VersionFileManager::Instance().packageVersion =
        VersionFile(PackageText("files"), PackageText("md5_files"));
  };
  // The routine uses packageVersion without a test, so it starts only after both lists have been
  // read.
  if (Require("The package's version lists cannot be read", readLists)) StartRoutine(CheckExtractResFile());
}

Routine GameManager::ShowStartUpView() {
  AssetBundleManager::IsLoadFromPage = true;
  const Handle<Corvane::UIManager> pages = Common::uiManager;
  pages->OpenUI(kStartUpView, {}, {}, {}, {}, {});
  // A page that cannot be loaded is forgotten.
  while (!(startUpView_ = pages->Normal_Trans->Find("InitView")) &&
         pages->CheckUILoadedByName(kStartUpView)) {
    // The wait ends when the node appears or when the page manager no longer knows the page, which
    // means that loading failed.
    co_await NextFrame{};
  }
  AssetBundleManager::IsLoadFromPage = false;
  if (!startUpView_) throw std::runtime_error("it is not in the package");
  // The view has to be listening before the caller announces the first step.
  startUpView_->GetOrAdd<AppView>();

  co_await Seconds{2};
  if (const Handle<Node> content = startUpView_->Find("InitView_obj")) content->SetLocalScale(kOne);
  co_await Seconds{4};
}

Routine GameManager::CheckExtractResFile() {
  try {
    co_await ShowStartUpView();
  } catch (const std::exception& error) {
    co_return Application::Fail(
        fmt::format("The start-up view {} cannot be shown: {}", kStartUpView, error.what()));
  }
  Announce(CheckStep::kStart);
  co_await NextFrame{};

  Common::abManager->RemoveAllLoadAssetBundle();
  const double start = Clock::MonotonicSeconds();
  std::vector<VerInfo> files;
  co_await FindFilesToExtract(files);
  Debugger::Log("比对MD5文件总用时：{0}", Clock::MonotonicSeconds() - start);
  total_extra_count = static_cast<int32_t>(files.size());
  co_await NextFrame{};
  Debugger::Log("extra_list.count={0}", total_extra_count);
  // With nothing to extract, no extraction notes are sent and the update check follows directly.
  if (files.empty()) co_return co_await OnUpdateResource();

  VersionFileManager& lists = VersionFileManager::Instance();
  // This changes the list in memory only. If extraction is cut short, the list on disk does not
  // get the new version, so the next start looks for files again.
  lists.cacheVersion->version = lists.packageVersion->version;
  Announce(CheckStep::kDone);
  Common::facade->SendNotification(
      NotiConst::EXTRACT_START, TransferPlan{VersionFileManager::GetFileTotalSize(files), total_extra_count});
  // The counter and the start time must be set before the parts start, because the parts count up
  // and the last one reads both.
  cur_extra_count = 0;
  extractionStart_ = Clock::MonotonicSeconds();
  StartExtraAllFiles(files);
}

void GameManager::StartExtraAllFiles(const std::vector<VerInfo>& files) {
  std::vector<std::vector<VerInfo>> parts;
  // Starting at the limit makes the first file open the first part.
  int64_t partBytes = kPartBytes;
  for (const VerInfo& entry : files) {
    // A part is closed once it has reached 20 MiB, so its last file may carry it over. Files of
    // 12, 9 and 5 MiB give a part of 21 MiB and one of 5 MiB.
    if (partBytes >= kPartBytes) {
      parts.emplace_back();
      partBytes = 0;
    }
    parts.back().push_back(entry);
    partBytes += entry.size;
  }
  Debugger::LogError("分包个数=={0}", parts.size());
  for (auto& part : parts) StartRoutine(CheckExtractResFileHaveJar(std::move(part)));
}

Routine GameManager::CheckExtractResFileHaveJar(std::vector<VerInfo> part) {
  for (const VerInfo& entry : part) {
    if (!Require(entry.path + " cannot be extracted", [&entry] { Extract(entry); })) co_return;
    // The entry is added only after its file has been written, so a file that failed does not
    // enter the list.
    if (auto& cache = VersionFileManager::Instance().cacheVersion) cache->AddOneVerInfo(entry);
    co_await NextFrame{};
    ++cur_extra_count;
    Common::facade->SendNotification(NotiConst::EXTRACT_DOING, entry);
  }
  // Nothing waits between a part's last increment and this test, so only the part that makes the
  // final increment finds the numbers equal, and the extraction is finished once.
  if (cur_extra_count == total_extra_count) FinishExtraction();
}

void GameManager::FinishExtraction() {
  // The list is saved before the end is announced. If that fails, start-up fails and the update
  // does not begin.
  if (!Require("The data folder's list cannot be saved", DataFolder::SaveCacheList)) return;
  Common::facade->SendNotification(NotiConst::EXTRACT_END);
  Debugger::LogError("释放文件耗时: {0} s", ToInt32(Clock::MonotonicSeconds() - extractionStart_));
  StartRoutine(OnUpdateResource());
}
