/*
 * Lets the main thread poll a blocking Http transfer that runs on a thread of its own. The worker
 * stores the reply and then sets the atomic `finished`; the main thread reads the reply only after
 * IsDone() has seen that flag. A local address is read during Get itself and starts no thread.
 */
#include "platform/net/web_request.h"

#include <atomic>
#include <thread>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/device/paths.h"

namespace platform {

struct WebRequest::Transfer {
  using Work = std::function<HttpReply(std::stop_token, const HttpProgress&)>;

  void Start(Work work) {
    thread = std::jthread([this, work = std::move(work)](std::stop_token stop) {
      const HttpProgress report = [this](int64_t received, std::optional<int64_t> total) {
        // An empty `total` compares as not greater than 0, so an unknown length leaves the
        // progress alone. 512 of 2048 bytes give 0.25.
        if (total > 0) progress = static_cast<float>(received) / static_cast<float>(*total);
      };
      try {
        Finish(work(stop, report));
      } catch (const std::exception& error) {
        // An exception that left the thread's function would end the program.
        Finish({.transportError = error.what()});
      }
    });
  }

  void Finish(HttpReply result) {
    reply = std::move(result);
    finished = true;
  }

  /// The transfer's thread owns it until `finished` is set.
  HttpReply reply;
  std::atomic<bool> finished = false;
  std::atomic<float> progress = 0;
  // Declared last and so destroyed first: its destructor requests a stop and joins while the
  // members that the worker writes still exist.
  std::jthread thread;
};

WebRequest::WebRequest(std::string url)
    : url_(std::move(url)), startFrame_(Clock::Frame()), transfer_(std::make_unique<Transfer>()) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  if (!Paths::IsLocalAddress(url)) return GetRemote(std::move(url));

  std::shared_ptr<WebRequest> request(new WebRequest(url));
  if (auto bytes = Files::Read(Paths::ToHost(url))) {
    request->transfer_->Finish({.status = 200, .body = std::move(*bytes)});
  } else {
    request->transfer_->Finish({.transportError = "Cannot read " + url});
  }
  return request;
}

std::shared_ptr<WebRequest> WebRequest::GetRemote(std::string url) {
  std::shared_ptr<WebRequest> request(new WebRequest(url));
  request->transfer_->Start(
      [url](std::stop_token stop, const HttpProgress& progress) { return Http::Get(url, stop, progress); });
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, HttpForm form) {
  std::shared_ptr<WebRequest> request(new WebRequest(url));
  request->transfer_->Start(
      [url, form = std::move(form)](std::stop_token stop, const HttpProgress& progress) {
        return Http::Post(url, form, stop, progress);
      });
  return request;
}

// The frame check holds back a local reply, which is finished before Get returns.
bool WebRequest::IsDone() const { return Clock::Frame() != startFrame_ && transfer_->finished; }

float WebRequest::Progress() const { return IsDone() ? 1.f : transfer_->progress.load(); }

void WebRequest::Abort() {
  if (IsDone()) return;
  // Assigning an empty jthread stops and joins the old one, so the worker can no longer write the
  // reply when Finish replaces it.
  transfer_->thread = {};
  transfer_->Finish({.transportError = "The request was aborted"});
}

const HttpReply& WebRequest::Reply() const {
  static const HttpReply notYet;
  return IsDone() ? transfer_->reply : notYet;
}

}  // namespace platform
