/*
 * Calls the installed plug-ins, mostly from Lua and in places directly through the Java bridge,
 * and checks their answers. Calls that answer later are made with AnswersTo, which runs the
 * script, lets frames pass and returns what the spied Lua functions received, in order. Calls
 * without an answer are checked by their log entries. Plug-ins keep state within a test, such as
 * who is logged in or what has been paid, so the order of the calls decides the results.
 */
#include "host/plugins/plugins.h"

#include "bindings/bindings.h"
#include "bridge/plugins/sdk_manager.h"
#include "platform/core/files.h"
#include "platform/device/device.h"
#include "platform/device/java.h"
#include "support/bridge/script_test.h"

namespace {

using platform::Java::CallStatic;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class Plugins : public ScriptTest {
 protected:
  Plugins() : ScriptTest(BindAll) {
    InstallPlugins();
    Run("Util = Corvane.Util");
  }

  // The frames have to run before the calls are taken, because answers may arrive after the script
  // has returned.
  std::vector<std::string> AnswersTo(std::string_view script) {
    Run(script);
    RunFrames();
    return TakeCalls();
  }
};

TEST_F(Plugins, AScriptLogsInAndPays) {
  Node::Create(SDKManager::kNodeName).Add<SDKManager>();
  Spy("SDKDataParser");
  // The same kind of payment succeeds while the user is logged in and fails after the logout, so
  // the last two calls depend on those before them.
  EXPECT_THAT(
      AnswersTo(
          "Util.sdkLogin() Util.sdkPayFunc('Pay', 'order 1') Util.sdkLoginOut() Util.sdkPay('order 2')"),
      ElementsAre(MatchesRegex(R"(SDKDataParser.LoginSuccess\(guest-\w+, \w+\))"),
                  "SDKDataParser.PaySuccess(order 1)", "SDKDataParser.LoginOutSuccess(logged out)",
                  "SDKDataParser.PayFailed(not logged in)"));
  platform::Device::SetNetworkReachability(platform::Reachability::None);
  EXPECT_THAT(AnswersTo("Util.sdkLogin()"), ElementsAre("SDKDataParser.LoginFailed(no network)"));

  Run("Util.sdkCreateRole('a') Util.sdkEnterGame('b') Util.sdkUplevel(3) Util.ReyunSetOrder('id', 'CNY', 6)");
  // The three counts add up to 3 when each call is logged once. Uplevel is given the number 3 and
  // passes it on as text.
  EXPECT_EQ(Logged("CreateRole(\"a\")") + Logged("EnterGame(\"b\")") + Logged("Uplevel(\"3\")"), 3);
  // The first argument of sdkPayFunc names the method to call, so an unknown name raises an error
  // in the script and does not fail quietly.
  EXPECT_THAT(ErrorOf("Util.sdkPayFunc('Refund', '')"), HasSubstr("no method Refund"));
}

// The callbacks are numbered so that an answer delivered to the wrong one would show. Before a
// user has started, both payment calls go to their error callbacks. Afterwards 6000 is allowed, is
// submitted and then counts towards the limit, so the same 6000 is refused the second time. The
// error callback may be nil where no error is expected.
TEST_F(Plugins, EachAnswerOfTheProtectionKitFindsItsOwnCallback) {
  Spy("On");
  EXPECT_THAT(AnswersTo(R"(
    Util.Init('game', true, true, false, On.Message, On.Error)
    Util.CheckPayLimit(1, On.Result0, On.Error0)
    Util.SubmitPayResult(1, On.Done0, On.Error1)
    Util.Startup(true, '', 'token')
    Util.Startup(true, 'minor-7', 'token')
    Util.CheckPayLimit(6000, On.Result1, nil)
    Util.SubmitPayResult(6000, On.Done1, nil)
    Util.CheckPayLimit(6000, On.Result2, nil))"),
              ElementsAre("On.Error0(no user has started)", "On.Error1(no user has started)",
                          "On.Error(the user identifier is empty)", "On.Message(started)",
                          R"(On.Result1({"status":1,"title":"","description":""}))", "On.Done1()",
                          HasSubstr(R"(On.Result2({"status":0,"title":"Payment limit","description":)")));
  EXPECT_EQ(Eval("Util.CurrentUserAgeLimit() .. ' ' .. Util.CurrentUserRemainTime()"), "16 3600");
  EXPECT_THAT(AnswersTo("Util.Logout()"), ElementsAre("On.Message(logged out)"));
  EXPECT_EQ(Eval("Util.CurrentToken()"), "");
}

// The same script runs before and after NotifyInit. Each call is logged exactly once at the end,
// which shows that the early ones were dropped and not kept for later.
TEST_F(Plugins, NotificationsAreSkippedUntilTheyAreInitialised) {
  const char* notify = "Util.SendAndroidNotify('Energy', 'Full again', 60) Util.ClearAllNotify()";
  Run(notify);
  EXPECT_EQ(Logged("Plug-in"), 0);
  Run("Util.NotifyInit()");
  Run(notify);
  EXPECT_EQ(Logged("TorvelReceiver.Init(\"com.velquorin.game\")"), 1);
  EXPECT_EQ(Logged(R"(ShowNotification("Energy", "Full again", 60, true))"), 1);
  EXPECT_EQ(Logged("ClearNotifications()"), 1);
}

TEST_F(Plugins, TheUtilitiesWorkOnTheDevicesFiles) {
  platform::Files::Replace(folder / "package/assets/lua/a.ab", "bytes");
  // This file lies beside the assets folder and really exists, so the null for "../outside" comes
  // from leaving that folder and not from a missing file.
  platform::Files::Replace(folder / "package/outside", "bytes");
  const auto load = [](const char* name) {
    return CallStatic("com.kovri.assetloadsdk.AssetLoad", "loadFile", {name});
  };
  EXPECT_EQ(load("lua/a.ab").AsText(), "bytes");
  EXPECT_TRUE(load("lua/b.ab").IsNull());
  EXPECT_TRUE(load("../outside").IsNull());

  // There is no identifier until one is saved, and its absence is told by null.
  EXPECT_TRUE(CallStatic("GetDeviceId", "GetIdStr").IsNull());
  CallStatic("GetDeviceId", "SaveId", {"id"});
  EXPECT_EQ(CallStatic("GetDeviceId", "GetIdStr").AsText(), "id");
  // A failure on the Java side reaches the caller as a C++ exception.
  EXPECT_THROW(CallStatic("InstallAPK", "Start", {"/missing.apk"}), platform::JavaError);
}

}  // namespace
