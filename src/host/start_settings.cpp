/*
 * Turns NAME=VALUE texts into writes to AppConst. Parse finds the name in a table, and the Prepare
 * overload for the target's type checks the value and returns an assignment that has not run yet.
 * CheckStartSetting drops that assignment and so only checks, while ApplyStartSettings runs it.
 */
#include "host/start_settings.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <variant>

#include "platform/core/numbers.h"
#include "resources/settings/app_const.h"

namespace {

using Assignment = std::function<void()>;
using Setting = std::variant<bool*, int32_t*, std::string*, void (*)(std::string)>;

// The type of an entry picks the Prepare overload that checks its value. The two function entries
// go through a setter instead of writing the variable directly.
const std::map<std::string_view, Setting> kSettings{
    {"IsFromResourceLoad", &AppConst::IsFromResourceLoad},
    {"DebugMode", &AppConst::DebugMode},
    {"LuaBundleMode", &AppConst::LuaBundleMode},
    {"LuaJitByteMode", &AppConst::LuaJitByteMode},
    {"IsFitUI", &AppConst::IsFitUI},
    {"IsPrintLog", &AppConst::IsPrintLog},
    {"IsGm", &AppConst::IsGm},
    {"IsArch32", &AppConst::IsArch32},
    {"CurChannelName", &AppConst::CurChannelName},
    {"Plat_Id", &AppConst::Plat_Id},
    {"UserId", &AppConst::UserId},
    {"SocketPort", &AppConst::SocketPort},
    {"SocketAddress", &AppConst::SocketAddress},
    {"ServerDircName", &AppConst::SetServerDircName},
    {"WebUrl", &AppConst::WebUrl},
    {"md5FileUrl", &AppConst::md5FileUrl},
    {"againmd5FileUrl", &AppConst::againmd5FileUrl},
    {"IsUseBackNet", &AppConst::IsUseBackNet},
    {"DeviceUniqueId", &AppConst::SetDeviceUniqueId},
};

// Only these four spellings pass; "True" or an empty value is refused.
Assignment Prepare(bool* setting, const std::string& value) {
  if (value != "true" && value != "false" && value != "1" && value != "0") {
    throw std::invalid_argument(fmt::format("\"{}\" is neither true nor false", value));
  }
  return [=] { *setting = value == "true" || value == "1"; };
}

Assignment Prepare(int32_t* setting, const std::string& value) {
  const auto number = platform::ParseNumber<int32_t>(value);
  if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", value));
  return [=] { *setting = *number; };
}

Assignment Prepare(std::string* setting, const std::string& value) {
  // The closure copies the text, because the string in Parse is gone by the time it runs.
  return [=] { *setting = value; };
}

Assignment Prepare(void (*set)(std::string), const std::string& value) {
  return [=] { set(value); };
}

Assignment Parse(std::string_view text) {
  // Only the first sign splits, so the value may hold more of them: "WebUrl=a?b=c" sets WebUrl to
  // "a?b=c".
  const size_t sign = text.find('=');
  if (sign == std::string_view::npos) throw std::invalid_argument("expected NAME=VALUE");
  const auto found = kSettings.find(text.substr(0, sign));
  if (found == kSettings.end()) {
    throw std::invalid_argument(
        fmt::format("AppConst has no changeable setting \"{}\"", text.substr(0, sign)));
  }
  const std::string value(text.substr(sign + 1));
  return std::visit([&value](auto setting) { return Prepare(setting, value); }, found->second);
}

}  // namespace

void CheckStartSetting(std::string_view assignment) { Parse(assignment); }

void ApplyStartSettings(const std::vector<std::string>& assignments) {
  // Each setting is written before the next is parsed. Of two values for one name the last wins,
  // and a faulty text throws with the earlier ones already in effect.
  for (const std::string& assignment : assignments) Parse(assignment)();
}
