/*
 * Takes the game through start-up against a loopback server: extracting the package, comparing
 * versions, downloading what differs and running the scripts. The package sets the Lua global
 * Edition to old and a published update sets it to another word, so one look at Edition tells
 * which files won. A test usually publishes, launches and then asks for Edition, which runs the
 * frames in which start-up does its work. The host can be launched again on the same data folder,
 * and this is how second starts, interrupted starts and later packages are played. The server's
 * request log shows what was really fetched.
 */
#include <fmt/core.h>

#include <ranges>

#include "app/startup/game_manager.h"
#include "bridge/net/socket_client.h"
#include "bridge/script/lua_manager.h"
#include "foundation/hub/app_facade.h"
#include "host/command_line.h"
#include "platform/assets/built_in.h"
#include "platform/assets/bundle_file.h"
#include "platform/assets/scene_load.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/device/device.h"
#include "platform/device/java.h"
#include "platform/scene/scene.h"
#include "platform/text/digest.h"
#include "platform/text/strings.h"
#include "resources/settings/app_const.h"
#include "support/host/game_test.h"
#include "support/platform/http_server.h"

using namespace platform;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

/// Notes what start-up tells the update screen, without repeats.
struct Screenplay : INoticeResponder {
  NoticeList NotificationList() const override {
    return Notices({"CHECK_RES", "EXTRACT_START", "EXTRACT_DOING", "EXTRACT_END", "UPDATE_START",
                    "UpdateMessage", "UPDATE_DOWNLOADOK_ONEFILE"});
  }
  void NotifyHandler(Notification& note) override {
    // A note is written down as its body's text, or as its type when it has none. Only a repeat
    // directly behind its like is dropped, so many EXTRACT_DOING in a row become one, while
    // check_ok can appear again later.
    const std::string line = note.BodyText().value_or(note.Type()) + " ";
    if (!text.ends_with(line)) text += line;
  }
  std::string text;
};

class StartUp : public GameTest {
 protected:
  static constexpr char kScripts[] = "lua/lua_logic.ab";

  // Every test begins with this package installed; those that need another one pack over it.
  StartUp() { Pack("package", "1.0.0", "Edition = 'old'"); }

  void Publish(ContentFiles files = {}) {
    // The update is a whole package of version 1.0.1, of which only the assets are served. The
    // game must be asked for the folder res for the paths to fit.
    Pack("update", "1.0.1", "Edition = 'new'", std::move(files));
    server.ServeFolder("/res/", folder / "update/assets");
  }
  std::vector<std::string> OnlineSettings(const std::string& primary = "") {
    // The primary address can be replaced to test the fallback; the second address stays with the
    // test's own server.
    return {"ServerDircName=res", "md5FileUrl=" + (primary.empty() ? server.Url() : primary),
            "againmd5FileUrl=" + server.Url(), "WebUrl=" + server.Url()};
  }
  void LaunchOnline(const std::string& primary = "") { Launch(OnlineSettings(primary)); }
  /// Online, as the command line starts it with --headless: with nobody to answer.
  void LaunchHeadless() {
    const std::string package = folder / "package", data = folder / "data";
    std::vector<std::string> words{"velquorin", "--headless", "--package", package, "--data", data};
    for (const std::string& setting : OnlineSettings()) words.insert(words.end(), {"--set", setting});
    std::vector<const char*> arguments;
    // The pointers are taken only once the list of words is complete, since a growing vector would
    // move its strings and leave them dangling.
    for (const std::string& word : words) arguments.push_back(word.c_str());
    host.reset();
    host.emplace(
        std::get<HostOptions>(ParseHostOptions(static_cast<int>(arguments.size()), arguments.data())));
  }
  /// Which scripts a start ends up running.
  std::string Edition() { return RunUntilScriptsRun() ? Eval("Edition") : "none"; }
  std::string Watch() {
    Screenplay screenplay;
    // The screenplay joins after the first frame, so notes sent during that frame are not in the
    // text.
    RunFrames(1);
    Common::facade->RegisterResponder(screenplay);
    EXPECT_TRUE(RunUntilScriptsRun());
    return screenplay.text;
  }
  // A file that cannot be read gives the word missing, so callers can compare contents without
  // asking first whether the file is there.
  std::string FileAt(const std::string& path) { return Files::Read(folder / path).value_or("missing"); }
  /// A device that has taken the first update, 1.0.1, into a new data folder.
  void StartOnTheFirstUpdate() {
    // The game ends before its data folder is removed, so that nothing is still using the files.
    host.reset();
    fs::remove_all(folder / "data");
    Publish();
    LaunchOnline();
    ASSERT_EQ(Edition(), "new");
  }
  /// The paths that the server was asked for from its request `first` on.
  std::string FetchedSince(size_t first) {
    std::string paths;
    // The path comes without the query, so the version that is added to a download's address does
    // not show up here.
    for (const auto& request : std::views::drop(server.Requests(), first)) paths += request.path + " ";
    return paths;
  }

  HttpServer server;
};

TEST_F(StartUp, TheFirstStartExtractsAndUpdatesAndTheSecondDownloadsNothing) {
  Publish();
  LaunchOnline();
  // Extraction comes first and the comparison with the server after it, so the package's files are
  // in place before any download starts.
  EXPECT_EQ(Watch(),
            "check_start check_ok EXTRACT_START EXTRACT_DOING EXTRACT_END update_conf check_ok UPDATE_START "
            "UpdateMessage UPDATE_DOWNLOADOK_ONEFILE load_conf load_lua ");
  EXPECT_EQ(Edition(), "new");
  // The scripts are the last thing fetched, and their address carries the new version as a query.
  EXPECT_EQ(server.Requests().back().target, "/res/lua/lua_logic.ab?v=1.0.1");

  const size_t requests = server.Requests().size();
  LaunchOnline();
  EXPECT_EQ(Watch(), "check_start update_conf load_conf load_lua ");
  EXPECT_EQ(Edition(), "new");
  // The one request more is for md5_files.txt; its version equals the stored one, so not even the
  // list of files is fetched.
  EXPECT_EQ(server.Requests().size(), requests + 1);

  host.reset();
  // The package is now newer than both the data folder and the server's 1.0.1, so its scripts must
  // win over the downloaded ones.
  Pack("package", "1.0.2", "Edition = 'installed later'");
  LaunchOnline();
  EXPECT_EQ(Edition(), "installed later");
}

TEST_F(StartUp, AFileThatAnUpdateTakesBackToThePackagesBytesIsReadFromThePackageAgain) {
  // Once the scripts are the only difference, and once another file changes too, so that there is
  // also something to download.
  const ContentFiles alongside[] = {{}, {{"config/extra.txt", "changed beside it"}}};
  for (const ContentFiles& files : alongside) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstUpdate());

    host.reset();
    // These scripts have the same bytes as the package's, although the data folder holds the ones
    // of 1.0.1.
    Pack("update", "1.0.2", "Edition = 'old'", files);
    size_t requests = server.Requests().size();
    LaunchOnline();
    EXPECT_EQ(Edition(), "old") << files.size();
    // The scripts are in neither list of requests: the package already has those bytes, so they
    // are not downloaded.
    EXPECT_EQ(FetchedSince(requests), files.empty()
                                          ? "/res/md5_files.txt /res/files.txt "
                                          : "/res/md5_files.txt /res/files.txt /res/cfg/config_files.ab ");

    requests = server.Requests().size();
    LaunchOnline();
    EXPECT_EQ(Edition(), "old") << files.size();
    // The result has been stored, so the next start finds the versions equal and stops after the
    // first request.
    EXPECT_EQ(FetchedSince(requests), "/res/md5_files.txt ");
  }
}

// The later of two entries stands, and a file that the update downloads is never taken back. An older copy
// of the name in another folder goes all the same.
TEST_F(StartUp, AFileListedTwiceRunsTheBytesThatTheUpdateBrings) {
  // The last column follows from where the new bytes lie: at the scripts' own path they run, in
  // another folder they do not, and the package's scripts are used.
  const struct {
    const char* name;
    bool isPackageEntryFirst;
    std::string newerPath;
    std::string edition;
  } cases[] = {
      {"the package's entry first", true, kScripts, "newer"},
      {"the package's entry last", false, kScripts, "newer"},
      {"the package's entry last, the newer bytes in another folder", false, "elsewhere/lua_logic.ab", "old"},
  };
  for (const auto& [name, isPackageEntryFirst, newerPath, edition] : cases) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(StartOnTheFirstUpdate());

    host.reset();
    Pack("update", "1.0.2", "Edition = 'newer'");
    const std::string newer = FileAt(std::string("update/assets/") + kScripts);
    // In the first two cases this writes the same bytes to the same place; in the third it adds a
    // copy in the other folder.
    Files::Replace(folder / "update/assets" / newerPath, newer);
    const std::string packaged = FileAt(std::string("package/assets/") + kScripts);
    // An entry is the path, the MD5 in capitals and the size, with bars between them.
    const std::string packageEntry =
        fmt::format("{}|{}|{}", kScripts, ToUpper(Md5Hex(packaged)), packaged.size());
    const std::string published = FileAt("update/assets/files.txt");
    std::string list;
    for (const std::string_view line : Split(published, '\n')) {
      if (line.empty()) continue;
      const bool isScripts = line.starts_with(std::string(kScripts) + "|");
      if (isScripts && isPackageEntryFirst) list += packageEntry + "\n";
      // Only the path is exchanged; the rest of the line from the first bar on is kept, so
      // lua/lua_logic.ab|M|9 becomes elsewhere/lua_logic.ab|M|9.
      list +=
          isScripts ? newerPath + std::string(line.substr(line.find('|'))) + "\n" : std::string(line) + "\n";
      if (isScripts && !isPackageEntryFirst) list += packageEntry + "\n";
    }
    Files::Replace(folder / "update/assets/files.txt", list);
    LaunchOnline();
    EXPECT_EQ(Edition(), edition);
    // Compared inside EXPECT_TRUE, so that a failure does not print the bundle's bytes.
    EXPECT_TRUE(FileAt("data/velquorin/" + newerPath) == newer);

    const size_t requests = server.Requests().size();
    LaunchOnline();
    EXPECT_EQ(Edition(), edition);
    EXPECT_EQ(FetchedSince(requests), "/res/md5_files.txt ");
  }
}

TEST_F(StartUp, AnUpdateCanBringANewAssetWithItsDependency) {
  Publish({{"Assets/GameRes/BuildRes/UI/Gift.template",
            R"({"children": [{"template": "Assets/bow.template", "name": "bow"}]})"},
           {"Assets/bow.template", R"({"tag": "Silk"})"}});
  LaunchOnline();
  ASSERT_EQ(Edition(), "new");
  // Neither template is in the package. The child's tag is set only in the second one, so finding
  // it proves that the dependency was loaded as well.
  Eval("LuaHelper.GetPageManager():LoadUIPrefabClone('Gift', nil, function() end) or nil");
  EXPECT_EQ(Await("Gift/bow")->Tag(), "Silk");
}

TEST_F(StartUp, UpdatedScriptsOpenStackAndClosePagesByTouch) {
  ContentFiles pages;
  const auto addPage = [&pages](const std::string& name, int y) {
    // Doubled braces stand for single ones in the result; {0} is the page's name and {1} the
    // height of its key. The three heights differ, so that no key covers another.
    pages["Assets/GameRes/BuildRes/UI/" + name + ".template"] = fmt::format(
        R"({{"layer": "UI", "components": [{{"type": "Panel"}}], "children": [
          {{"name": "{0}Key", "position": [0, {1}, 0], "components": [{{"type": "Widget"}}, {{"type": "BoxCollider"}}]}}]}})",
        name, y);
  };
  addPage("Hall", 200);
  addPage("Shop", 0);
  addPage("Receipt", -200);
  // Each page notes its calls in heard, and its key runs the function given to Page. The Shop's
  // key does two things: it opens the Receipt at first, and closes the Shop once the Receipt's key
  // has set paid.
  Pack("update", "1.0.1", R"(
    ui, heard = LuaHelper.GetUIManager(), ""
    local function Page(name, onKey)
      _G[name] = {Awake = function(node) AutoFindWidget.Get(node):setCallBack(onKey) end}
      for _, step in ipairs{"OnShow", "Close", "PageOnFocus"} do
        _G[name][step] = function() heard = heard .. name .. "." .. step .. " " end
      end
    end
    Page("Hall", function() ui:OpenUI("Shop", 0, UIFormShowMode.HideOther, 0, 0, 0) end)
    Page("Shop", function()
      if paid then return ui:CloseUI() end
      ui:OpenUI("Receipt", UIFormType.PopUp, UIFormShowMode.ReverseChange, UIFormLucenyType.Lucency, 0, 0)
    end)
    Page("Receipt", function() paid = true ui:CloseUI() end)
    function GameManager.OnInitOK() ui:OpenUI("Hall", 0, UIFormShowMode.DestoryOther, 0, 0, 0) end)",
       pages);
  server.ServeFolder("/res/", folder / "update/assets");
  LaunchOnline();
  const auto openPages = [this] { return Eval("table.concat(ui.Open_UI_Name_List, ' ')"); };

  Tap("HallKey");
  Tap("ShopKey");
  Await("ReceiptKey");
  EXPECT_EQ(openPages(), "Hall Shop Receipt");
  // The start-up view is gone, and the Hall is hidden by the Shop although it is still in the list
  // of open pages.
  EXPECT_FALSE(Scenes::FindNode("InitView") || Scenes::FindNode("HallKey"));
  Tap("ShopKey");  // Lands on the mask.
  EXPECT_EQ(openPages(), "Hall Shop Receipt");

  Tap("ReceiptKey");
  EXPECT_EQ(openPages(), "Hall Shop");
  // The same key as before now closes the page, because paid is set.
  Tap("ShopKey");
  EXPECT_EQ(openPages(), "Hall");
  Tap("HallKey");
  // The Hall gets no Close when it is hidden, only PageOnFocus when it is back. The tap on the
  // mask left no trace, and the last Shop.OnShow comes from opening the Shop a second time.
  EXPECT_EQ(
      Eval("heard"),
      "Hall.OnShow Shop.OnShow Receipt.OnShow Shop.PageOnFocus Receipt.Close Shop.Close Hall.PageOnFocus "
      "Shop.OnShow ");
}

TEST_F(StartUp, ALargeUpdateWaitsForThePlayer) {
  // 6 << 20 is 6,291,456 bytes, enough to make start-up ask before it downloads.
  Publish({{"config/padding.txt", std::string(6 << 20, 'x')}});
  LaunchOnline();
  EXPECT_THAT(TextOf("update_lbl"), HasSubstr("本次更新文件的大小为6"));
  Tap("Button_cancle");
  EXPECT_EQ(Edition(), "old");
  // The refusal is not remembered: the next start asks again, and agreeing brings the update.
  LaunchOnline();
  Tap("Button_sure");
  EXPECT_EQ(Edition(), "new");
}

TEST_F(StartUp, AHeadlessRunTakesALargeUpdateAndEndsAtAFullPackagePrompt) {
  Publish({{"config/padding.txt", std::string(6 << 20, 'x')}});
  testing::internal::CaptureStderr();
  LaunchHeadless();
  const std::string edition = Edition();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(edition, "new");
  // The prompt is answered without a tap, and the log says so once, with the text that the player
  // would have read.
  EXPECT_EQ(Count(errors,
                  "[Log] Nobody holds the device, so start-up confirms for the player: "
                  "检测到更新资源，本次更新文件的大小为6"),
            1)
      << errors;

  // The entry offers version 2.0 as a whole new package of 7 bytes, the length of the word
  // package, which the prompt below shows as 7B.
  server.Serve("/res/md5_files.txt", {.body = ToUpper(Md5Hex("package")) + "|7|2.0|2.0|2.0|game/full.apk,0"});
  LaunchHeadless();
  // The scripts must never start: a new package cannot be confirmed on the player's behalf, so the
  // run ends with the prompt as its reason.
  EXPECT_FALSE(RunUntil([] { return LuaBehaviour::initialize; }));
  EXPECT_EQ(host->Finish(), ExitStatus::CannotGoOn);
  EXPECT_THAT(std::string(Application::Failure()),
              HasSubstr("检测到有新版本的游戏安装包，大小为7B，确认要下载更新吗？"));
  host.reset();
}

TEST_F(StartUp, TheUpdateScreenCountsFinishedFilesAndTheOneUnderWay) {
  Launch();
  ASSERT_TRUE(RunUntilScriptsRun());
  const auto send = [this](const char* note, std::any body) {
    Common::facade->SendNotification(note, std::move(body));
    RunFrames(1);
  };
  // One byte above 5 * 1,048,576 is enough to ask the player, while exactly that amount, two lines
  // on, is not.
  send("UPDATE_START", TransferPlan{5242881, 1});
  EXPECT_THAT(TextOf("update_lbl"), HasSubstr("5M"));
  send("UPDATE_START", TransferPlan{5242880, 2});
  EXPECT_FALSE(Scenes::FindNode("download"));
  send("UPDATE_DOWNLOADOK_ONEFILE", VerInfo::Parse("a|M|262144"));
  // 262,144 bytes are finished and 65,536 are under way, which makes 256 + 64 = 320 KB. Of 5,120
  // KB that is 6.25 percent, shown as 6.3.
  send("UpdateProgress", std::string("9KB/s|65536"));
  EXPECT_EQ(TextOf("bar_percent_lbl") + " " + TextOf("kb_lbl") + " " + TextOf("tishi_lbl"),
            "6.3% 9KB/s 当前下载：320KB/5M");
  // This is the second file of the two announced, so the screen closes although the bytes do not
  // add up to the plan.
  send("UPDATE_DOWNLOADOK_ONEFILE", VerInfo::Parse("b|M|1"));
  EXPECT_FALSE(Scenes::FindNode("shifangFile"));

  // A plan of 0 bytes must not divide by zero; it counts as complete.
  send("UPDATE_START", TransferPlan{0, 2});
  send("UPDATE_DOWNLOADOK_ONEFILE", VerInfo::Parse("a|M|0"));
  EXPECT_EQ(TextOf("bar_percent_lbl"), "100.0%");
}

// Only a broken file of the server is said with the log off; the log holds the rest.
TEST_F(StartUp, AFaultyServerLeavesTheFilesAsTheyWere) {
  Publish();
  const std::string good = FileAt(std::string("update/assets/") + kScripts);
  // The entry is well formed and its MD5 fits the file served below, so nothing but the path can
  // be the ground for leaving it out.
  const std::string escape = fmt::format("1.0.1\n../escaped|{}|1\n", ToUpper(Md5Hex("x")));
  server.Serve("/escaped", {.body = "x"});
  // Each entry replaces one file on the server. An empty last column means that nothing may be
  // said on the error stream.
  const struct {
    std::string path;
    HttpServer::Reply reply;
    std::string shown;
  } faults[] = {
      {kScripts, {.body = good, .status = 404}, ""},
      {kScripts, {.body = good, .cutAfter = 10}, ""},
      {kScripts, {.body = "another file"}, ""},
      {"files.txt",
       {.body = escape},
       "The update is left out: the server's files.txt is broken: the path \"../escaped\" leaves the data "
       "folder"},
      {"files.txt",
       {.body = "1.0.1\nlua/lua.ab|0A\n"},
       "The update is left out: the server's files.txt is broken: \"lua/lua.ab|0A\" has fewer than three "
       "fields"},
      {"files.txt", {.body = "<html>"}, "The update is left out: the server's files.txt is broken: "},
      {"md5_files.txt",
       {.body = "M|many|2.0"},
       "The update is left out: the server's md5_files.txt is broken: \"many\" is not a size"},
      {"md5_files.txt", {.body = "<html>"}, "The update is left out: the server's md5_files.txt is broken: "},
      {"md5_files.txt", {.status = 404}, ""},
      {"md5_files.txt",
       {.body = "M|1|2.0|2.0|2.0|../a.apk,0"},
       "The server asks for a new package, but \"../a.apk,0\" is no usable path and mode"},
      {"md5_files.txt",
       {.body = "M|1|2.0|2.0|2.0|file:///etc,1"},
       "The server asks for a new package, but \"file:///etc,1\" is no usable path and mode"},
  };
  for (const auto& [path, reply, shown] : faults) {
    SCOPED_TRACE(path + ": " + reply.body.substr(0, 40));
    server.Serve("/res/" + path, reply);
    testing::internal::CaptureStderr();
    LaunchOnline();
    const std::string edition = Edition();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(edition, "old");
    if (shown.empty()) {
      EXPECT_EQ(errors, "");
    } else {
      // The message has to come once and be the only line.
      EXPECT_EQ(Count(errors, "[Error] " + shown), 1) << errors;
      EXPECT_EQ(Count(errors, "\n"), 1) << errors;
    }
    // The data folder must still hold the scripts as the package brought them.
    EXPECT_TRUE(FileAt(std::string("data/velquorin/") + kScripts) ==
                FileAt(std::string("package/assets/") + kScripts));
    // A half-finished download would show as a third file in this folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "data/velquorin/lua"), {}), 2);
    // The proper file is put back, so each round has a single fault.
    server.Serve("/res/" + path, {.body = FileAt("update/assets/" + path)});
  }
  EXPECT_FALSE(fs::exists(folder / "data/escaped"));

  testing::internal::CaptureStderr();
  // Neither address can be reached, so the start goes on silently with the files that it has.
  Launch({"md5FileUrl=http://127.0.0.1:1/", "againmd5FileUrl=http://127.0.0.1:1/"});
  EXPECT_EQ(Edition(), "old");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Only the primary address is dead now, so the update must come over the second one, and the
  // flag records that.
  LaunchOnline("http://127.0.0.1:1/");
  EXPECT_EQ(Edition(), "new");
  EXPECT_TRUE(AppConst::IsUseBackNet);
}

TEST_F(StartUp, AListedDeviceIsADeveloperAndUpdatesWhateverTheVersion) {
  Publish({{"scripts/3rd/editor_xml_not_build/HouTaiCtrl.lua", "Edition = Edition .. ' with tools'"}});
  LaunchOnline();
  // The version offered is the package's own, which would normally mean no update. The device's
  // identifier on the second line makes the difference, and the words with tools show that the
  // developer script ran as well.
  server.Serve("/res/md5_files.txt", {.body = "M|1|1.0.0\n" + Device::Identifier()});
  EXPECT_EQ(Edition(), "new with tools");
}

TEST_F(StartUp, AStartThatWasCutShortIsCompletedByTheNext) {
  Publish({{"config/extra.txt", "a second file to download"}});
  const auto has = [this](const char* path) {
    return [=, this] { return fs::exists(folder / "data/velquorin" / path); };
  };
  // The moments follow the order of the work: the first extracted file, the scripts, the list that
  // completes the extraction, and a first file of the update that has arrived while others are
  // still to come.
  const std::function<bool()> moments[] = {
      has("AssetBundles/allasset.dep"), has(kScripts), has("files.txt"), [this] {
        return FileAt("data/velquorin/cfg/config_files.ab") == FileAt("update/assets/cfg/config_files.ab");
      }};
  for (const auto& moment : moments) {
    host.reset();
    fs::remove_all(folder / "data");
    LaunchOnline();
    ASSERT_TRUE(RunUntil(moment));
    // The launch breaks off the start before it and begins again on whatever that one left in the
    // data folder.
    LaunchOnline();
    EXPECT_EQ(Edition(), "new");
    // The right edition alone would not show a damaged file elsewhere, so everything in the
    // published list is compared by its MD5.
    const VersionFile published(FileAt("update/assets/files.txt"));
    for (const VerInfo& entry : published.filelist()) {
      EXPECT_EQ(ToUpper(Md5Hex(FileAt("data/velquorin/" + entry.path))), entry.md5) << entry.path;
    }
  }
}

TEST_F(StartUp, AFailedExtractionStopsStartUpAndAnUnreadableListRepeatsIt) {
  // A file stands where the folder lua is needed, so nothing can be written below it.
  Files::Replace(folder / "data/velquorin/lua", "a file in the folder's place");
  Launch();
  EXPECT_EQ(Edition(), "none");
  EXPECT_THAT(std::string(Application::Failure()), HasSubstr(".ab cannot be extracted: cannot write"));

  fs::remove(folder / "data/velquorin/lua");
  Launch();
  EXPECT_EQ(Edition(), "old");
  // The version is right but the entry behind it is cut short. The list is then not believed, and
  // the package is extracted once more.
  Files::Replace(folder / "data/velquorin/files.txt", "1.0.0\nhalf a li");
  Launch();
  EXPECT_THAT(Watch(), HasSubstr("EXTRACT_END"));
}

TEST_F(StartUp, APackageFileListedOutsideTheDataFolderIsNotExtracted) {
  const std::string listEntry = std::string(BuiltIn::kFolder) + VersionFile::kListFile;
  std::vector<BundleEntry> entries = BundleFile::Decode(FileAt("package/built_in.ab")).value();
  for (BundleEntry& entry : entries) {
    // The entry is added to the package's own list, with the MD5 and the size of the file that is
    // put into the package below.
    if (entry.path == listEntry) entry.bytes += fmt::format("../escaped.txt|{}|1\n", ToUpper(Md5Hex("x")));
  }
  Files::Replace(folder / "package/built_in.ab", BundleFile::Encode(entries));
  Files::Replace(folder / "package/escaped.txt", "x");

  Launch();
  // One that reads where it is told, so that only the data folder's check stands in the way.
  const JavaRef loader = JavaObject::Make("com.kovri.assetloadsdk.AssetLoad");
  loader->Define("loadFile", 1, [this](const JavaArguments& path) {
    return JavaValue(FileAt("package/assets/" + path[0].AsText()));
  });
  Java::RegisterClass(loader);
  EXPECT_EQ(Edition(), "none");
  EXPECT_THAT(
      std::string(Application::Failure()),
      HasSubstr("../escaped.txt cannot be extracted: the path \"../escaped.txt\" leaves the data folder"));
  EXPECT_FALSE(fs::exists(folder / "data/escaped.txt"));
}

TEST_F(StartUp, AStartUpViewWithoutItsWidgetsStopsStartUp) {
  // The node checkRes_lbl is there but has no components, so the lookup fails at its label and not
  // at its name.
  Pack("package", "1.0.0", "",
       {{"Assets/GameRes/BuildRes/UI/Login/Prefabs/InitView.template",
         R"({"children": [{"name": "checkRes"}, {"name": "checkRes_lbl"}]})"}});
  Launch();
  EXPECT_EQ(Edition(), "none");
  EXPECT_THAT(std::string(Application::Failure()), HasSubstr("\"checkRes_lbl\" has no Label"));
}

TEST_F(StartUp, TheScriptsMayFillOrReplaceTheClassOfTheirModulesName) {
  // The scripts may use the existing table, keep it if there is one, or put a new one in its
  // place; the hooks must be found in each case.
  for (const std::string module : {"", "GameManager = GameManager or {}", "GameManager = {}"}) {
    host.reset();
    // The table is noted before the module's line can replace GameManager. The Init defined here
    // raises an error, so start-up would fail if it called this one instead of the native method.
    Pack("package", "1.0.0", "tables = GameManager.staticDataModel " + module + R"(
      function GameManager.OnInitOK() Edition = 'mine' end
      function GameManager.Init() error('not the native one') end)");
    fs::remove_all(folder / "data");
    Launch();
    EXPECT_EQ(Edition(), "mine") << module;
    EXPECT_EQ(Eval("tables ~= nil and tables == LuaHelper.GetType('GameManager').staticDataModel"), "true");
    EXPECT_EQ(Eval("LuaHelper.GetGameManager().Init ~= GameManager.Init"), "true");
  }
}

TEST_F(StartUp, ARestartWithinOneRunOnlyLoadsAgain) {
  LaunchOnline();
  ASSERT_EQ(Edition(), "old");
  const size_t requests = server.Requests().size();
  const auto hasFreshScripts = [this] {
    // While the scene loads again there may be no script manager, or one without a Lua state, so
    // both are checked before anything is evaluated.
    return Common::luaManager && Common::luaManager->Lua() && Eval("Edition") == "old";
  };

  // Overwriting the global marks the old scripts; seeing old again means that new ones were
  // loaded.
  Eval("rawset(_G, 'Edition', 'used')");
  Common::gameManager->GetNode().DestroyNow();
  ASSERT_TRUE(SceneLoad::Now(BuiltIn::Settings().firstScene, SceneMode::Single));
  EXPECT_TRUE(RunUntil(hasFreshScripts));
  EXPECT_FALSE(Scenes::FindNode("InitView"));
  // No request was added, so neither the check nor a download was repeated.
  EXPECT_EQ(server.Requests().size(), requests);
}

TEST_F(StartUp, ACheckThatTheScriptsAskForUpdatesTheFilesAndLeavesThemRunning) {
  Publish();
  // The first check fails on purpose, so that the packaged scripts are running when the update
  // becomes available.
  server.Serve("/res/md5_files.txt", {.status = 404});
  LaunchOnline();
  ASSERT_EQ(Edition(), "old");
  server.Serve("/res/md5_files.txt", {.body = FileAt("update/assets/md5_files.txt")});
  Eval("LuaHelper.GetGameManager():Init() or nil");
  // The list begins with the new version once the update has been stored.
  EXPECT_TRUE(RunUntil([this] { return FileAt("data/velquorin/files.txt").starts_with("1.0.1"); }));
  RunFrames(60);
  EXPECT_TRUE(host->IsRunning());
  // The files are new but the Lua state is not: the new scripts take effect only at a later start.
  EXPECT_EQ(Edition(), "old");
}

TEST_F(StartUp, TheFullPackagePromptsDownloadInstallBrowseAndQuit) {
  const auto offer = [this](const std::string& pathAndMode) {
    server.Serve("/res/md5_files.txt",
                 {.body = ToUpper(Md5Hex("package")) + "|7|2.0|2.0|2.0|" + pathAndMode});
  };
  int installs = 0;
  const auto launch = [&] {
    LaunchOnline();
    // The installer is replaced by one that only counts its calls, and this is done again after
    // each launch.
    const JavaRef installer = JavaObject::Make("InstallAPK");
    installer->Define("Start", 1, [&installs](const JavaArguments&) { ++installs; });
    Java::RegisterClass(installer);
  };

  offer("game/full.apk,0");
  // Seven bytes, as many as the announced package has, so the size fits and only the MD5 can give
  // it away.
  server.Serve("/res/game/full.apk", {.body = "trojan!"});
  launch();
  EXPECT_EQ(TextOf("sure_name_lbl"), "下  载");
  Tap("Button_sure");
  // The download is dropped, nothing is installed, and the game goes on with the files it has.
  EXPECT_EQ(Edition(), "old");
  EXPECT_EQ(installs, 0);

  server.Serve("/res/game/full.apk", {.body = "package"});
  launch();
  Tap("Button_sure");
  ASSERT_TRUE(RunUntil([&] { return installs == 1; }));
  // The download of the last run is still there and fits, so the button now offers to install it
  // without another download.
  launch();
  EXPECT_EQ(TextOf("sure_name_lbl"), "安  装");
  Tap("Button_sure");
  EXPECT_EQ(installs, 2);

  // Mode 1 opens an address outside the game instead of downloading a file.
  for (const std::string address : {"market://details?id=com.example", "http://127.0.0.1/shop"}) {
    offer(address + ",1");
    launch();
    Tap("Button_sure");
    EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre(address));
  }
  // This answers the prompt of the last address, which is still open: declining a new package ends
  // the game before any script runs.
  Tap("Button_cancle");
  EXPECT_FALSE(host->IsRunning() || LuaBehaviour::initialize);

  offer("javascript:alert(1),1");
  launch();
  EXPECT_EQ(Edition(), "old") << "an unusable address leaves the old package running";
}

TEST_F(StartUp, TheHeartbeatCountsOnlyLoggedInTime) {
  Launch();
  ASSERT_TRUE(RunUntilScriptsRun());
  // The scripts' sender is replaced by a counter, which stays nil until the first beat.
  Eval("rawset(_G, 'DataParser', {SendCSPlayerHeartbeat = function() beats = (beats or 0) + 1 end})");
  // Each round lasts 15 seconds at 60 frames a second. After rounds one and two only 15 seconds
  // count and no beat has come; the third makes 30 and brings one. The time logged out thus
  // neither counts nor clears what was counted before.
  for (const bool loggedIn : {true, false, true}) {
    EXPECT_EQ(Eval("beats"), "nil");
    SocketClient::loggedIn = loggedIn;
    RunFrames(15 * 60);
  }
  EXPECT_EQ(Eval("beats"), "1");
}

}  // namespace
