/*
 * Puts banner and reward-video classes on the Java bridge. Each class has a single instance,
 * handed out by GetInstance, and the other methods are defined on that instance. Banner calls are
 * only logged, whereas a reward video keeps its state between a load and a show and reports to the
 * listener given at the load.
 */
#include "bridge/plugins/ad_networks.h"
#include "host/plugins/plugins.h"
#include "host/plugins/stand_in.h"

using namespace platform;

namespace {

/// One network's reward video; UI thread only. The ad code decides its fate: an empty one loads nothing,
/// the viewer skips one that contains "skip" and watches any other to its end.
class RewardVideo {
 public:
  // Replaces whatever was loaded before, even when it fails: an empty code also discards a video
  // that was ready. The listener hears the outcome before the result, 1 or 0, is returned.
  int32_t Load(const std::string& code, const JavaRef& listener) {
    loaded_ = !code.empty();
    skipped_ = code.find("skip") != code.npos;
    listener_ = listener;
    if (!loaded_) {
      listener->Call("onError", {1, "no advert for this code"});
      return 0;
    }
    listener->Call("onRewardVideoAdLoad", {JavaObject::Make("RewardVideo")});
    listener->Call("onRewardVideoCached");
    return 1;
  }

  int32_t Show() {
    if (!loaded_) return 0;
    // One load pays for one show; a second Show answers 0 until Load succeeds again.
    loaded_ = false;
    // The task carries its own copies of the listener and the skip mark, so a later Load cannot
    // change a showing already requested.
    Java::RunOnUiThread([listener = listener_, skipped = skipped_] { Play(*listener, skipped); });
    return 1;
  }

 private:
  static void Play(const JavaObject& listener, bool skipped) {
    listener.Call("onAdShow");
    if (!skipped) {
      listener.Call("onVideoComplete");
      listener.Call("onRewardVerify", {true, 1, "reward"});
    }
    listener.Call("onAdClose");
  }

  bool loaded_ = false;
  bool skipped_ = false;
  JavaRef listener_;
};

/// Registers the class and answers its one instance.
JavaObject& AddAdTool(const std::string& name) {
  const JavaRef instance = JavaObject::Make(name);
  AddJavaClass(AdTool::kJavaPackage + name).Define("GetInstance", 1, [instance](const JavaArguments&) {
    return instance;
  });
  return *instance;
}

void AddBanner(const std::string& name, size_t showArgumentCount) {
  JavaObject& banner = AddAdTool(name);
  DefineLogged(banner, "showBanner", showArgumentCount);
  DefineLogged(banner, "closeBanner", 0);
}

void RequireUiThread() {
  if (!Java::IsUiThread()) throw JavaError("Reward videos work on the UI thread only");
}

// The two networks order their arguments differently, hence the position of the code; the listener
// is the third argument in both. The two methods share one RewardVideo.
void AddRewardVideo(const std::string& name, size_t codePosition) {
  const auto video = std::make_shared<RewardVideo>();
  AddAdTool(name)
      .Define("LoadRewardVideoAd", 3,
              [=](const JavaArguments& arguments) {
                RequireUiThread();
                LogPluginCall(name + ".LoadRewardVideoAd", arguments);
                return video->Load(arguments[codePosition].AsText(), arguments[2].AsObject());
              })
      .Define("ShowRewardVideoAd", 0, [video](const JavaArguments&) {
        RequireUiThread();
        return video->Show();
      });
}

}  // namespace

void InstallAdTools() {
  AddBanner("CSJBannerAd", 2);
  AddBanner("GDTBannerAd", 3);
  AddRewardVideo("CSJRewardVideoAd", 0);
  AddRewardVideo("GDTRewardVideoAd", 1);
  DefineLogged(*Java::CurrentActivity(), "ParseH5AdInfo", 1);
}
