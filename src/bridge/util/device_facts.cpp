/*
 * Answers questions about network, platform and screen shape by asking the device anew at each
 * call, so nothing here goes stale when the connection or the screen size changes.
 */
#include "bridge/util/device_facts.h"

#include <array>
#include <cmath>

#include "platform/device/device.h"
#include "platform/device/screen.h"

namespace Corvane::Util {

using namespace platform;

bool NetAvailable() { return Device::NetworkReachability() != Reachability::None; }
bool IsWifi() { return Device::NetworkReachability() == Reachability::LocalNetwork; }

bool isApplePlatform() {
  const PlatformKind kind = Device::Kind();
  return kind == PlatformKind::IPhone || kind == PlatformKind::MacEditor || kind == PlatformKind::MacPlayer;
}

int32_t GetIndexDeviceRote() {
  static constexpr std::array deviceroteAry{1.3333334f, 1.5f, 1.6f, 1.6666666f, 1.775f};
  const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  size_t nearest = 0;
  for (size_t i = 1; i < deviceroteAry.size(); ++i) {
    // A tie goes to the later entry. A 1920 by 1080 screen has 1.778, nearest to the last entry,
    // and gets 5.
    if (std::abs(deviceroteAry[i] - ratio) <= std::abs(deviceroteAry[nearest] - ratio)) nearest = i;
  }
  return static_cast<int32_t>(nearest) + 1;
}

}  // namespace Corvane::Util
