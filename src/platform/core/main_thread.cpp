/*
 * Collects work from any thread under a lock and runs or drops it on request. The main thread is
 * the one that initialises this file's globals.
 */
#include "platform/core/main_thread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace platform::MainThread {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();
std::mutex postedLock;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard guard(postedLock);
  return std::exchange(posted, {});
}

}  // namespace

bool IsCurrent() { return std::this_thread::get_id() == mainThread; }

void Post(std::function<void()> work) {
  const std::lock_guard guard(postedLock);
  posted.push_back(std::move(work));
}

void RunPosted() {
  // The whole list is taken first, so work runs without the lock and may post again; what it posts
  // waits for the next call.
  for (const auto& work : TakePosted()) RunGuarded(Activity{"work posted to the main thread"}, work);
}

void DropPosted() { TakePosted(); }

}  // namespace platform::MainThread
