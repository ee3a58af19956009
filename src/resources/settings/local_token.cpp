#include "resources/settings/local_token.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/java.h"
#include "platform/device/stored_settings.h"
#include "platform/text/digest.h"
#include "resources/settings/app_const.h"

namespace {

constexpr const char* kStoredId = "deviceUniqueId";
constexpr const char* kPlugin = "GetDeviceId";

bool HasPlugin() { return platform::Device::Kind() == platform::PlatformKind::Android; }

}  // namespace

std::string LocalToken::GetDeviceUniqueId() const {
  std::string id = platform::StoredSettings::GetString(kStoredId);
  if (!id.empty()) return id;

  const std::string pluginId = getLoginId();
  id = platform::Md5Hex(pluginId.empty() ? platform::Device::Identifier() : pluginId);
  platform::StoredSettings::SetString(kStoredId, id);
  return id;
}

void LocalToken::InitDeviceUniqueId() const { AppConst::SetDeviceUniqueId(GetDeviceUniqueId()); }

std::string LocalToken::getLoginId() const {
  if (!HasPlugin()) return {};
  try {
    const platform::JavaValue answer = platform::Java::CallStatic(kPlugin, "GetIdStr");
    return answer.IsNull() ? std::string() : answer.AsText();
  } catch (const platform::JavaError& error) {
    platform::Log::Warning(error.what());
    return {};
  }
}

void LocalToken::SaveLoginId(const std::string& token) const {
  if (HasPlugin()) platform::Java::CallStatic(kPlugin, "SaveId", {token});
}
