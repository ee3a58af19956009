/*
 * Wraps the Java ad tools of two networks, with one class for each pair of network and ad kind.
 * The classes differ in the Java class they name and in the arguments they pass. OfNetwork picks
 * the shared instance for a number, and AdTool::Call forwards the method to its Java object.
 */
#include "bridge/plugins/ad_networks.h"

#include "foundation/singleton.h"

namespace Java = platform::Java;
using platform::JavaRef;

namespace {

class CSJBannerAd : public BannerAd, public Singleton<CSJBannerAd> {
 public:
  CSJBannerAd() : BannerAd("CSJBannerAd") {}

  void Show(const AdBannerInfo& info) override { Call("showBanner", {info.ad_position, info.ad_codeid}); }
};

class GDTBannerAd : public BannerAd, public Singleton<GDTBannerAd> {
 public:
  GDTBannerAd() : BannerAd("GDTBannerAd") {}

  void Show(const AdBannerInfo& info) override {
    // Arguments go by position: this network takes the app id between the position and the code
    // id.
    Call("showBanner", {info.ad_position, info.ad_appid, info.ad_codeid});
  }
};

class CSJRewardVideoAd : public RewardVideoAd, public Singleton<CSJRewardVideoAd> {
 public:
  CSJRewardVideoAd() : RewardVideoAd("CSJRewardVideoAd") {}

  void Load(const AdRewardVideoInfo& info, const JavaRef& listener) override {
    Call("LoadRewardVideoAd", {info.ad_codeid, info.ad_orientation, listener});
  }
};

class GDTRewardVideoAd : public RewardVideoAd, public Singleton<GDTRewardVideoAd> {
 public:
  GDTRewardVideoAd() : RewardVideoAd("GDTRewardVideoAd") {}

  void Load(const AdRewardVideoInfo& info, const JavaRef& listener) override {
    // Here the app id leads, and the orientation is not passed on.
    Call("LoadRewardVideoAd", {info.ad_appid, info.ad_codeid, listener});
  }
};

}  // namespace

platform::JavaValue AdTool::Call(std::string_view method, const platform::JavaArguments& arguments) {
  // If fetching the object throws, object_ stays unset and the next call tries again.
  if (!object_) object_ = Java::CallStatic(javaClass_, "GetInstance", {Java::CurrentActivity()}).AsObject();
  return object_->Call(method, arguments);
}

std::shared_ptr<BannerAd> BannerAd::OfNetwork(int32_t ad_type) {
  // The instance is shared, so showing and closing reach the same Java object. An ad_type of 0,
  // the value before any settings are read, gives null.
  if (ad_type == 1) return CSJBannerAd::Shared();
  if (ad_type == 2) return GDTBannerAd::Shared();
  return nullptr;
}

std::shared_ptr<RewardVideoAd> RewardVideoAd::OfNetwork(int32_t ad_type) {
  if (ad_type == 1) return CSJRewardVideoAd::Shared();
  if (ad_type == 2) return GDTRewardVideoAd::Shared();
  return nullptr;
}
