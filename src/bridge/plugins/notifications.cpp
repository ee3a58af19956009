#include "bridge/plugins/notifications.h"

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/device/device.h"
#include "platform/device/java.h"

namespace AndroidNotify {
namespace {

platform::JavaRef pluginClass;
const platform::ResetEachRun reset(pluginClass);

}  // namespace

void Init() {
  pluginClass = platform::Java::FindClass(androidname);
  pluginClass->Call("Init", {platform::Device::PackageIdentifier()});
}

void Show(const std::string& title, const std::string& context, int32_t seconds) {
  if (!pluginClass) return;
  platform::Log::Info("AndroidNotify Show:" + std::to_string(seconds));
  pluginClass->Call("ShowNotification", {title, context, seconds, true});
}

void Clear() {
  if (pluginClass) pluginClass->Call("ClearNotifications");
}

}  // namespace AndroidNotify

void Corvane::Util::SendAndroidNotify(const std::string& title, const std::string& context, int32_t seconds) {
  platform::Log::Info("seconds:" + std::to_string(seconds));
  AndroidNotify::Show(title, context, seconds);
}
