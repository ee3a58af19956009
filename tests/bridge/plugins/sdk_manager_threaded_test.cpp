/*
 * Tests the way from the device's SDK to the scripts and to a web server. Answers arrive as
 * messages to a node with a fixed name, and most are passed on to `SDKDataParser`. The device
 * report takes two requests: the first fetches a list with the target address and the wanted
 * fields, the second sends those fields to it.
 */
#include "bridge/plugins/sdk_manager.h"
#include "platform/device/device.h"
#include "platform/device/java.h"
#include "resources/settings/app_const.h"
#include "support/bridge/script_test.h"
#include "support/platform/http_server.h"

namespace {

using testing::ElementsAre;

class SdkAnswers : public ScriptTest {
 protected:
  static void Answer(const char* method, const char* text) {
    platform::Java::SendMessage(SDKManager::kNodeName, method, text);
  }

  // Messages are addressed by node name, so the node must be called exactly this.
  SDKManager& sdk = Node::Create(SDKManager::kNodeName).Add<SDKManager>();
};

TEST_F(SdkAnswers, ReachTheScripts) {
  Spy("SDKDataParser");
  // A login answer is split at the semicolons and its first two parts are passed on. Without a
  // separator there is no call. The text of a failed payment stays whole.
  Answer("LoginSuccess", "42;token;extra");
  Answer("LoginSuccess", "no separator");
  Answer("PayFailed", "a;b");
  Answer("SetNotifyState", "not an answer");
  RunFrames();
  platform::Device::SetFocus(false);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("SDKDataParser.LoginSuccess(42, token)", "SDKDataParser.PayFailed(a;b)",
                          "SDKDataParser.OnApplicationFocus(false)"));
}

TEST_F(SdkAnswers, TheDeviceReportCarriesWhatItsListAsksFor) {
  HttpServer server;
  AppConst::WebUrl = server.Url("/res/");
  platform::Device::Configure({.identifier = "id&1", .hardware = {.model = "Phone 1"}});
  // The server has no list yet, so this attempt must end with a log entry and without a report.
  sdk.OnGetUrlInfo();
  ASSERT_TRUE(AwaitThreads([&] { return Logged("获取文件失败！") == 1; }));

  const auto reportFor = [&](const std::string& list) {
    const size_t before = server.Requests().size();
    server.Serve("/res/DeviceIp/files.txt", {"ipAdrees=" + server.Url("/report") + "\r\n" + list});
    Answer("OnGetUrlInfo", "");
    // One request is for the list and one for the report; the last one received is therefore the
    // report.
    EXPECT_TRUE(AwaitThreads([&] { return server.Requests().size() == before + 2; }));
    return server.Requests().back().target;
  };
  // The line without "=" is skipped and the blank line ends the list, so the model after it is not
  // sent. The "&" in the identifier is escaped as %26.
  EXPECT_EQ(reportFor("platformId=true\nstray\nDeviceId=true\n\nDeviceModel=true"),
            "/report?device_id=id%261&platformId=Android");
  // The platform is sent even though this list does not ask for it, while a field set to false is
  // left out.
  EXPECT_EQ(reportFor("DeviceId=false\nDeviceModel=true"),
            "/report?device_model=Phone%201&platformId=Android");
}

}  // namespace
