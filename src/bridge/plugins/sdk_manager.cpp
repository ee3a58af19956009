#include "bridge/plugins/sdk_manager.h"

#include <algorithm>
#include <array>

#include "bridge/util/script_calls.h"
#include "foundation/debugger.h"
#include "foundation/oper_utils.h"
#include "platform/device/device.h"
#include "platform/net/web_request.h"
#include "platform/text/strings.h"
#include "resources/settings/app_const.h"

using Corvane::Util::CallMethod;
using platform::WebRequest;

namespace {

constexpr std::string_view kModule = "SDKDataParser";
constexpr std::array<std::string_view, 4> kPlainAnswers{"LoginFailed", "LoginOutSuccess", "PaySuccess",
                                                        "PayFailed"};

}  // namespace

bool SDKManager::OnMessage(const platform::Message& message) {
  const auto* text = std::get_if<std::string>(&message.argument);
  const auto* flag = std::get_if<bool>(&message.argument);
  if (text && message.name == "LoginSuccess") {
    LoginSuccess(*text);
  } else if (text && std::ranges::count(kPlainAnswers, message.name)) {
    CallMethod(kModule, message.name, *text);
  } else if (flag && message.name == platform::kApplicationFocus) {
    CallMethod(kModule, "OnApplicationFocus", *flag);
  } else if (message.name == "OnGetUrlInfo") {
    OnGetUrlInfo();
  } else {
    return false;
  }
  return true;
}

void SDKManager::LoginSuccess(std::string_view answer) {
  const auto parts = platform::Split(answer, ';');
  if (parts.size() >= 2) CallMethod(kModule, "LoginSuccess", parts[0], parts[1]);
}

void SDKManager::OnGetUrlInfo() { StartRoutine(ReportDevice()); }

Routine SDKManager::ReportDevice() {
  const auto settings = WebRequest::GetRemote(AppConst::WebUrl + deviceDirName + "/files.txt");
  co_await settings;
  if (!settings->Error().empty()) {
    Debugger::LogError("获取文件失败！");
    co_return;
  }
  for (const std::string& line : OperTxtUtils::getTxtListByStr(settings->Body())) ReadReportSetting(line);
  if (!isNeedUp_) co_return;

  const auto report = WebRequest::GetRemote(ReportAddress());
  co_await report;
}

void SDKManager::ReadReportSetting(std::string_view line) {
  const auto parts = platform::Split(line, '=');
  if (parts.size() < 2) return;
  const std::string_view key = parts[0], value = parts[1];
  const bool wanted = value == "true";
  isNeedUp_ |= wanted;
  if (key == "ipAdrees") upLoadIp_ = value;
  if (key == "DeviceId") isNeedDeviceId_ = wanted;
  if (key == "DeviceModel") isNeedDeviceModel_ = wanted;
  if (key == "platformId") isNeedPlatformId_ = wanted;
}

std::string SDKManager::ReportAddress() const {
  namespace Device = platform::Device;
  platform::HttpForm query;
  if (isNeedDeviceId_) query.emplace_back("device_id", Device::Identifier());
  if (isNeedDeviceModel_) query.emplace_back("device_model", Device::Facts().model);
  if (isNeedPlatformId_) query.emplace_back("platformId", platform::EnumName(Device::Kind()));
  return upLoadIp_ + "?" + platform::Http::EncodeForm(query);
}
