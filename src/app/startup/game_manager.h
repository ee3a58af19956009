#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/startup/startup_notes.h"
#include "bridge/script/lua_behaviour.h"
#include "foundation/hub/notice_responder.h"
#include "resources/versions/version_file.h"

class StaticDataModel;

/// Runs start-up. On the first start of a run it shows the start-up view, extracts the package into the
/// data folder (extraction.cpp), and updates that from the server (hot_update.cpp) or offers a new package
/// (full_package.cpp). On every start it then loads the configuration, the common template, the protocol
/// file and the scripts. It speaks to the update screen through notes only.
class GameManager : public LuaBehaviour, public INoticeResponder {
 public:
  static std::shared_ptr<StaticDataModel> staticDataModel;
  static bool IsFirstEnterGame;

  /// Switches the logger's console, the engine log and AppConst::IsPrintLog together.
  static void SwitchLogging(bool on);

  /// Starts with the start-up view; in debug mode and on the Windows player, with the loading.
  void CheckExtractResource();
  void Init() { CheckExtractResource(); }
  /// Copies package files into the data folder, in parts of about 20 MiB that advance side by side.
  void StartExtraAllFiles(const std::vector<VerInfo>& files);
  /// The files are as they will be: starts the loading, which each manager does once.
  void OnResourceInited();

  /// Offers the store page of the app that the server's list names. Start-up itself never does.
  void NewIOSVersionUpdateTips(const VersionFile& serverVersion);

  /// Developer mode: logging and the on-screen console.
  void debugOpen();
  /// Leaves the hub.
  void DestroyInstance();

  NoticeList NotificationList() const override;
  void NotifyHandler(Notification& note) override;

  void OnCreated() override;
  void OnStarted() override;
  bool OnMessage(const platform::Message& message) override;
  void OnDestroyed() override;

 private:
  /// The player's answer to a download.
  enum class Consent { Pending, Given, Refused };
  using FileCheck = bool (*)(const VerInfo& entry, const std::string& file);

  static void Announce(const char* checkStep);

  // Extraction.
  Routine CheckExtractResFile();
  Routine ShowStartUpView();
  Routine CheckExtractResFileHaveJar(std::vector<VerInfo> part);
  void FinishExtraction();

  // Hot update. A step that fails throws, and start-up goes on without the update.
  Routine OnUpdateResource();
  /// Clears `mayGoOn` when it ends at a full-package prompt.
  Routine CheckServer(bool& mayGoOn);
  void CheckDeveloperDevice(const std::string& header);
  Routine UpdateFiles(std::string query);
  Routine DownloadAll(std::vector<VerInfo> files, std::string query);
  Routine AskToDownload(TransferPlan plan);
  /// Replaces the data folder's file, but only by a download that `isSound` accepts.
  Routine Download(VerInfo entry, std::string query, FileCheck isSound);
  void BeginDownload(const std::string& url, const std::string& file);
  void OnThreadCompleted(const NotiData& data);
  bool IsDownOK(const std::string& file) const;
  void UpdateFailedTips() { OnResourceInited(); }

  // Full package.
  /// False when the list gives no usable path and mode.
  bool NewAndroidVersionUpdateTips(const VersionFile& serverVersion);
  void UrlDownTips();
  void AppCheckAppIsDown();
  void AppInnerDownTips();
  Routine OnDownLoadAndroidApk();
  bool AppIsDownOk() const;

  // Loading.
  void pre_load_ok();
  Routine CopyProtocolFile();
  void lua_int_ok();
  void StartScripts();
  void RunDeveloperScript();

  Handle<Node> startUpView_;
  int32_t cur_extra_count = 0;
  int32_t total_extra_count = 0;
  double extractionStart_ = 0;
  bool hasBegunLoading_ = false;
  Consent consent_ = Consent::Pending;
  /// The local paths that the worker has reported as finished, and as failed.
  std::vector<std::string> downloadFiles, failedFiles_;
  VerInfo apk_verinfo;
};
