/*
 * Checks from four threads at once that a lazily made singleton is constructed once and that log
 * lines stay whole. OnFourThreads starts the same work on each thread and returns when all of them
 * have finished.
 */
#include <atomic>
#include <thread>

#include "foundation/debugger.h"
#include "foundation/oper_utils.h"
#include "foundation/singleton.h"
#include "platform/core/files.h"
#include "support/platform/engine_test.h"

namespace {

struct Service : Singleton<Service> {
  static inline std::atomic<int> made = 0;
  Service() {
    if (++made == 1) throw std::runtime_error("not yet");
  }
};

void OnFourThreads(const std::function<void()>& work) {
  // The threads join as the vector is destroyed, so `work` may be held by reference.
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) threads.emplace_back(work);
}

using FoundationThreads = EngineTest;

}  // namespace

TEST_F(FoundationThreads, ASingletonIsMadeOnceAndAgainAfterItIsCleared) {
  Service::made = 0;
  EXPECT_THROW(Service::Instance(), std::runtime_error);
  OnFourThreads([] { Service::Instance(); });
  // One construction failed and left no instance; the four threads then shared a single second
  // one.
  EXPECT_EQ(Service::made, 2);
  Service::SetInstance(nullptr);
  Service::Instance();
  EXPECT_EQ(Service::made, 3);
}

TEST_F(FoundationThreads, WorkersLinesReachTheConsoleAndTheFileWhole) {
  Debugger::IsWriteFile = true;
  OnFourThreads([] {
    for (int i = 0; i < 25; ++i) Debugger::LogWarning("from a worker");
  });
  RunFrames();
  EXPECT_EQ(Logged("from a worker"), 100);
  const auto lines =
      OperTxtUtils::getTxtListByStr(platform::Files::Read(Debugger::DataPath() + "log.txt").value());
  EXPECT_EQ(lines.size(), 100u);
  // Each line must match in full, so two lines run together would fail even if the count of 4 * 25
  // were right.
  EXPECT_THAT(lines, testing::Each(testing::MatchesRegex("[0-9:.]+ from a worker")));
}
