// The sample as it is shipped, updated from a loopback web server.

#include <fstream>

#include "bindings/all_components.h"
#include "pack/packer.h"
#include "platform/widgets/label.h"
#include "support/host/game_test.h"
#include "support/platform/http_server.h"
#include "ui/pages/ui_manager.h"

using namespace platform;

namespace {

class SampleUpdate : public GameTest {
 protected:
  /// The sample with one script changed, so that the update has a file to bring.
  void Publish(const std::string& version) {
    // The running game ends before the content is packed under an engine of its own, which is gone
    // again when this method returns.
    host.reset();
    const TempFolder content;
    std::filesystem::copy(SAMPLE_CONTENT, content.Path(), std::filesystem::copy_options::recursive);
    // The copy is changed, not the sample itself. The added line is a Lua comment, so the file's
    // bytes differ while the script does the same.
    std::ofstream(content / "scripts/Logic/Purse.lua", std::ios::app) << "-- " << version << "\n";
    const Engine engine;
    RegisterAllComponents();
    pack::Pack(content.Path(), folder / "update", Version::Parse(version));
    server.ServeFolder("/res/", folder / "update/assets");
  }

  void Start(bool online) {
    // An offline start passes no settings at all; an online one points all three addresses at the
    // loopback server.
    std::vector<std::string> settings;
    if (online) {
      settings = {"ServerDircName=res", "md5FileUrl=" + server.Url(), "againmd5FileUrl=" + server.Url(),
                  "WebUrl=" + server.Url()};
    }
    host.emplace(HostOptions{.package = SAMPLE_PACKAGE,
                             .data = folder / "data",
                             .headless = true,
                             .offline = !online,
                             .settings = settings});
  }

  // Reads the version off the settings page, which it opens by touch once the pages take input.
  std::string VersionInSettings() {
    Await("Settings");
    EXPECT_TRUE(RunUntil([] { return Common::uiManager->UILockCount == 0; }));
    Tap("Settings");
    return Await("Version")->GetInChildren<Label>()->Text();
  }

  HttpServer server;
};

TEST_F(SampleUpdate, TheSettingsShowTheVersionThatRuns) {
  Start(false);
  EXPECT_EQ(VersionInSettings(), "Version 1.0.0");

  Publish("1.0.1");
  Start(true);
  EXPECT_EQ(VersionInSettings(), "Version 1.0.1");
  // The update changes what the data folder holds, not the installed package, so the package's
  // version stays as it was.
  EXPECT_EQ(Eval("AppConst.packageVersion"), "1.0.0");

  // Without a server the version can only come from the files that the start before has stored.
  Start(false);
  EXPECT_EQ(VersionInSettings(), "Version 1.0.1") << "the data folder still holds the update";
}

}  // namespace
