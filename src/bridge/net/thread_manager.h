#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base.h"
#include "foundation/hub/notification.h"

/// One piece of work for the download worker.
struct ThreadEvent {
  /// "UpdateDownload" or "UpdateExtract"; any other is ignored.
  std::string Key;
  /// For a download: the address and the local path.
  std::vector<std::string> evParams;
};

/// The download worker. Its thread runs from the component's start to its destruction and does one piece
/// of work at a time. Each frame its notes go to the callback and then to the hub; their bodies are texts:
///
///     "UpdateProgress"          "<speed>/s|<bytes of this file so far>"
///     "UpdateDownload"          the local path, where the whole file now lies
///     "UpdateDownloadFailed"    the local path, where nothing was changed
class ThreadManager : public Manager {
 public:
  using Callback = std::function<void(const NotiData&)>;

  ThreadManager();
  ~ThreadManager() override;

  /// Never waits. `func` replaces the callback, also for work that was added before.
  void AddEvent(ThreadEvent ev, Callback func);

  void OnStarted() override;
  void OnFrameStep() override;
  /// Cancels a running download.
  void OnDestroyed() override;

 private:
  class Worker;

  std::unique_ptr<Worker> worker_;
  Callback func_;
};
