#pragma once

#include <memory>
#include <string>

#include "bridge/plugins/ad_settings.h"
#include "platform/device/java.h"

/// One Java object of the ad tools, fetched on first use and kept. Use each from one thread only.
class AdTool {
 public:
  static constexpr char kJavaPackage[] = "com.zembra.adtools.";

  virtual ~AdTool() = default;

 protected:
  explicit AdTool(const char* className) : javaClass_(std::string(kJavaPackage) + className) {}

  platform::JavaValue Call(std::string_view method, const platform::JavaArguments& arguments = {});

 private:
  std::string javaClass_;
  platform::JavaRef object_;
};

/// A network's banner, for the main thread.
class BannerAd : public AdTool {
 public:
  /// The one banner of network 1 or 2; null for any other.
  static std::shared_ptr<BannerAd> OfNetwork(int32_t ad_type);

  virtual void Show(const AdBannerInfo& info) = 0;
  void Close() { Call("closeBanner"); }

 protected:
  using AdTool::AdTool;
};

/// A network's reward video, for the UI thread.
class RewardVideoAd : public AdTool {
 public:
  /// The one reward video of network 1 or 2; null for any other.
  static std::shared_ptr<RewardVideoAd> OfNetwork(int32_t ad_type);

  virtual void Load(const AdRewardVideoInfo& info, const platform::JavaRef& listener) = 0;
  /// False when the plug-in has nothing to show.
  bool Show() { return Call("ShowRewardVideoAd").AsInt() != 0; }

 protected:
  using AdTool::AdTool;
};
