#pragma once

#include <string>

/// The channel SDK: login, payment and role events. Each call goes to the Android activity and throws
/// platform::JavaError when that fails; the answers come back through SDKManager. The texts are the
/// scripts' own and are not read here.
namespace Corvane::Util {

void sdkLogin();
void sdkLoginOut();
void sdkLoginExit();
void sdkPay(const std::string& str);
/// Calls the activity's method of that name.
void sdkPayFunc(const std::string& func, const std::string& msg);
void sdkCreateRole(const std::string& str);
void sdkEnterGame(const std::string& str);
void sdkUplevel(const std::string& level);

// What this channel's build is.
std::string sdkChannelId();
inline bool sdkIsMin() { return false; }
inline bool sdkIsTest() { return false; }
inline bool IsEditorNet() { return false; }
inline std::string GetPlatform() { return "ANDROID"; }

}  // namespace Corvane::Util
