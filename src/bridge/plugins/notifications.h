#pragma once

#include <cstdint>
#include <string>

/// Local notifications, through the publisher's receiver class. Show and Clear do nothing before Init.
namespace AndroidNotify {

inline constexpr char androidname[] = "com.torvel.notification.TorvelReceiver";

void Init();
/// Shows it after that many seconds.
void Show(const std::string& title, const std::string& context, int32_t seconds);
void Clear();

}  // namespace AndroidNotify

namespace Corvane::Util {

inline void NotifyInit() { AndroidNotify::Init(); }
void SendAndroidNotify(const std::string& title, const std::string& context, int32_t seconds);
inline void ClearAllNotify() { AndroidNotify::Clear(); }

}  // namespace Corvane::Util
