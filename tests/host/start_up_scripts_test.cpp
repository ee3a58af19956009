/*
 * Runs a small game for each way in which a script can fail and checks the exit status and the
 * recorded reason. Play packs the script as a package, launches it, runs frames until the game
 * ends by itself and hands back the status, leaving the reason in the fixture's failure field.
 * Each round therefore overwrites the reason of the one before, and it has to be read before the
 * next.
 */
#include "platform/core/application.h"
#include "support/host/game_test.h"

using testing::HasSubstr;

namespace {

class StartUpScripts : public GameTest {
 protected:
  /// Plays the game until it ends by itself, and answers how it ended.
  ExitStatus Play(const std::string& script) {
    // A data folder of the same version would keep the scripts of the game before.
    std::filesystem::remove_all(folder / "data");
    // The developer script always fails, so a game that ends well or for another reason has not
    // run it.
    Pack("package", "1.0.0", script,
         {{"scripts/3rd/editor_xml_not_build/HouTaiCtrl.lua", "error('the developer tools broke')"}});
    Launch();
    // The condition never holds, so only the end of the game, or the limit on waiting, stops the
    // frames.
    EXPECT_FALSE(RunUntil([] { return false; }));
    const ExitStatus status = host->Finish();
    // The reason is copied after Finish and before the host is destroyed.
    failure = platform::Application::Failure();
    host.reset();
    return status;
  }

  std::string failure;
};

TEST_F(StartUpScripts, AnErrorOfStartUpEndsTheRunAndALaterOneOnlyCounts) {
  // The first three fail while the scripts start. The fourth has already asked to quit when its
  // handler fails, so the error changes the status but leaves no reason.
  const std::tuple<const char*, ExitStatus, const char*> cases[] = {
      {"require 'Pages/Gone'", ExitStatus::CannotGoOn, "module 'Pages/Gone' not found"},
      {"GameManager = {OnInitPlatId = function() error('no platform') end}", ExitStatus::CannotGoOn,
       "no platform"},
      {"AppConst.IsGm = true", ExitStatus::CannotGoOn, "the developer tools broke"},
      {"GameManager = {OnInitPlatId = function() Application.Quit() end,"
       " OnApplicationQuit = function() error('late') end}",
       ExitStatus::UnhandledError, ""},
  };
  for (const auto& [script, status, reason] : cases) {
    EXPECT_EQ(Play(script), status) << script;
    if (*reason) {
      EXPECT_THAT(failure, testing::AllOf(HasSubstr("The start-up scripts failed"), HasSubstr(reason)));
    } else {
      EXPECT_EQ(failure, "");
    }
  }
}

}  // namespace
