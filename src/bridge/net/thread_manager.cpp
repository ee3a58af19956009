/*
 * Runs queued jobs one at a time on a worker thread and brings their results back to the main
 * thread. Two locked queues join the sides: AddEvent pushes jobs, the worker answers with notes,
 * and the frame step takes the notes out and passes them on. A standard exception ends only the
 * job at hand, so the thread goes on to the next one.
 */
#include "bridge/net/thread_manager.h"

#include <fmt/core.h>

#include <thread>

#include "bridge/net/download_meter.h"
#include "foundation/hub/app_facade.h"
#include "foundation/hub/note_names.h"
#include "platform/core/clock.h"
#include "platform/core/locked_queue.h"
#include "platform/core/log.h"
#include "platform/device/paths.h"
#include "platform/net/http.h"

namespace Log = platform::Log;

class ThreadManager::Worker {
 public:
  struct Job {
    ThreadEvent event;
    /// Where the local path really lies; only the main thread can tell.
    std::filesystem::path file;
  };

  void Start() {
    // The loop ends when Await comes back without a job, as it does on a stop request.
    thread_ = std::jthread([this](std::stop_token stop) {
      while (const std::optional<Job> job = events.Await(stop)) Run(*job, stop);
    });
  }
  // Assigning an empty jthread asks the old thread to stop and joins it, so no job is running once
  // this returns.
  void Stop() { thread_ = {}; }

  platform::LockedQueue<Job> events;
  platform::LockedQueue<NotiData> notes;

 private:
  void Run(const Job& job, std::stop_token stop) {
    try {
      if (job.event.Key == NotiConst::UPDATE_EXTRACT) OnExtractFile(job);
      if (job.event.Key == NotiConst::UPDATE_DOWNLOAD) OnDownloadFile(job, stop);
    } catch (const std::exception& error) {
      // A job that fails after the stop request was most likely cancelled by it, so it leaves
      // neither a log line nor a note.
      if (stop.stop_requested()) return;
      Log::Error(error.what());
      // A path is set only when there are at least two parameters, so index 1 exists here.
      if (!job.file.empty()) notes.Push({NotiConst::UPDATE_DOWNLOAD_FAILED, job.event.evParams[1]});
    }
  }

  void OnExtractFile(const Job& job) {
    Log::Warning(fmt::format("Thread evParams: >>{}", job.event.evParams.size()));
    notes.Push({NotiConst::UPDATE_DOWNLOAD, {}});
  }

  void OnDownloadFile(const Job& job, std::stop_token stop) {
    if (job.file.empty()) throw std::invalid_argument("A download needs an address and a local path");
    const std::string& address = job.event.evParams[0];
    const std::string& currDownFile = job.event.evParams[1];

    const auto elapsed = [start = platform::Clock::MonotonicSeconds()] {
      return platform::Clock::MonotonicSeconds() - start;
    };
    // Holds the last count that the progress callback received, and stays 0 if it is never called.
    int64_t size = 0;
    const auto onProgress = [&](int64_t received, std::optional<int64_t>) {
      size = received;
      notes.Push({NotiConst::UPDATE_PROGRESS, meter_.ProgressText(received, elapsed())});
    };
    const std::string error = platform::Http::Download(address, job.file, stop, onProgress).Error();
    if (!error.empty())
      throw std::runtime_error(fmt::format("The download of {} failed: {}", currDownFile, error));

    meter_.FinishFile(size, elapsed());
    notes.Push({NotiConst::UPDATE_DOWNLOAD, currDownFile});
  }

  DownloadMeter meter_;
  // Declared last and so destroyed first: the thread is joined before the queues and the meter it
  // uses go away.
  std::jthread thread_;
};

ThreadManager::ThreadManager() : worker_(std::make_unique<Worker>()) {}
ThreadManager::~ThreadManager() = default;

void ThreadManager::AddEvent(ThreadEvent ev, Callback func) {
  std::filesystem::path file;
  // Read before the event is moved into the queue. With fewer than two parameters the path stays
  // empty, and a download then fails with a log line but no note.
  if (ev.evParams.size() >= 2) file = platform::Paths::ToHost(ev.evParams[1]);
  func_ = std::move(func);
  worker_->events.Push({std::move(ev), std::move(file)});
}

void ThreadManager::OnStarted() { worker_->Start(); }

void ThreadManager::OnFrameStep() {
  // Checked again for each note, because the callback or a receiver on the hub may destroy this
  // component.
  while (!IsDestroyed()) {
    const std::optional<NotiData> note = worker_->notes.Take();
    if (!note) return;
    // A copy, because the callback may add work and so replace itself.
    if (const Callback func = func_) func(*note);
    if (const auto hub = facade()) hub->SendNotification(note->evName, note->evParam);
  }
}

void ThreadManager::OnDestroyed() { worker_->Stop(); }
