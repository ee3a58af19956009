/*
 * Packs the sample content with a test's own scripts, runs the package in a headless host and
 * drives that host frame by frame. Pack has to come before Launch, which opens the package named
 * "package", and Launch before the frame methods, which use `host` without asking whether it is
 * filled. Await waits through RunUntil, and Tap and TextOf find their nodes through Await, so they
 * can be called before the node exists.
 */
#include "support/host/game_test.h"

#include "bindings/all_components.h"
#include "bridge/script/lua_behaviour.h"
#include "bridge/script/lua_manager.h"
#include "pack/packer.h"
#include "platform/core/clock.h"
#include "platform/device/input.h"
#include "platform/scene/scene.h"
#include "platform/widgets/label.h"
#include "support/platform/widget_test.h"

using namespace platform;

GameTest::~GameTest() {
  if (host) {
    EXPECT_NE(host->Finish(), ExitStatus::UnhandledError);
  }
}

void GameTest::Pack(const std::string& name, const std::string& version, const std::string& script,
                    ContentFiles files) {
  // The package is put together in a scratch copy, so the sample folder stays as it is.
  const TempFolder content;
  std::filesystem::copy(SAMPLE_CONTENT, content.Path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove_all(content / "scripts");
  if (files.contains("config/client_role.txt")) std::filesystem::remove_all(content / "config");
  // An insert leaves a key that is already there alone, so a test can bring its own
  // "scripts/Main.lua" in `files` and it wins over this stub. The same goes for
  // "scripts/Logic/GameManager.lua", where an entry in `files` wins over `script`.
  files.insert({{"scripts/Main.lua", "function Main() end function CreateNewTable() return {} end"},
                {"scripts/Logic/Network.lua", "PageViewToFixedUI = {}"},
                {"scripts/Logic/GameManager.lua", script}});
  WriteContent(content.Path(), files);
  const Engine engine;
  RegisterAllComponents();
  pack::Pack(content.Path(), folder / name, Version::Parse(version));
}

void GameTest::Launch(std::vector<std::string> settings) {
  EXPECT_EQ(Log::UnhandledCount(), 0);
  // Emplace destroys the host of an earlier launch before it builds the next, so two never live at
  // once.
  host.emplace(HostOptions{.package = folder / "package",
                           .data = folder / "data",
                           .headless = true,
                           .seed = seed,
                           .offline = settings.empty(),
                           .settings = settings});
}

void GameTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) host->RunFrame();
}

bool GameTest::RunUntil(const std::function<bool()>& condition) {
  const double deadline = Clock::MonotonicSeconds() + 60;
  // The condition is asked before the first frame, so one that already holds costs no frame.
  while (!condition()) {
    if (!host->IsRunning() || Clock::MonotonicSeconds() > deadline) return false;
    host->RunFrame();
  }
  return true;
}

bool GameTest::RunUntilScriptsRun() {
  return RunUntil([] { return LuaBehaviour::initialize; });
}

Handle<Node> GameTest::Await(const std::string& name) {
  EXPECT_TRUE(RunUntil([&name] { return bool(Scenes::FindNode(name)); })) << name;
  return Scenes::FindNode(name);
}

void GameTest::Tap(const std::string& name) {
  const Handle<Node> node = Await(name);
  // The touch point is worked out after these frames, so a node that moves during them is touched
  // where it then stands.
  RunFrames(2);
  InputFeed::FingerDown(0, ScreenPointOf(node));
  // Press and release each get a frame of their own, so the game does not receive both in the same
  // one.
  RunFrames(1);
  InputFeed::FingerUp(0);
  RunFrames(1);
}

std::string GameTest::TextOf(const std::string& label) { return Await(label)->Get<Label>()->Text(); }

std::string GameTest::Eval(const std::string& expression) {
  // The text has to be an expression, not a statement: "1 + 1" runs as "return tostring(1 + 1)"
  // and gives "2".
  return Common::luaManager->Lua()->DoString("return tostring(" + expression + ")").AsText();
}

int GameTest::Count(std::string_view text, std::string_view part) {
  int count = 0;
  // The search goes on behind each match, so matches do not overlap: "aa" is counted twice in
  // "aaaa", not three times.
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
  return count;
}
