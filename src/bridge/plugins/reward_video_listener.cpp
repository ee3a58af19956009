#include "bridge/plugins/reward_video_listener.h"

#include <atomic>

#include "bridge/plugins/ad_networks.h"
#include "foundation/debugger.h"

using platform::JavaArguments;

namespace {

/// The interface's methods that change nothing.
constexpr struct {
  const char* name;
  size_t argumentCount;
  bool logged;
} kPassiveCallbacks[] = {
    {"onAdShow", 0, true},
    {"onAdVideoBarClick", 0, true},
    {"onRewardVerify", 3, false},
    {"onVideoError", 0, true},
    {"onError", 2, true},
    {"onRewardVideoAdLoad", 1, true},
    {"onRewardVideoCached", 0, true},
    {"onDownloadActive", 4, false},
    {"onDownloadFailed", 4, false},
    {"onDownloadFinished", 3, false},
    {"onDownloadPaused", 4, false},
    {"onIdle", 0, false},
    {"onInstalled", 2, false},
};

void LogCallback(const char* name) {
  if (Debugger::useLog) Debugger::LogWarning("RewardVideoAdListener {0}", name);
}

}  // namespace

platform::JavaRef MakeRewardVideoAdListener(std::function<void(bool completed)> onClose) {
  auto proxy = platform::JavaObject::Make(std::string(AdTool::kJavaPackage) + "IZVRewardVideoAdListener");
  for (const auto& callback : kPassiveCallbacks) {
    proxy->Define(callback.name, callback.argumentCount, [&callback](const JavaArguments&) {
      if (callback.logged) LogCallback(callback.name);
    });
  }

  const auto flag = std::make_shared<std::atomic<bool>>(false);
  proxy->Define("onVideoComplete", 0, [flag](const JavaArguments&) {
    *flag = true;
    LogCallback("onVideoComplete");
  });
  proxy->Define("onAdClose", 0, [flag, onClose = std::move(onClose)](const JavaArguments&) {
    onClose(flag->exchange(false));
  });
  return proxy;
}
