/*
 * Checks the host from both sides: in process, by building a Host and reading the engine's state
 * after the run, and as real programs, by looking at exit status and standard error. Ending is a
 * tiny game that finishes in a chosen way, and HostRun packs it into a temporary folder or runs
 * commands there. Status 0 stands for success, 1 for a game that cannot go on and 2 for bad
 * options.
 */
#include "host/host.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include "host/command_line.h"
#include "pack/packer.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "resources/settings/app_const.h"
#include "support/platform/engine_test.h"
#include "support/resources/packed_content.h"

using namespace platform;
using testing::HasSubstr;

namespace {

/// A whole game: it ends in its third frame, in the way that its scene says.
struct Ending : Component {
  void DeclareFields(Fields& fields) override { fields("how", how); }

  void OnFrameStep() override {
    if (Clock::Frame() < 3) return;
    how == "fail" ? Application::Fail("no luck") : Application::Quit();
  }
  // The result is the running total read as a bool, so it is true from the first quit message on.
  bool OnMessage(const Message& message) override { return quitsHeard += message.name == kApplicationQuit; }
  void OnDestroyed() override {
    // Thrown during teardown, after the game has already asked to quit, so the status must still
    // be able to change that late.
    if (how == "throw") throw std::runtime_error("too late");
  }

  std::string how;
  // Static, because the component is gone by the time the test reads the count.
  static inline int quitsHeard = 0;
};

class HostRun : public testing::Test {
 protected:
  HostOptions Game(const std::string& how) {
    WriteContent(folder / "content",
                 {{"settings.json", R"({"firstScene": "Start"})"},
                  {"resources/Start.scene",
                   R"({"nodes": [{"components": [{"type": "Ending", "how": ")" + how + "\"}]}]}"}});
    // This engine serves only the packing and ends before the caller builds a Host from the
    // returned options.
    const Engine engine;
    RegisterComponents<Ending>();
    pack::Pack(folder / "content", folder / "package", {1, 0, 0});
    return {.package = folder / "package", .data = folder / "data", .headless = true};
  }

  /// Runs one of the two programs and keeps what it wrote to standard error.
  int Status(const std::string& command) {
    // Commands run inside the temporary folder, so short names such as p and d in the tests land
    // there and vanish with it.
    const std::string errorFile = folder / "errors";
    const int status = std::system(fmt::format("cd '{}' && '{}'/{} >/dev/null 2>'{}'", folder.Path().string(),
                                               PROGRAM_FOLDER, command, errorFile)
                                       .c_str());
    errors = Files::Read(errorFile).value_or("");
    // A program ended by a signal has no exit status; -1 matches none of the expected values.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempFolder folder;
  std::string errors;
};

TEST_F(HostRun, TheStatusTellsHowTheGameEnded) {
  const std::pair<const char*, ExitStatus> cases[] = {
      {"quit", ExitStatus::Success}, {"fail", ExitStatus::CannotGoOn}, {"throw", ExitStatus::UnhandledError}};
  for (const auto& [how, status] : cases) {
    Ending::quitsHeard = 0;
    Host host(Game(how));
    // Keeps the errors provoked here out of the test's own output.
    Log::SetEcho(Log::Echo::Never);
    EXPECT_EQ(host.Run(), status) << how;
    EXPECT_EQ(Clock::Frame(), 3);
    // A failing game is told about the quit once, just like one that quits by itself.
    EXPECT_EQ(Ending::quitsHeard, 1);
  }
}

TEST_F(HostRun, OptionsShapeOneRunAndNotTheNext) {
  const HostOptions plain = Game("quit");
  // The package is given twice to show that the later value wins; "overruled" does not exist as a
  // package.
  const char* arguments[] = {
      "velquorin", "--package",        "overruled",  "--package", plain.package.c_str(),
      "--data",    plain.data.c_str(), "--headless", "--offline", "--frames",
      "2",         "--screen",         "720x1280",   "--set",     "WebUrl=http://127.0.0.1/?a=b",
      "--set",     "Plat_Id=8"};
  {
    Host host(std::get<HostOptions>(ParseHostOptions(std::size(arguments), arguments)));
    EXPECT_EQ(host.Run(), ExitStatus::Success);
    // The frame limit ends the run before the game's own end in frame 3.
    EXPECT_EQ(Clock::Frame(), 2);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_EQ(Device::NetworkReachability(), Reachability::None);
    EXPECT_TRUE(Device::Profile().unattended);
    // Only the first "=" separates name from value, so the one inside the address is kept.
    EXPECT_EQ(AppConst::WebUrl, "http://127.0.0.1/?a=b");
    EXPECT_EQ(AppConst::ServerDircName(), "Android_PellwinRes_GF_WORLD");
  }
  // Building the host is enough to bring the defaults back; it is not run.
  const Host next(plain);
  // These options are headless too, so being unattended must come from something else on the
  // command line above.
  EXPECT_FALSE(Device::Profile().unattended);
  EXPECT_EQ(AppConst::Plat_Id, 0);
  EXPECT_EQ(AppConst::ServerDircName(), "Android_PellwinRes_GF");
}

TEST_F(HostRun, BadOptionsEndWithStatusTwo) {
  // Package and data are given each time, so only the appended option can be the cause.
  for (const char* options : {"--frames -1", "--seed x", "--screen 0x5", "--screen 576", "--set Nothing=1",
                              "--set IsGm=maybe", "--set AppName=x", "--set WebUrl", "--what", "stray"}) {
    EXPECT_EQ(Status(fmt::format("velquorin --package p --data d {}", options)), 2) << options;
    EXPECT_FALSE(errors.empty());
  }
  // In turn: no data folder, one folder too few, one too many, and a version that is incomplete.
  for (const char* command : {"velquorin --package p", "velquorin-pack a", "velquorin-pack a b c",
                              "velquorin-pack a b --version 1"}) {
    EXPECT_EQ(Status(command), 2) << command;
  }
  // Help succeeds without the options that a run requires.
  EXPECT_EQ(Status("velquorin --help"), 0);
}

TEST_F(HostRun, AMissingOrDamagedPackageEndsWithStatusOneAndTheReason) {
  EXPECT_EQ(Status("velquorin-pack nowhere p"), 1);
  EXPECT_THAT(errors, HasSubstr("nowhere: there is no such folder"));
  // The failed packing left nothing at p, so the package is reported as absent.
  EXPECT_EQ(Status("velquorin --package p --data d --headless"), 1);
  EXPECT_THAT(errors, HasSubstr("there is no package"));
  // Now a file does exist, so the complaint has to be about its content.
  Files::Replace(folder / "p/built_in.ab", "VQB1 and rubbish");
  EXPECT_EQ(Status("velquorin --package p --data d --headless"), 1);
  EXPECT_THAT(errors, HasSubstr("damaged"));
}

TEST_F(HostRun, AStartUpWhoseScriptsBreakOffEndsWithStatusOneAndTheError) {
  std::filesystem::copy(SAMPLE_CONTENT, folder / "content", std::filesystem::copy_options::recursive);
  ASSERT_TRUE(std::filesystem::remove(folder / "content/scripts/Pages/QuitPage.lua"));
  // Packing succeeds without the script; its absence only shows when the start-up scripts ask for
  // it.
  ASSERT_EQ(Status("velquorin-pack content p"), 0) << errors;
  // Without the fault the game would run until the frames are used up.
  EXPECT_EQ(Status("velquorin --package p --data d --headless --offline --frames 3000"), 1);
  // Both the general reason and the script's own error must reach standard error.
  EXPECT_THAT(errors, testing::AllOf(HasSubstr("Cannot go on: The start-up scripts failed"),
                                     HasSubstr("module 'Pages/QuitPage' not found")));
}

TEST_F(HostRun, TheGamesOwnLogShowsOnlyWhenAskedFor) {
  const std::string run =
      "velquorin --package '" SAMPLE_PACKAGE "' --data d --headless --offline --frames 600";
  ASSERT_EQ(Status(run), 0) << errors;
  // A normal run writes nothing at all to standard error, so any output there means trouble.
  EXPECT_EQ(errors, "");
  ASSERT_EQ(Status(run + " --verbose"), 0) << errors;
  EXPECT_THAT(errors, HasSubstr("vo.sceneInfoID=="));
}

TEST_F(HostRun, TheSamplePacksToTheSameBytesAgainAndStarts) {
  ASSERT_EQ(Status("velquorin-pack '" SAMPLE_CONTENT "' p"), 0) << errors;
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing both archives.
  EXPECT_TRUE(Files::Read(folder / "p/built_in.ab") == Files::Read(SAMPLE_PACKAGE "/built_in.ab"));
  // Ten frames suffice to show that the fresh package loads and starts.
  EXPECT_EQ(Status("velquorin --package p --data d --headless --offline --frames 10"), 0) << errors;
}

}  // namespace
