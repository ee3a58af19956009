#pragma once

#include <string>

#include "bridge/plugins/ad_settings.h"
#include "foundation/singleton.h"
#include "platform/device/java.h"

/// What the scripts' "SDKManager.RewardVideoCall" is told.
enum class RewardVideoOutcome : int32_t { NotShown = 3, Showing = 4, Completed = 5, ClosedEarly = 6 };

/// Banners and reward videos of the two ad networks. In an editor nothing reaches a plug-in: each call is
/// logged, and a reward video completes at once. Main thread only.
class AdManager : public Singleton<AdManager> {
 public:
  AdManager();

  void ParseH5AdInfo(const std::string& json_str);

  /// Reads the banner settings, and closes a banner that is showing before it shows the new one.
  void ShowBannerAd();
  /// On the network of the settings read last.
  void CloseBannerAd();

  /// Reads the reward settings and loads on the UI thread.
  void LoadRewardVideoAd();
  /// Reports NotShown, or Showing and later Completed or ClosedEarly. Each report but NotShown comes after
  /// a request for the next video.
  void ShowRewardVideoAd();

 private:
  AdBannerInfo adBannerInfo_;
  AdRewardVideoInfo adRewardInfo_;
  platform::JavaRef rewardVideoAdListener_;
  /// Follows the requests, not the plug-in.
  bool isBanerShowing_ = false;
};

namespace Corvane::Util {

inline void ParseH5AdInfo(const std::string& json_str) { AdManager::Instance().ParseH5AdInfo(json_str); }
inline void ShowBannerAd() { AdManager::Instance().ShowBannerAd(); }
inline void CloseBannerAd() { AdManager::Instance().CloseBannerAd(); }
inline void LoadRewardVideoAd() { AdManager::Instance().LoadRewardVideoAd(); }
inline void ShowRewardVideoAd() { AdManager::Instance().ShowRewardVideoAd(); }

}  // namespace Corvane::Util
