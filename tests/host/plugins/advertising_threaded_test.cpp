/*
 * Checks that advertising calls from Lua reach the right plug-in and that the outcomes come back
 * to the script on the main thread. The settings live in the Lua tables banner and reward, which
 * the bridge fetches through SDKManager's two functions, so a test changes a table and makes the
 * next call. Outcomes are gathered in a list and plug-in calls are read from the log; both are
 * emptied when taken, so each check sees only what happened since the last one.
 */
#include "bindings/bindings.h"
#include "host/plugins/plugins.h"
#include "platform/core/main_thread.h"
#include "platform/device/device.h"
#include "platform/device/java.h"
#include "support/bridge/script_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Advertising : public ScriptTest {
 protected:
  // The settings mix numbers and text on purpose: ad_position is the text '7' and ad_appid the
  // number 5001, yet the plug-ins are expected to get 7 and "5001".
  Advertising() : ScriptTest(BindAll) {
    InstallPlugins();
    const std::function<void(int)> report = [this](int code) {
      EXPECT_TRUE(platform::MainThread::IsCurrent());
      outcomes.push_back(code);
    };
    Run(R"(
      Util = Corvane.Util
      banner = {ad_type = 1, ad_position = '7', ad_appid = 5001, ad_codeid = 'top'}
      reward = {ad_type = 1, ad_orientation = 2, ad_appid = 'app', ad_codeid = 'film'}
      SDKManager = {}
      function SDKManager.SetAdBannerInfo() SDKManager.ad_banner = banner end
      function SDKManager.SetAdRewardInfo() SDKManager.ad_reward = reward end)");
    Lua().GetTable("SDKManager").Set("RewardVideoCall", report);
  }

  /// The outcomes that the script text leads to, once both threads have come to rest.
  std::vector<int> OutcomesOf(std::string_view script) {
    Run(script);
    // A show leads to its playback, that to a report and the report to a load: one round each.
    for (int round = 0; round < 4; ++round) {
      // A task goes to the UI thread and posts back to the main thread. Once it has returned, the
      // work queued before it on either side is done, so each round carries the chain one step
      // further.
      bool isBack = false;
      platform::Java::RunOnUiThread([&isBack] { platform::MainThread::Post([&isBack] { isBack = true; }); });
      EXPECT_TRUE(AwaitThreads([&] { return isBack; }));
    }
    return std::exchange(outcomes, {});
  }

  // Takes the whole log, so entries of other kinds are dropped too. The prefix "Plug-in " is 8
  // characters long, which leaves the call itself.
  std::vector<std::string> TakePluginCalls() {
    std::vector<std::string> calls;
    for (const auto& message : std::exchange(log, {})) {
      if (message.text.starts_with("Plug-in ")) calls.push_back(message.text.substr(8));
    }
    return calls;
  }

  std::vector<int> outcomes;
};

// The script asks for one load here, and the other two of the three follow from the show.
TEST_F(Advertising, EachOutcomeOfAVideoReachesTheScript) {
  EXPECT_THAT(OutcomesOf("Util.LoadRewardVideoAd() Util.ShowRewardVideoAd()"), ElementsAre(4, 5));
  EXPECT_THAT(
      TakePluginCalls(),
      testing::AllOf(testing::SizeIs(3),
                     testing::Each(testing::StartsWith("CSJRewardVideoAd.LoadRewardVideoAd(\"film\", 2, "))));

  // The show plays what was loaded; the loads after it read the new settings.
  EXPECT_THAT(OutcomesOf("reward.ad_codeid = 'skip' Util.ShowRewardVideoAd()"), ElementsAre(4, 5));
  // The show before this one still played "film" and ended with 5. The loads that followed it took
  // "skip", so this one ends with 6.
  EXPECT_THAT(OutcomesOf("Util.ShowRewardVideoAd()"), ElementsAre(4, 6));
  // Drops the calls of the last two shows, so that the next check sees only those of the other
  // network.
  TakePluginCalls();

  EXPECT_THAT(
      OutcomesOf(
          "reward.ad_type, reward.ad_codeid = 2, '' Util.LoadRewardVideoAd() Util.ShowRewardVideoAd()"),
      ElementsAre(3));
  EXPECT_THAT(TakePluginCalls(),
              ElementsAre(testing::StartsWith("GDTRewardVideoAd.LoadRewardVideoAd(\"app\", \"\", ")));

  // Type 9 belongs to neither network, so no plug-in is called, but the script still gets an
  // answer.
  EXPECT_THAT(OutcomesOf("reward.ad_type = 9 Util.LoadRewardVideoAd() Util.ShowRewardVideoAd()"),
              ElementsAre(4));
  EXPECT_THAT(TakePluginCalls(), IsEmpty());
}

TEST_F(Advertising, ASecondBannerClosesTheFirstOnTheNewNetwork) {
  // The first close finds no banner and reaches no plug-in. The type has changed by the second
  // show, so the close that precedes it goes to the new network.
  Run("Util.CloseBannerAd() Util.ShowBannerAd() banner.ad_type = 2 Util.ShowBannerAd() Util.CloseBannerAd()");
  EXPECT_THAT(TakePluginCalls(),
              ElementsAre("CSJBannerAd.showBanner(7, \"top\")", "GDTBannerAd.closeBanner()",
                          "GDTBannerAd.showBanner(7, \"5001\", \"top\")", "GDTBannerAd.closeBanner()"));
}

// The fields are read in order and reading stops at the first bad one: ad_type becomes 2,
// ad_orientation fails and stays 2, and ad_appid and ad_codeid keep "app" and "film" from the load
// before.
TEST_F(Advertising, ABadSettingKeepsItsOldValueAndThoseAfterIt) {
  platform::Device::SetKind(platform::PlatformKind::WindowsEditor);
  Run(R"(
    Util.LoadRewardVideoAd()
    reward = {ad_type = 2, ad_orientation = 'upright', ad_appid = 'new', ad_codeid = 'new'}
    Util.ShowRewardVideoAd()
    banner = nil
    Util.ShowBannerAd())");
  EXPECT_THAT(outcomes, ElementsAre(5)) << "an editor answers at once";
  EXPECT_EQ(Logged("AdRewardVideoInfo.Parse==ad_orientation"), 1);
  EXPECT_EQ(
      Logged(R"(ShowRewardVideoAd =={"ad_type":2,"ad_appid":"app","ad_codeid":"film","ad_orientation":2})"),
      1);
  EXPECT_EQ(Logged("AdBannerInfo.Parse==there is no table"), 1);

  // Runs the rounds with no script, so that a plug-in call still on its way between the threads
  // would show up in the log.
  OutcomesOf("");
  EXPECT_THAT(TakePluginCalls(), IsEmpty());
}

}  // namespace
