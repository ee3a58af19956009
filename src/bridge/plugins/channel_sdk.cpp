/*
 * Passes login, payment and role calls from the scripts to the current Android activity, by method
 * name. The channel id alone is answered here, from SDKManager.
 */
#include "bridge/plugins/channel_sdk.h"

#include "bridge/plugins/sdk_manager.h"
#include "platform/core/log.h"
#include "platform/device/java.h"

namespace Corvane::Util {

using platform::Java::CurrentActivity;

// Java method names are case-sensitive, so the mixed spellings "Login", "logout" and "exit" must
// stay as the activity has them.
void sdkLogin() { CurrentActivity()->Call("Login"); }
void sdkLoginOut() { CurrentActivity()->Call("logout"); }
void sdkLoginExit() { CurrentActivity()->Call("exit"); }
void sdkPay(const std::string& str) { CurrentActivity()->Call("Pay", {str}); }

void sdkPayFunc(const std::string& func, const std::string& msg) {
  // Logged before the call, so the line is there even if the call throws.
  platform::Log::Warning("调用CallFunc1 func:" + func + " msg:" + msg);
  CurrentActivity()->Call(func, {msg});
}

void sdkCreateRole(const std::string& str) { CurrentActivity()->Call("CreateRole", {str}); }
void sdkEnterGame(const std::string& str) { CurrentActivity()->Call("EnterGame", {str}); }
void sdkUplevel(const std::string& level) { CurrentActivity()->Call("Uplevel", {level}); }

std::string sdkChannelId() { return SDKManager::channelId; }

}  // namespace Corvane::Util
