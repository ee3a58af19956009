/*
 * Carries the scripts' ad requests to the plug-in of the chosen network and brings the outcomes of
 * reward videos back. Banner calls are made directly, while reward videos are loaded and shown on
 * the UI thread. Their outcomes return through the plug-in call queue, which requests the next
 * video where needed and then calls the script.
 */
#include "bridge/plugins/ad_manager.h"

#include "bridge/plugins/ad_networks.h"
#include "bridge/plugins/plugin_call_queue.h"
#include "bridge/plugins/reward_video_listener.h"
#include "bridge/util/script_calls.h"
#include "foundation/debugger.h"
#include "platform/device/device.h"

namespace Java = platform::Java;
using platform::Device::IsEditor;

namespace {

void Report(RewardVideoOutcome outcome) {
  Corvane::Util::CallMethodFullName("SDKManager.RewardVideoCall", outcome);
}

/// Any thread.
void PostOutcome(RewardVideoOutcome outcome) {
  // Posted rather than run in place, since the manager and the scripts belong to the main thread.
  PluginCallQueue::Post([outcome] {
    // A video watched to its end reports 4 and later 5, and each of the two requests a load first.
    // A refusal reports 3 and loads nothing.
    if (outcome != RewardVideoOutcome::NotShown) AdManager::Instance().LoadRewardVideoAd();
    Report(outcome);
  });
}

}  // namespace

AdManager::AdManager()
    : rewardVideoAdListener_(MakeRewardVideoAdListener([](bool completed) {
        PostOutcome(completed ? RewardVideoOutcome::Completed : RewardVideoOutcome::ClosedEarly);
      })) {}

void AdManager::ParseH5AdInfo(const std::string& json_str) {
  if (IsEditor()) return Debugger::LogWarning("ParseH5AdInfo,json_str=" + json_str);
  Java::CurrentActivity()->Call("ParseH5AdInfo", {json_str});
}

void AdManager::ShowBannerAd() {
  adBannerInfo_.Parse();
  if (IsEditor()) return Debugger::LogWarning("adBannerInfo ShowBannerAd==" + adBannerInfo_.ToJsonStr());
  if (isBanerShowing_) CloseBannerAd();
  isBanerShowing_ = true;
  if (const auto banner = BannerAd::OfNetwork(adBannerInfo_.ad_type)) banner->Show(adBannerInfo_);
}

void AdManager::CloseBannerAd() {
  if (IsEditor()) return Debugger::LogWarning("adBannerInfo CloseBannerAd==" + adBannerInfo_.ToJsonStr());
  isBanerShowing_ = false;
  if (const auto banner = BannerAd::OfNetwork(adBannerInfo_.ad_type)) banner->Close();
}

void AdManager::LoadRewardVideoAd() {
  adRewardInfo_.Parse();
  if (IsEditor()) return Debugger::LogWarning("adRewardInfo LoadRewardVideoAd==" + adRewardInfo_.ToJsonStr());
  const auto video = RewardVideoAd::OfNetwork(adRewardInfo_.ad_type);
  if (!video) return;
  // The settings are copied into the task, so a later Parse on the main thread cannot change them
  // while the UI thread reads them.
  Java::RunOnUiThread(
      [video, info = adRewardInfo_, listener = rewardVideoAdListener_] { video->Load(info, listener); });
}

void AdManager::ShowRewardVideoAd() {
  if (IsEditor()) {
    // In an editor the load that follows only reads the settings again and logs them.
    Report(RewardVideoOutcome::Completed);
    LoadRewardVideoAd();
    return Debugger::LogWarning("adRewardInfo ShowRewardVideoAd ==" + adRewardInfo_.ToJsonStr());
  }
  // The network is looked up before the task is posted, so settings read in the meantime do not
  // redirect it.
  Java::RunOnUiThread([video = RewardVideoAd::OfNetwork(adRewardInfo_.ad_type)] {
    // Only a plug-in's refusal counts as not shown, so an unknown network counts as showing.
    PostOutcome(video && !video->Show() ? RewardVideoOutcome::NotShown : RewardVideoOutcome::Showing);
  });
}
