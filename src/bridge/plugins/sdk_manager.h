#pragma once

#include <string>
#include <string_view>

#include "foundation/scene_singleton.h"

/// Receives the channel SDK's answers and the focus changes, and passes each to the function of the same
/// name in the script module "SDKDataParser". Place it in the first scene, on a node named kNodeName.
class SDKManager : public SceneSingleton<SDKManager> {
 public:
  /// Where the channel SDK sends its answers.
  static constexpr char kNodeName[] = "SDKManager";
  static constexpr char channelId[] = "guanfang";
  /// The folder of the device report's settings, under AppConst::WebUrl.
  static constexpr char deviceDirName[] = "DeviceIp";

  /// "<user id>;<token>". A text without ";" is ignored.
  void LoginSuccess(std::string_view answer);
  /// Fetches the device report's settings and sends the report when they ask for one.
  void OnGetUrlInfo();

  /// Takes "LoginSuccess", "LoginFailed", "LoginOutSuccess", "PaySuccess", "PayFailed", "OnGetUrlInfo" and
  /// the focus message.
  bool OnMessage(const platform::Message& message) override;

 private:
  Routine ReportDevice();
  void ReadReportSetting(std::string_view line);
  std::string ReportAddress() const;

  // They keep the last values read.
  std::string upLoadIp_;
  bool isNeedUp_ = false;
  bool isNeedDeviceId_ = false;
  bool isNeedDeviceModel_ = false;
  bool isNeedPlatformId_ = false;
};
