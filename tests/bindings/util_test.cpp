/*
 * Checks the Util functions that scripts call for numbers, texts, times, settings, device facts,
 * names, delayed calls and notes. Most tests are tables of a Lua call and its expected text, or of
 * a call and part of its error message, run through two helpers. Results are compared as printed
 * by Lua, so the tables also fix the number format. Tests that depend on shared state, such as the
 * user id or screen size, set it first.
 */
#include "bindings/bindings.h"
#include "config/records/world_records.h"
#include "config/static_data_model.h"
#include "foundation/hub/app_facade.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/device/stored_settings.h"
#include "resources/settings/app_const.h"
#include "resources/settings/util_paths.h"
#include "support/bridge/script_test.h"
#include "support/config/config_builder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

class ScriptUtil : public ScriptTest {
 public:
  ScriptUtil() : ScriptTest(BindAll) { Run("Util = Corvane.Util"); }

  // The prefix goes in front of the text just once, so a case may be a larger expression, provided
  // it starts with a Util member.
  void ExpectValues(Cases cases) {
    for (const auto& [call, value] : cases) EXPECT_EQ(Eval(std::string("Util.") + call), value) << call;
  }
  void ExpectErrors(Cases cases) {
    for (const auto& [call, message] : cases)
      EXPECT_THAT(ErrorOf(std::string("Util.") + call), HasSubstr(message));
  }
};

TEST_F(ScriptUtil, ConvertsNumbers) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Float keeps two decimals by the
  // same rule, so 0.125 becomes 0.12. 9007199254740993 is 2^53 + 1, which a Lua number cannot
  // hold, so it is passed as text. Whole bounds in Random leave out the upper one. Bit numbers
  // wrap at 32, so 33 means bit 1 and turns 1 into 3.
  ExpectValues({{"Int(2.5)", "2"},
                {"Int('3.5')", "4"},
                {"Int(-2147483648)", "-2147483648"},
                {"Long('9007199254740993')", "9007199254740993"},
                {"Float(0.125) * 100 < 12.001", "true"},
                {"Float(1.746)", "1.75"},
                {"Ceiling(-1.5)", "-1"},
                {"Floor(-1.5)", "-2"},
                {"ToLong(5)", "7"},
                {"Random(3, 3)", "3"},
                {"Random(0, 1)", "0"},
                {"Random(0.25, 0.5) >= 0.25", "true"},
                {"CheckIntValue(1, 32)", "true"},
                {"ChangeIntValue(1, 33)", "3"},
                {"ClacMyUnit64PercentValue({hiUint = 1, lowUint = 0}, {hiUint = 4, lowUint = 0})", "0.25"},
                {"ClacMyUnit64PercentValue({hiUint = 1, lowUint = 0}, {hiUint = 0, lowUint = 0})", "0"},
                {"GetSceneID('1234500000000007')", "12345"},
                {"GetSceneID(1234500000000007)", "12345"}});
  // The range is checked after rounding: 2147483647.5 rounds to 2147483648, one above the largest
  // 32-bit value. 0/0 is not a number, and 1e39 is beyond what a float can hold.
  ExpectErrors({{"Int(2147483647.5)", "Corvane.Util.Int: 2147483648 does not fit"},
                {"Int('x')", "x is not a number"},
                {"Long(2^63)", "does not fit"},
                {"Floor(0/0)", "does not fit"},
                {"Float(1e39)", "does not fit"},
                {"GetSceneID('1_2')", "not a whole number"}});
}

TEST_F(ScriptUtil, InspectsDigestsAndEncodesTexts) {
  Lua().Globals().Set("file", Corvane::Util::DataPath() + "note.txt");
  // The last argument chooses between replacing and appending, so the file ends up as abc and must
  // have the same digest as that text.
  Run("Util.WriteFile('a', file, false) Util.WriteFile('bc', file, true)");
  // IsNumeric accepts digits of other scripts and even fraction signs, but not a decimal point.
  // Uid takes what follows the last underscore, or the whole text if there is none. Encryptmd5
  // trims the text before hashing and answers in capitals.
  ExpectValues({{"IsNumeric('')", "false"},
                {"IsNumeric(nil)", "false"},
                {"IsNumeric('1٣½')", "true"},
                {"IsNumeric('1.5')", "false"},
                {"IsNumber('')", "true"},
                {"IsNumber('-1')", "false"},
                {"Uid('ab_cd_7')", "7"},
                {"Uid('abc')", "abc"},
                {"md5('abc')", "900150983cd24fb0d6963f7d28e17f72"},
                {"md5file(file)", "900150983cd24fb0d6963f7d28e17f72"},
                {"Encryptmd5(' abc\\n')", "900150983CD24FB0D6963F7D28E17F72"},
                {"Encode('abc')", "YWJj"},
                {"Decode('YWJj')", "abc"}});
  ExpectErrors({{"Decode('***')", "not Base64"}, {"md5file(file .. 'x')", "md5file() fail, error:"}});
}

TEST_F(ScriptUtil, CountsToTheNextRefreshHour) {
  // An hour that has just struck counts as past: at 20:00 the next is 5:00 tomorrow, 9 × 3600 =
  // 32400 seconds away. Times given as numbers are read eight hours ahead of UTC: 4:00 UTC is
  // 12:00 there, so the next hour is 20:00, or 28800 seconds. Negative times work too.
  ExpectValues({{"GetNextReflushTimeSecond('2024-02-29 19:30:00', '5,12;20')", "1800"},
                {"GetNextReflushTimeSecond('2024/3/1 20:00', '5,12;20')", "32400"},
                {"GetNextReflushTimeSecond('2024-03-01', '0|5')", "18000"},
                {"GetNextReflushTimeSecond(86400 * 20000 + 4 * 3600, '5,12;20')", "28800"},
                {"GetNextReflushTimeSecond(-9 * 3600, 0)", "3600"}});
  // A date that does not exist, such as 29 February 2023, is refused rather than moved to the next
  // day.
  ExpectErrors({{"GetNextReflushTimeSecond(0, '5,x')", "not a whole hour"},
                {"GetNextReflushTimeSecond(0, '')", "not a whole hour"},
                {"GetNextReflushTimeSecond('2023-02-29 10:00', '5')", "not a date and time"}});
}

TEST_F(ScriptUtil, SettingsBelongToTheUser) {
  AppConst::UserId = "42";
  Run("Util.SetString('gold', 'much') Util.SetInt('gold', 7) Util.SetString('name', 'Ada')");
  // The stored key joins a prefix, the user id and the name, which keeps the settings of different
  // users apart.
  EXPECT_EQ(platform::StoredSettings::GetInt("velquorin_42_gold"), 7);
  Run("Util.RemoveData('name')");
  // The later SetInt replaced the text stored under gold, so reading it as a string gives the
  // default.
  ExpectValues({{"GetInt('gold')", "7"}, {"GetString('gold', 'none')", "none"}, {"HasKey('name')", "false"}});
  AppConst::UserId = "";
  ExpectValues({{"GetInt('gold', -1)", "-1"}, {"GetKey('gold')", "velquorin__gold"}});
}

TEST_F(ScriptUtil, DescribesTheDevice) {
  // The index follows width over height: about 1.33 gives 1, 1.6 gives 3 and 1.78 gives 5. Ratios
  // beyond the ends take the end value, so 2.0 also gives 5 and the upright screen at 0.56 gives
  // 1.
  for (const auto& [width, height, index] : {std::tuple{1920, 1080, "5"},
                                             {1024, 768, "1"},
                                             {2000, 1000, "5"},
                                             {1280, 800, "3"},
                                             {576, 1024, "1"}}) {
    platform::Screen::SetSize(width, height);
    EXPECT_EQ(Eval("Util.GetIndexDeviceRote()"), index) << width;
  }
  platform::Device::SetNetworkReachability(platform::Reachability::CarrierData);
  Run("Util.UpdateEffectQuality(1)");
  // NetAvailable and IsWifi are read as fields, without a call. Mobile data counts as available
  // but not as Wi-Fi.
  ExpectValues({{"NetAvailable", "true"}, {"IsWifi", "false"}, {"GetEffectQuality()", "1"}});
}

TEST_F(ScriptUtil, DrawsNamesAndFiltersWords) {
  const auto model = ConfigBuilder().Install();
  model->FilterWord_List = {"bad"};
  // With one first and one last name the random draw has a single outcome, and the empty middle
  // list is allowed.
  model->randomNameBaseStaticVO =
      std::make_shared<RandomNameBaseStaticVO>(RandomNameBaseStaticVO{{"青"}, {}, {"门"}});
  // Spaces between letters do not hide a filtered word, but capitals do: the match depends on
  // case.
  ExpectValues({{"getMenpaiName()", "青门"},
                {"FilterList[1]", "bad"},
                {"doFilter('so b a d')", "true"},
                {"doFilter('BAD')", "false"}});
  model->randomNameBaseStaticVO = std::make_shared<RandomNameBaseStaticVO>();
  ExpectErrors({{"getMenpaiName()", "no first or no last names"}});
}

TEST_F(ScriptUtil, DelayedCallsRunOnceUnlessRemoved) {
  Spy("Page");
  Run(R"(
    Util.DelayToInvokeNoGcDo(Page.Late, 1)
    Util.DelayToInvokeDo(Page.Early, 0.5)
    Util.RemoveInvokeDo(Util.DelayToInvokeNoGcDo(Page.ByIndex, 0.5))
    Util.DelayToInvokeNoGcDoByName(Page.ByName, 0.5, 'Shop')
    Util.RemoveInvokeDoByName('Shop'))");
  RunSeconds(3);
  // The calls come in order of their delay, not of their registration. Three seconds is well past
  // both delays, so a repeating call would appear again.
  EXPECT_THAT(TakeCalls(), ElementsAre("Page.Early()", "Page.Late()"));
}

// Records each note as text: the id if the body is a table, else the body's text, or none when it
// has no body.
struct BodyRecorder : INoticeResponder {
  NoticeList NotificationList() const override { return Notices({"note"}); }
  void NotifyHandler(Notification& note) override {
    const LuaTable* table = note.BodyAs<LuaTable>();
    bodies.push_back(table ? table->Require<std::string>("id") : note.BodyText().value_or("none"));
  }

  std::vector<std::string> bodies;
};

TEST_F(ScriptUtil, NotesCarryPlainBodiesAndTables) {
  BodyRecorder recorder;
  Common::facade->RegisterResponder(recorder);
  Run("Util.SendNotification('note') for _, body in ipairs{'a', 2, {id = 3}} do "
      "Util.SendNotification('note', body) end");
  // The number 2 arrives as text, and the numeric id 3 is read as a string.
  EXPECT_THAT(recorder.bodies, ElementsAre("none", "a", "2", "3"));
}

}  // namespace
