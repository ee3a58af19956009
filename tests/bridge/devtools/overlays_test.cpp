/*
 * Tests the developer overlays on a running engine: the on-screen console, the frame rate label
 * and the dump of node paths. The console tests write to the log, feed in touches at fixed places
 * and then look at the stored entries or count black pixels in a picture of the screen. The other
 * two add a component and check the number or the text file it produces.
 */
#include "bridge/devtools/add_node_path_to_txt_behaviour.h"
#include "bridge/devtools/on_screen_console.h"
#include "bridge/devtools/show_fps.h"
#include "platform/core/files.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "resources/settings/app_const.h"
#include "support/platform/engine_test.h"
#include "support/platform/pixels.h"

namespace {

namespace InputFeed = platform::InputFeed;
namespace Log = platform::Log;
using platform::LogKind;
using testing::ElementsAre;

class Console : public EngineTest {
 protected:
  // Members are initialised before this body runs, so the console already exists during this first
  // frame.
  Console() { RunFrames(); }

  /// From the top left, as the console is laid out.
  void Tap(float x, float y) {
    // Input counts y from the bottom, so the height is turned round here.
    InputFeed::FingerDown(0, {x, platform::Screen::Height() - y});
    InputFeed::FingerUp(0);
    RunFrames(3);
  }

  /// Pixels of an entry's black text in the top line of the window.
  static int InkInFirstLine() { return CountPixels(TakePicture(), {24, 918, 500, 28}, IsRgb(0, 0, 0)); }

  // Hidden at first; a tap at (500, 540) or the held gesture shows it.
  OnScreenConsole& console = Node::Create("Console").Add<OnScreenConsole>();
};

TEST_F(Console, KeepsTheNewestOfEachKindAndOnlySomeTraces) {
  Log::Write({LogKind::Error, "broken", "at Door"});
  // Writes 1001 entries, one more than is kept, so "0" drops out and "1" becomes the oldest. The
  // limit holds for each kind alone: the earlier error survives. Its trace is stored as an entry
  // of its own, while plain log messages lose theirs.
  for (int i = 0; i <= 1000; ++i) Log::Write({LogKind::Log, std::to_string(i), "at Door"});
  EXPECT_THAT(console.Entries(LogKind::Error), ElementsAre("broken", "at Door"));
  EXPECT_EQ(console.Entries(LogKind::Log).size(), 1000u);
  EXPECT_EQ(console.Entries(LogKind::Log).front(), "1");

  console.DestroyNow();
  RunFrames();
  // The destroyed console must have stopped listening, or this message would reach a dead object.
  Log::Info("nobody listens");
  EXPECT_FALSE(OnScreenConsole::Instance());
}

TEST_F(Console, ButtonsShowClearAndSwitchTheNetworkLog) {
  Log::Warning("one");
  Log::Info("two");
  // The same place clears the entries once the window is open, as the later tap shows.
  Tap(500, 640);
  EXPECT_EQ(console.Entries(LogKind::Log).size(), 1u) << "there is no clear button while it is hidden";

  Tap(500, 540);
  ASSERT_TRUE(console.Visible);
  // The flag is static and may hold either value here, so the test compares it with what it was.
  const bool wasLogging = AppConst::IsPrintLog;
  Tap(500, 740);
  EXPECT_NE(AppConst::IsPrintLog, wasLogging);
  Tap(500, 640);
  EXPECT_TRUE(console.Entries(LogKind::Warning).empty() && console.Entries(LogKind::Log).empty());
  for (const auto& kind : platform::EnumEntries<LogKind>()) {
    EXPECT_EQ(console.ScrollPosition(static_cast<LogKind>(kind.value)), Vec2(0, 1)) << kind.name;
  }
  Tap(500, 540);
  EXPECT_FALSE(console.Visible);
}

TEST_F(Console, HeldGestureFlipsItOnceInTwoSeconds) {
  // Lets two seconds pass first, so that the gesture can take effect as soon as the fingers are
  // down.
  RunSeconds(2);
  for (const int finger : {0, 1, 2}) InputFeed::FingerDown(finger, {10, 10});
  // The window opened at once and is still open after 1.9 s. At 2.1 s the fingers, never lifted,
  // have flipped it a second time.
  RunSeconds(1.9f);
  EXPECT_TRUE(console.Visible);
  RunSeconds(0.2f);
  EXPECT_FALSE(console.Visible);
}

TEST_F(Console, ChosenTabShowsItsNewestEntriesAndScrollsBack) {
  console.Visible = true;
  Log::Warning("最早的警告 the oldest warning");
  // The empty entries leave no ink. They push the oldest warning out of sight, so ink in the first
  // line proves that the view was scrolled back.
  for (int i = 0; i < 60; ++i) Log::Warning("");
  Log::Warning("The newest warning is long enough to be wrapped over two lines.");
  RunFrames();
  EXPECT_EQ(CountPixels(TakePicture(), {24, 16, 500, 30}, IsRgb(0, 0, 0)), 0) << "the error tab is empty";

  // Chooses the warning tab. The newest entry then shows at the bottom, in the strip that was
  // blank for errors.
  Tap(288, 40);
  EXPECT_GT(CountPixels(TakePicture(), {24, 16, 500, 30}, IsRgb(0, 0, 0)), 100);
  EXPECT_EQ(InkInFirstLine(), 0);
  InputFeed::PointerMove({200, 500});
  InputFeed::TurnWheel(100);
  RunFrames();
  EXPECT_GT(InkInFirstLine(), 100);
}

// Fails whenever its window is drawn, to show that the rest of the console goes on working.
struct ConsoleWithoutFont : OnScreenConsole {
  void ShowWindow() override { throw std::runtime_error("the font is gone"); }
};

TEST_F(Console, AnErrorWhileDrawingTheWindowIsLoggedAndTheButtonsGoOn) {
  // Removes the fixture's console, so that the broken one alone listens and draws.
  console.DestroyNow();
  auto& broken = Node::Create("Broken").Add<ConsoleWithoutFont>();
  RunFrames();
  broken.Visible = true;
  RunFrames(2);
  // The exception ends up in the console's own entries and does not escape to the engine.
  EXPECT_THAT(broken.Entries(LogKind::Exception), testing::Contains("the font is gone"));
  EXPECT_THAT(TakeUnhandled(), testing::IsEmpty());
  Tap(500, 540);
  EXPECT_FALSE(broken.Visible);
}

using DeveloperAids = EngineTest;

TEST_F(DeveloperAids, FrameRateIsMeasuredOncePerInterval) {
  const ShowFPS& label = Node::Create("Fps").Add<ShowFPS>();
  // 19 frames of 0.05 s make 0.95 s, which is short of one interval, so no rate is known yet. The
  // next 30 frames go past it and give 1 / 0.05 = 20.
  for (int frame = 0; frame < 19; ++frame) engine.RunFrame(0.05f);
  EXPECT_EQ(label.Fps(), 0);
  for (int frame = 0; frame < 30; ++frame) engine.RunFrame(0.05f);
  EXPECT_NEAR(label.Fps(), 20, 0.01f);
}

TEST_F(DeveloperAids, NodeDumpStartsAfreshAndAppendsOnEveryEnabling) {
  const auto workingFolder = std::filesystem::current_path();
  // The dump uses a relative file name, so the test moves into its own folder and goes back before
  // checking.
  std::filesystem::current_path(folder.Path());
  platform::Files::Replace(folder / "nodeInfo.txt", "stale\n");
  Node& page = Build(R"({"name": "Page", "children": [
    {"name": "A", "active": false, "children": [{"name": "Page", "children": [{"name": "B"}]}]}]})");
  Component& dump = page.Add<AddNodePathToTxtBehaviour>();
  dump.SetEnabled(false);
  // Adding the component wrote the first dump and this writes the second. The stale text is gone,
  // but the first dump stays.
  dump.SetEnabled(true);
  std::filesystem::current_path(workingFolder);

  // Inactive nodes are listed too, and the root itself is not. A path stops below the nearest
  // ancestor that has the root's name, so B, under the inner "Page", is just "B".
  const std::string once = "A===>A\nPage===>A/Page\nB===>B\n";
  EXPECT_EQ(platform::Files::Read(folder / "nodeInfo.txt"), once + once);
}

}  // namespace
