/*
 * Adds the platform services to the Lua namespace Corvane.Util: channel login and payment,
 * playtime and payment limits for minors, notifications, and advertising. BindPlugins opens the
 * namespace, passes the one binder by reference through four helpers, and finally registers a list
 * of names that do nothing. The entries share a namespace with other helpers, so general names
 * such as Init, Startup and Logout must not be reused there.
 */
#include "bindings/bindings.h"
#include "bridge/plugins/ad_manager.h"
#include "bridge/plugins/channel_sdk.h"
#include "bridge/plugins/minor_protection.h"
#include "bridge/plugins/notifications.h"
#include "platform/lua/binder.h"

namespace {

namespace Util = Corvane::Util;

void BindChannelSdk(lua::NamespaceBinder& util) {
  util.Function("sdkLogin", &Util::sdkLogin)
      .Function("sdkLoginOut", &Util::sdkLoginOut)
      .Function("sdkLoginExit", &Util::sdkLoginExit)
      .Function("sdkPay", &Util::sdkPay)
      .Function("sdkPayFunc", &Util::sdkPayFunc)
      .Function("sdkCreateRole", &Util::sdkCreateRole)
      .Function("sdkEnterGame", &Util::sdkEnterGame)
      .Function("sdkUplevel", &Util::sdkUplevel)
      .Function("sdkChannelId", &Util::sdkChannelId)
      .Function("sdkIsMin", &Util::sdkIsMin)
      .Function("sdkIsTest", &Util::sdkIsTest)
      .Function("IsEditorNet", &Util::IsEditorNet)
      .Function("GetPlatform", &Util::GetPlatform);
}

void BindMinorProtection(lua::NamespaceBinder& util) {
  util.Function("Init", &Util::Init)
      .Function("Startup",
                [](bool useOwnLogin, std::optional<std::string> user) {
                  // The user name may be left out and is then replaced by a fallback string, while
                  // useOwnLogin is required. Startup(true) is therefore a valid call, with the
                  // fallback in place of the user.
                  Util::Startup(useOwnLogin, user.value_or(""));
                })
      .Function("EnterGame", &Util::EnterGame)
      .Function("LeaveGame", &Util::LeaveGame)
      .Function("Logout", &Util::Logout)
      .Function("CurrentToken", &Util::CurrentToken)
      .Function("CurrentUserAgeLimit", &Util::CurrentUserAgeLimit)
      .Function("CurrentUserRemainTime", &Util::CurrentUserRemainTime)
      .Function("CheckPayLimit", &Util::CheckPayLimit)
      .Function("SubmitPayResult", &Util::SubmitPayResult)
      .Function("SetEngineSDKVersion", &Util::SetEngineSDKVersion);
}

void BindNotifications(lua::NamespaceBinder& util) {
  util.Function("NotifyInit", &Util::NotifyInit)
      .Function("SendAndroidNotify", &Util::SendAndroidNotify)
      .Function("ClearAllNotify", &Util::ClearAllNotify);
}

void BindAdvertising(lua::NamespaceBinder& util) {
  // Loading and showing a reward video are two separate entries, so a script can load ahead of
  // time and show later.
  util.Function("ParseH5AdInfo", &Util::ParseH5AdInfo)
      .Function("ShowBannerAd", &Util::ShowBannerAd)
      .Function("CloseBannerAd", &Util::CloseBannerAd)
      .Function("LoadRewardVideoAd", &Util::LoadRewardVideoAd)
      .Function("ShowRewardVideoAd", &Util::ShowRewardVideoAd);
}

/// Crash reports, analytics and iOS notifications: scripts call them, and this build has none of the three.
constexpr const char* kWithoutEffect[] = {"buglyInit",        "buglyUserIdInit",    "Reyuninit",
                                          "ReyunRegister",    "ReyunLogin",         "ReyunSetryzf",
                                          "ReyunSetEvent",    "ReyunSetOrder",      "ClearAllNotifyById",
                                          "SendLoadNotifyAt", "SendLoadNotifyAfter"};

}  // namespace

void BindPlugins(lua::State& lua) {
  // The binder is a local object that the helpers extend by reference, so it has to stay alive
  // until the loop below has finished.
  auto util = lua.Namespace("Corvane.Util");
  BindChannelSdk(util);
  BindMinorProtection(util);
  BindNotifications(util);
  BindAdvertising(util);
  // Each listed name gets a function that accepts any arguments through Rest and returns nothing,
  // so existing script calls keep working. The loop runs last: when one of these names gets a real
  // implementation, take it out of the array, or it will be registered twice.
  for (const char* name : kWithoutEffect) util.Function(name, [](lua::Rest) {});
}
