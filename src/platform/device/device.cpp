/*
 * Keeps the device that the host describes in one DeviceState per run, which the getters read and
 * the setters change. Configure replaces the whole profile, and with it any kind or reachability
 * set earlier. Losing the focus tells the scenes first and then saves the stored settings. OpenUrl
 * lets CanOpenUrl judge an address, then logs it and adds it to the list that OpenedUrls returns.
 */
#include "platform/device/device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <memory>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/device/stored_settings.h"
#include "platform/net/http.h"
#include "platform/scene/scene.h"
#include "platform/text/digest.h"
#include "platform/text/strings.h"

namespace platform::Device {
namespace {

// Deleted when the run ends, so the next run starts from these defaults and with no opened
// addresses.
struct DeviceState {
  DeviceProfile profile;
  int32_t targetFrameRate = 0;
  bool screenMaySleep = true;
  bool runsInBackground = false;
  bool hasFocus = true;
  std::vector<std::string> openedUrls;
};

DeviceState& State() { return PerRun<DeviceState>(); }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSchemeCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}
// Without the cast, the bytes of a non-ASCII character would be negative where char is signed, and
// would count as control characters.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; }

/// Absolute, and without a final slash.
std::filesystem::path FullFolderPath(const std::filesystem::path& folder) {
  if (folder.empty()) return folder;
  const std::filesystem::path full = std::filesystem::absolute(folder).lexically_normal();
  // "/data/game/" has no file name after its last slash, so its parent path "/data/game" is the
  // same folder.
  return full.has_filename() ? full : full.parent_path();
}

}  // namespace

void Configure(DeviceProfile profile) {
  profile.packageFolder = FullFolderPath(profile.packageFolder);
  profile.dataFolder = FullFolderPath(profile.dataFolder);
  if (!profile.dataFolder.empty()) std::filesystem::create_directories(profile.dataFolder);
  // Stored last: when the data folder cannot be made, create_directories throws and the earlier
  // profile stays in force.
  State().profile = std::move(profile);
}

const DeviceProfile& Profile() { return State().profile; }

PlatformKind Kind() { return Profile().kind; }
void SetKind(PlatformKind kind) { State().profile.kind = kind; }
bool IsMobile() { return Kind() == PlatformKind::Android || Kind() == PlatformKind::IPhone; }
bool IsEditor() { return Kind() == PlatformKind::WindowsEditor || Kind() == PlatformKind::MacEditor; }

const Hardware& Facts() { return Profile().hardware; }

const std::string& Identifier() {
  DeviceProfile& profile = State().profile;
  // Derived on the first call and then kept in the profile. Configure has made the data folder
  // absolute, so a relative path to it gives the same digest as the full one.
  if (profile.identifier.empty()) {
    profile.identifier = Md5Hex(Files::Read("/etc/machine-id").value_or("") + profile.dataFolder.string());
  }
  return profile.identifier;
}

const std::string& PackageIdentifier() { return Profile().packageIdentifier; }

Reachability NetworkReachability() { return Profile().reachability; }
void SetNetworkReachability(Reachability reachability) { State().profile.reachability = reachability; }

std::string NetworkAddress() {
  constexpr const char* kLoopback = "127.0.0.1";
  ifaddrs* first = nullptr;
  // The profile's reachability goes before the machine's real network: with None the interfaces
  // are not even asked.
  if (NetworkReachability() == Reachability::None || getifaddrs(&first) != 0) return kLoopback;
  // Frees the whole list on either return below.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const bool inUse = (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
    // An interface can be without an address, so the pointer is tested before the family is read.
    if (!inUse || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN];
    // The first match in the system's order wins.
    return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text,
                     sizeof text);
  }
  return kLoopback;
}

int32_t TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int32_t framesPerSecond) { State().targetFrameRate = framesPerSecond; }
bool ScreenMaySleep() { return State().screenMaySleep; }
void SetScreenMaySleep(bool maySleep) { State().screenMaySleep = maySleep; }
bool RunsInBackground() { return State().runsInBackground; }
void SetRunsInBackground(bool runs) { State().runsInBackground = runs; }

bool HasFocus() { return State().hasFocus; }

void SetFocus(bool focus) {
  if (focus == HasFocus()) return;
  // Changed before the broadcast, so a receiver that asks HasFocus() gets the new answer.
  State().hasFocus = focus;
  Scenes::Broadcast({kApplicationFocus, focus});
  // A phone may end an application in the background without another word.
  if (!focus) RunGuarded(Activity{"stored settings"}, StoredSettings::Save);
}

bool CanOpenUrl(std::string_view url) {
  const size_t colon = url.find(':');
  // ":x" has no scheme and "tel:" has nothing after it, so both fail here; "tel:1" goes on to the
  // next checks.
  if (colon == url.npos || colon == 0 || colon + 1 == url.size() || !IsLetter(url[0])) return false;
  const std::string_view scheme = url.substr(0, colon);
  if (!std::ranges::all_of(scheme, IsSchemeCharacter) || std::ranges::any_of(url, IsBlankOrControl))
    return false;
  const std::string lowerScheme = ToLower(scheme);
  if (lowerScheme == "file" || lowerScheme == "javascript" || lowerScheme == "data") return false;
  // Other schemes pass whatever follows the colon, so "mailto:x" is accepted.
  return (lowerScheme != "http" && lowerScheme != "https") || Http::IsWebAddress(url);
}

bool OpenUrl(std::string_view url) {
  if (!CanOpenUrl(url)) {
    Log::Error("The address cannot be opened: " + std::string(url));
    return false;
  }
  Log::Info("The device opens " + std::string(url));
  State().openedUrls.emplace_back(url);
  return true;
}

void OpenStorePage(std::string_view appId) {
  // emplace_back returns the new entry, so the log line and the list hold the same text.
  Log::Info("The store opens " +
            State().openedUrls.emplace_back("itms-apps:///app/id" + Http::Escape(appId)));
}

const std::vector<std::string>& OpenedUrls() { return State().openedUrls; }

}  // namespace platform::Device
