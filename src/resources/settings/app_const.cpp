#include "resources/settings/app_const.h"

#include <fmt/core.h>

#include <optional>

#include "platform/core/per_run.h"
#include "platform/device/device.h"
#include "platform/device/paths.h"
#include "resources/settings/local_token.h"
#include "resources/versions/version_file_manager.h"

namespace AppConst {
namespace {

constexpr int32_t kWorldPlatId = 8;

std::string deviceUniqueId;
/// Formed at the first use in a run, from the platform and the start values of IsGm and Plat_Id.
std::optional<std::string> serverDircName;

const char* PlatformFolder() {
  switch (platform::Device::Kind()) {
    case platform::PlatformKind::Android: return "Android";
    case platform::PlatformKind::IPhone: return "iOS";
    default: return "Desktop";
  }
}

}  // namespace

bool IsFromResourceLoad = false;
bool DebugMode = false;
bool LuaBundleMode = true;
bool LuaJitByteMode = true;
bool IsFitUI = true;
bool IsPrintLog = false;
bool IsGm = false;
bool IsArch32 = false;
std::string CurChannelName = "GUANFANG";
int32_t Plat_Id = 0;
std::string UserId;
int32_t SocketPort = 0;
std::string SocketAddress;
std::string WebUrl = "https://localhost:18443/resource/audios/";
std::string md5FileUrl = "http://localhost:18080/update/";
std::string againmd5FileUrl = "http://127.0.0.1:18081/update/";
bool IsUseBackNet = false;

static const platform::ResetEachRun reset(IsFromResourceLoad, DebugMode, LuaBundleMode, LuaJitByteMode,
                                          IsFitUI, IsPrintLog, IsGm, IsArch32, CurChannelName, Plat_Id,
                                          UserId, SocketPort, SocketAddress, serverDircName, WebUrl,
                                          md5FileUrl, againmd5FileUrl, IsUseBackNet, deviceUniqueId);

std::string DeviceUniqueId() {
  if (deviceUniqueId.empty()) deviceUniqueId = LocalToken::Instance().GetDeviceUniqueId();
  return deviceUniqueId;
}

void SetDeviceUniqueId(std::string id) { deviceUniqueId = std::move(id); }

const std::string& ServerDircName() {
  if (!serverDircName) {
    const char* suffix = IsGm ? "_GM" : Plat_Id == kWorldPlatId ? "_WORLD" : "";
    serverDircName = fmt::format("{}_PellwinRes_GF{}", PlatformFolder(), suffix);
  }
  return *serverDircName;
}

void SetServerDircName(std::string name) { serverDircName = std::move(name); }

std::string packageVersion() {
  const auto& list = VersionFileManager::Instance().packageVersion;
  return list && list->version ? list->version->ToString() : "1.0.0";
}

std::string FrameworkRoot() { return platform::Paths::ApplicationData() + "/Corvane"; }

}  // namespace AppConst
