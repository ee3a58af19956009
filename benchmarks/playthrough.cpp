/*
 * Drives the headless game frame by frame and reaches into its scripts to start battles and to ask
 * about them. Every wait runs frames until a condition holds. ReachHomePage comes before Call and
 * AwaitFight, because it loads the script whose functions they use.
 */
#include "playthrough.h"

#include <fmt/core.h>

#include "bridge/script/lua_behaviour.h"
#include "bridge/script/lua_manager.h"
#include "figures.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/lua/state.h"

using namespace platform;
namespace fs = std::filesystem;

// The changes go into a temporary copy, so the sample itself stays as it is, and they are written
// after the copying, so that they win over files of the same path.
void PackSample(const fs::path& package, const ContentFiles& changes, const std::string& version) {
  const TempFolder content;
  fs::copy(SAMPLE_CONTENT, content.Path(), fs::copy_options::recursive);
  WriteContent(content.Path(), changes);
  Shell(fmt::format("'{}/velquorin-pack' '{}' '{}' --version {} >/dev/null", PROGRAM_FOLDER,
                    content.Path().string(), package.string(), version));
}

// The host gets the path of data_, which is declared before it and therefore exists first and is
// removed last.
Playthrough::Playthrough(const fs::path& package, std::vector<std::string> settings)
    : host_({.package = package,
             .data = data_.Path(),
             .headless = true,
             .seed = 1,
             .offline = settings.empty(),
             .settings = settings}) {}

void Playthrough::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void Playthrough::RunUntil(const std::function<bool()>& condition) {
  // A minute of real time, however many frames that holds. It is looked at between frames, so one
  // frame that never returns is not stopped.
  const double deadline = Clock::MonotonicSeconds() + 60;
  while (!condition()) {
    Require(host_.IsRunning() && Clock::MonotonicSeconds() < deadline, "the game goes on");
    RunFrame();
  }
}

void Playthrough::ReachHomePage() {
  RunUntil([] { return LuaBehaviour::initialize; });
  Common::luaManager->Lua()->DoString(Files::Read(BENCHMARK_FOLDER "/battles.lua").value(), "battles.lua");
  AwaitFight();
}

lua::Value Playthrough::Call(const std::string& function, lua::Arguments arguments) {
  return Common::luaManager->Lua()->Call("Battles." + function, arguments);
}

void Playthrough::AwaitFight() {
  RunUntil([this] { return Call("IsFighting").AsBool(); });
}

void Playthrough::Finish() { Require(host_.Finish() == ExitStatus::Success, "the game has no error"); }
