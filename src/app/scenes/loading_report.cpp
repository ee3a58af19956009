/*
 * Passes a script's loading screen the percentages and words of a scene change. Show stores each
 * figure before it calls the function, so LoadCommonResources and CountToEnd go on from wherever
 * the count stands. Close ends the report, since it releases the function that the other calls
 * need.
 */
#include "app/scenes/loading_report.h"

#include <algorithm>

#include "foundation/debugger.h"
#include "resources/loaders/resource_manager.h"

namespace {

template <class... A>
void CallGuarded(const LuaFunction& func, const A&... arguments) {
  platform::RunGuarded(platform::Activity{"a scene change"}, [&] { func.CallLittleGC(arguments...); });
}

}  // namespace

void CallDuringSceneChange(const LuaFunction& func) { CallGuarded(func); }

void LoadingReport::Show(int32_t percent) {
  displayed_ = percent;
  CallGuarded(func_, percent, static_cast<float>(percent) / 100);
}

void LoadingReport::Tell(const char* word) const { CallGuarded(func_, word, 0); }

Routine LoadingReport::LoadCommonResources(bool logCount) {
  // The loader's callbacks share ownership of the report, so it lives as long as they do. This
  // needs a report that a shared_ptr already owns; otherwise shared_from_this throws.
  const auto self = shared_from_this();
  Common::resourceManager->LoadCommonRes([self] { self->resourcesAreReady_ = true; },
                                         [self, logCount] {
                                           if (logCount) Debugger::Log("c_count_index=={0}", ++self->events_);
                                           self->Show(self->displayed_ + 1);
                                         });
  while (!resourcesAreReady_) co_await platform::NextFrame{};
}

Routine LoadingReport::CountToEnd() {
  while (displayed_ < 100) {
    Show(std::min(displayed_ + 5, 100));
    co_await platform::NextFrame{};
  }
}

Routine LoadingReport::Close() {
  co_await platform::EndOfFrame{};
  co_await platform::EndOfFrame{};
  Tell("close");
  func_.Release();
}
