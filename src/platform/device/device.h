#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"

namespace platform {

NAMED_ENUM(PlatformKind, Android, IPhone, WindowsPlayer, WindowsEditor, MacPlayer, MacEditor);
NAMED_ENUM(Reachability, None, CarrierData, LocalNetwork);

struct Hardware {
  std::string model;
  std::string processorType;
  int32_t processorCount = 0;
  int32_t processorMegahertz = 0;
  int32_t memoryMegabytes = 0;

  /// The facts of the machine the engine runs on; 0 or empty where it does not tell.
  static Hardware Detect();
};

/// The device that the host presents to the game.
struct DeviceProfile {
  /// The unpacked application package: it holds "assets/".
  std::filesystem::path packageFolder;
  /// The persistent data path.
  std::filesystem::path dataFolder;
  PlatformKind kind = PlatformKind::Android;
  Reachability reachability = Reachability::LocalNetwork;
  /// When empty, one is derived from the machine and the data folder.
  std::string identifier;
  std::string packageIdentifier = "com.velquorin.game";
  Hardware hardware = Hardware::Detect();
  /// Nobody holds it, so nobody answers what the game asks the player.
  bool unattended = false;
};

/// The device the game runs on. Main thread only.
namespace Device {

/// For the host, before anything asks for a path or a stored setting. Makes the data folder.
void Configure(DeviceProfile profile);
/// The folders in it are absolute.
const DeviceProfile& Profile();

PlatformKind Kind();
void SetKind(PlatformKind kind);
bool IsMobile();
bool IsEditor();

const Hardware& Facts();
/// The same at every start on one machine with one data folder.
const std::string& Identifier();
const std::string& PackageIdentifier();

Reachability NetworkReachability();
void SetNetworkReachability(Reachability reachability);
/// The device's own IPv4 address; the loopback address when it has no other.
std::string NetworkAddress();

/// Frames a second; 0 or less leaves the pace to the host.
int32_t TargetFrameRate();
void SetTargetFrameRate(int32_t framesPerSecond);
bool ScreenMaySleep();
void SetScreenMaySleep(bool maySleep);
bool RunsInBackground();
void SetRunsInBackground(bool runs);

bool HasFocus();
/// For the host. A change sends kApplicationFocus to every active node.
void SetFocus(bool focus);

/// An absolute address that the device may open: it has a scheme, and something after it, and no white
/// space or control character. Local files and scripts (the schemes file, javascript and data, in any
/// case) are refused, and an http or https address must be a whole web address.
bool CanOpenUrl(std::string_view url);
/// Hands such an address to the device's address opener (its browser, or the app that takes the
/// scheme, such as a store), which logs and remembers it. Any other text is refused with an error line
/// and false.
bool OpenUrl(std::string_view url);
/// Shows an app's page in the device's store, which is logged and remembered likewise.
void OpenStorePage(std::string_view appId);
/// Oldest first.
const std::vector<std::string>& OpenedUrls();

}  // namespace Device
}  // namespace platform
